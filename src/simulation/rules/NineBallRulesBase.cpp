/*
 * Judges a nine-ball shot from the table's shot results and turns it into an outcome code, with a
 * kept or passed turn or a winner. wasShotLegal() picks the break or the play judgement by
 * m_nState. Both compare the first contact with m_cLowestBall, which rackBalls() sets and each
 * judgement renews at its end, so it still holds the ball that was lowest before the shot. A nine
 * that does not win goes back on the table.
 */
#include "simulation/rules/NineBallRulesBase.h"

#include "simulation/rules/Referee.h"

#include <algorithm>
#include <array>

namespace pool::logic {

namespace {

constexpr int nineBall = 9;
constexpr int foulsThatLose = 3;

} // namespace

std::string_view NineBallRulesBase::wasShotLegalResultToString(int code) {
    static constexpr std::string_view unnamed = "ILLEGAL STATE!!!";
    // A code is its own index here, so the entries must keep the order of the constants; 0, 11 and
    // codes outside the array give the fallback text.
    static constexpr std::array<std::string_view, 13> names{
        unnamed,
        "nBREAK_FOUL_CUE_BALL_POCKETED",
        "nBREAK_FOUL_NOT_LEGAL_BREAK",
        "nBREAK_LEGAL_CONTINUE",
        "nBREAK_LEGAL_OTHER_PLAYER",
        "nPLAY_FOUL_NOT_LOWEST_BALL",
        "nPLAY_FOUL_NO_BALLS_DRIVEN_TO_RAIL_AFTER_CONTACT",
        "nPLAY_FOUL_CUE_BALL_POCKETED",
        "nPLAY_LEGAL_SHOT_OTHER_PLAYER",
        "nPLAY_LEGAL_SHOT_CONTINUE",
        "nPLAY_GAME_OVER_WINNER_FOUND",
        unnamed,
        "nBREAK_FOUL_NOT_LOWEST_BALL",
    };
    return code >= 0 && code < std::ssize(names) ? names[static_cast<std::size_t>(code)] : unnamed;
}

double NineBallRulesBase::getLastCushionCollision(std::span<const BallCollision> contacts) {
    return contacts.empty() ? 0 : std::ranges::max(contacts, {}, &Collision::getTime).getTime();
}

void NineBallRulesBase::rackBalls() {
    Rules_i::rackBalls();
    m_cLowestBall = findLowestBall();
}

void NineBallRulesBase::newGame(int playerCount) {
    TurnBasedRules::newGame(playerCount);
    m_nState = nSTATE_BREAK;
}

int NineBallRulesBase::wasShotLegal() {
    referee::openWholeTable(m_cPoolTable);
    int outcome = 0;
    if (m_nState == nSTATE_BREAK)
        outcome = judgeBreak();
    else if (m_nState == nSTATE_PLAY)
        outcome = judgePlay();
    // Renewed only after judging: if the 1 was lowest and went down, the judges must still see the
    // 1, while the next shot needs the next ball up.
    m_cLowestBall = findLowestBall();
    return outcome;
}

bool NineBallRulesBase::endsGame(int outcome) const {
    return outcome == nPLAY_GAME_OVER_WINNER_FOUND || outcome == nPLAY_GAME_OVER_WINNER_FOUND_TREE_FOULS;
}

int NineBallRulesBase::judgeBreak() {
    const ShotResults& shot = m_cPoolTable.getShotResults();
    // Set before the checks, so the break is over even when it is a foul.
    m_nState = nSTATE_PLAY;

    // A nine on the break does not win; it comes back whatever the verdict on the shot.
    if (referee::wasPocketed(m_cPoolTable, nineBall))
        referee::respotOnFootSpot(m_cPoolTable, nineBall);
    if (referee::wasCueBallPocketed(m_cPoolTable)) {
        referee::respotCueBall(m_cPoolTable);
        return foul(nBREAK_FOUL_CUE_BALL_POCKETED);
    }
    if (!referee::wasBreakOpenEnough(shot))
        return foul(nBREAK_FOUL_NOT_LEGAL_BREAK);
    if (shot.getFirstCollision() != m_cLowestBall)
        return foul(nBREAK_FOUL_NOT_LOWEST_BALL);
    return shot.getNumBallsPocketed() > 0 ? keepTurn(nBREAK_LEGAL_CONTINUE) : passTurn(nBREAK_LEGAL_OTHER_PLAYER);
}

int NineBallRulesBase::judgePlay() {
    const LogicalBall* firstContact = m_cPoolTable.getShotResults().getFirstCollision();
    const bool scratched = referee::wasCueBallPocketed(m_cPoolTable);

    if (referee::wasPocketed(m_cPoolTable, nineBall)) {
        // With the right first contact the nine wins even while lower balls remain; a scratch or a
        // wrong contact brings it back as a foul.
        if (!scratched && firstContact == m_cLowestBall) {
            gameOverWinnerIs(m_nPlayerInTurn);
            return nPLAY_GAME_OVER_WINNER_FOUND;
        }
        referee::respotOnFootSpot(m_cPoolTable, nineBall);
        if (!scratched)
            return foul(nPLAY_FOUL_NOT_LOWEST_BALL_NINE_BALL_RESPOTTED);
        referee::respotCueBall(m_cPoolTable);
        return foul(nPLAY_FOUL_NINE_BALL_AND_CUE_BALL_RESPOTTED);
    }
    if (scratched) {
        referee::respotCueBall(m_cPoolTable);
        return foul(nPLAY_FOUL_CUE_BALL_POCKETED);
    }
    // The null pointer tells a shot that hit nothing from one that hit the wrong ball.
    if (firstContact != m_cLowestBall)
        return foul(firstContact ? nPLAY_FOUL_NOT_LOWEST_BALL : nPLAY_FOUL_NO_BALLS_HIT);
    return judgeRightContact();
}

int NineBallRulesBase::judgeRightContact() {
    const ShotResults& shot = m_cPoolTable.getShotResults();
    const bool pocketed = shot.getNumBallsPocketed() > 0;

    if (!pocketed && !referee::reachedCushionAfterContact(shot)) {
        // With no object ball in play, touching nothing passes for the right contact.
        const bool onlyCushions = shot.getBallCollisions().empty() && !shot.getCushionCollisions().empty();
        return foul(onlyCushions ? nPLAY_FOUL_NO_BALLS_HIT : nPLAY_FOUL_NO_BALLS_DRIVEN_TO_RAIL_AFTER_CONTACT);
    }
    // A legal shot ends the shooter's run of fouls; this comes before passTurn(), while
    // m_nPlayerInTurn still names the shooter.
    m_anFouls.at(static_cast<std::size_t>(m_nPlayerInTurn)) = 0;
    return pocketed ? keepTurn(nPLAY_LEGAL_SHOT_CONTINUE) : passTurn(nPLAY_LEGAL_SHOT_OTHER_PLAYER);
}

int NineBallRulesBase::foul(int reason) {
    // Counted before the turn passes, so the foul goes to the shooter. After two fouls this one
    // makes three: the opponent wins, and the game-over code replaces the reason.
    const int fouls = ++m_anFouls.at(static_cast<std::size_t>(m_nPlayerInTurn));
    // A rule set without players judges unrelated trial shots, whose fouls must not add up to a loss.
    if (fouls >= foulsThatLose && m_nPlayerCount > 0) {
        gameOverWinnerIs(getPlayerNotInTurnIndex());
        return nPLAY_GAME_OVER_WINNER_FOUND_TREE_FOULS;
    }
    passTurnWithBallInHand();
    return reason;
}

LogicalBall* NineBallRulesBase::findLowestBall() const {
    return referee::lowestBallInPlay(m_cPoolTable);
}

int NineBallRulesBase::getLowestBall() const {
    return m_cLowestBall ? m_cLowestBall->getNumber() : -1;
}

bool NineBallRulesBase::isTargetBallLegal(const LogicalBall& target) const {
    // Looks at the table as it is now, not at m_cLowestBall; with no ball left, no target is
    // legal.
    const LogicalBall* lowest = findLowestBall();
    return lowest && lowest->getNumber() == target.getNumber();
}

TableUpdate NineBallRulesBase::makeRecord(int ruleSetId) const {
    return {m_nState, m_nPlayerInTurn, m_nWinnerIndex, true, referee::describeBalls(m_cPoolTable), ruleSetId, {}};
}

} // namespace pool::logic
