/*
 * Judges eight-ball shots and takes the game from the break through the open to the closed table.
 * After a shot, wasShotLegal picks a judge by the current state; the judge runs its tests in a
 * fixed order, and the first that matches settles the turn, the fouls or the winner and gives the
 * outcome code. Groups that have been cleared are then moved on to the eight. getTableUpdate
 * writes the whole position as a record, and updateBallsFromServer puts such a record in place of
 * the current one.
 */
#include "simulation/rules/EightBallRules.h"

#include "simulation/SimulationLog.h"
#include "simulation/rules/LogText.h"
#include "simulation/rules/Referee.h"

#include <algorithm>

namespace pool::logic {

namespace {

constexpr int eightBall = 8;
constexpr int groupsInRecord = 2;

bool hitFirst(const ShotResults& shot, int group) {
    const auto& contacts = shot.getBallCollisions();
    // The emptiness test guards front(): a shot that touched nothing has hit no group first.
    return !contacts.empty() && contacts.front().ballClassificationCollided(group);
}

} // namespace

std::unique_ptr<Rules_i> EightBallRules::cloneRuleset(Table& table, int state, int playerInTurn) const {
    // The clone works on the table passed in and takes state and turn from the arguments, while
    // player count, fouls and groups come from this game.
    auto clone = std::make_unique<EightBallRules>(table);
    clone->m_nState = state;
    clone->m_nPlayerInTurn = playerInTurn;
    clone->m_nPlayerCount = m_nPlayerCount;
    clone->m_anFouls = m_anFouls;
    clone->m_anPlayerBallSets = m_anPlayerBallSets;
    return clone;
}

void EightBallRules::newGame(int playerCount) {
    TurnBasedRules::newGame(playerCount);
    // Even a game for one player gets two entries, because a record carries two groups and
    // closeTable fills two.
    m_anPlayerBallSets.assign(static_cast<std::size_t>(std::max(playerCount, groupsInRecord)), nBALLS_NONE);
    referee::cueBall(m_cPoolTable).setMovable(true);
    m_nState = nSTATE_BREAK;
}

int EightBallRules::wasShotLegal() {
    // Ends the kitchen limit that updateBallsFromServer may have set for the break.
    referee::openWholeTable(m_cPoolTable);
    int outcome = 0;
    if (m_nState == nSTATE_BREAK)
        outcome = judgeBreak();
    else if (m_nState == nSTATE_TABLE_OPEN)
        outcome = judgeOpenTable();
    else if (m_nState == nSTATE_TABLE_CLOSED)
        outcome = judgeClosedTable();
    // Runs after the judging, so a shot is measured against the group its player had when
    // shooting. Whoever pockets the last solid and the eight together still counts as playing
    // solids, and loses.
    promoteClearedGroups();
    return outcome;
}

bool EightBallRules::endsGame(int outcome) const {
    return outcome == nOPEN_TABLE_GAME_OVER_WINNER_FOUND || outcome == nCLOSED_TABLE_GAME_OVER_WINNER_FOUND;
}

int EightBallRules::judgeBreak() {
    const ShotResults& shot = m_cPoolTable.getShotResults();
    // Set before the tests, so each return below leaves the break behind. Balls pocketed on the
    // break assign no group.
    m_nState = nSTATE_TABLE_OPEN;

    if (referee::wasPocketed(m_cPoolTable, eightBall)) {
        // Peers leave a cue ball that dropped with the eight in its pocket, so we must too.
        SimulationLog::debug("respot 8 ball");
        referee::respotOnFootSpot(m_cPoolTable, eightBall);
        return nBREAK_EIGHT_BALL_POCKETED;
    }
    if (referee::wasCueBallPocketed(m_cPoolTable))
        return scratch(nBREAK_FOUL_CUE_BALL_POCKETED);
    if (!referee::wasBreakOpenEnough(shot))
        return foulWith(nFOUL_NOT_LEGAL_BREAK, nBREAK_FOUL_NOT_LEGAL_BREAK);
    // The cue ball and the eight have been dealt with above, so what counts here is a solid or a
    // stripe.
    if (shot.getNumBallsPocketed() > 0)
        return keepTurn(nBREAK_LEGAL_CONTINUE);
    return passTurn(nBREAK_LEGAL_OTHER_PLAYER);
}

int EightBallRules::judgeOpenTable() {
    const ShotResults& shot = m_cPoolTable.getShotResults();

    if (referee::wasPocketed(m_cPoolTable, eightBall)) {
        // While the table is open, pocketing the eight loses at once, whatever was hit first.
        gameOverWinnerIs(getPlayerNotInTurnIndex());
        return nOPEN_TABLE_GAME_OVER_WINNER_FOUND;
    }
    if (referee::wasCueBallPocketed(m_cPoolTable))
        return scratch(nOPEN_TABLE_FOUL_CUE_BALL_POCKETED);
    if (shot.getBallCollisions().empty())
        return foulWith(nFOUL_NO_CONTACT, nOPEN_TABLE_FOUL_NO_CONTACT);
    if (hitFirst(shot, nBALLS_EIGHT))
        return foulWith(nFOUL_ILLIGAL_CONTACT, nOPEN_TABLE_FOUL_ILLEGAL_CONTACT);
    if (shot.getNumBallsPocketed() > 0) {
        // The first ball in the pocket list decides, not the ball hit first. A stripe followed by
        // a solid gives the shooter stripes.
        closeTable(shot.getPocketCollisions().front().getBall().getClassification());
        return keepTurn(nOPEN_TABLE_LEGAL_SHOT_CONTINUE);
    }
    // While the table is open, a cushion before the contact is enough.
    if (shot.getCushionCollisions().empty())
        return foulWith(nFOUL_NO_BALLS_DRIVEN_TO_RAIL_AFTER_CONTACT,
                        nCLOSED_TABLE_FOUL_NO_BALLS_DRIVEN_TO_RAIL_AFTER_CONTACT);
    return passTurn(nOPEN_TABLE_LEGAL_SHOT_OTHER_PLAYER);
}

int EightBallRules::judgeClosedTable() {
    const ShotResults& shot = m_cPoolTable.getShotResults();
    const int group = groupInTurn();
    const bool scratched = referee::wasCueBallPocketed(m_cPoolTable);

    if (referee::wasPocketed(m_cPoolTable, eightBall)) {
        // Winning takes all three: the group was cleared before this shot, the cue ball stayed up
        // and the eight was the first contact. Otherwise the opponent wins.
        const bool earned = group == nBALLS_EIGHT && !scratched && hitFirst(shot, nBALLS_EIGHT);
        gameOverWinnerIs(earned ? m_nPlayerInTurn : getPlayerNotInTurnIndex());
        return nCLOSED_TABLE_GAME_OVER_WINNER_FOUND;
    }
    if (scratched)
        return scratch(nCLOSED_TABLE_FOUL_CUE_BALL_POCKETED);
    if (shot.getBallCollisions().empty())
        return foulWith(nFOUL_NO_CONTACT, nCLOSED_TABLE_FOUL_NO_CONTACT);
    if (!hitFirst(shot, group))
        return foulWith(nFOUL_ILLIGAL_CONTACT, nCLOSED_TABLE_FOUL_ILLEGAL_CONTACT);
    // Any pocketed ball lifts the cushion rule. Unlike on the open table, a cushion touched before
    // the contact does not satisfy it.
    if (shot.getNumBallsPocketed() == 0 && !referee::reachedCushionAfterContact(shot))
        return foulWith(nFOUL_NO_BALLS_DRIVEN_TO_RAIL_AFTER_CONTACT,
                        nCLOSED_TABLE_FOUL_NO_BALLS_DRIVEN_TO_RAIL_AFTER_CONTACT);
    // Pocketing only an opponent's ball is legal but passes the turn.
    if (shot.isBallPocketed(group))
        return keepTurn(nCLOSED_TABLE_LEGAL_SHOT_CONTINUE);
    return passTurn(nCLOSED_TABLE_LEGAL_SHOT_OTHER_PLAYER);
}

void EightBallRules::foul(int reason) {
    // The reason goes no further than the log; callers learn of the foul through the outcome code.
    SimulationLog::debug(logText("foul: ", reason));
    passTurnWithBallInHand();
}

int EightBallRules::foulWith(int reason, int outcome) {
    foul(reason);
    return outcome;
}

int EightBallRules::scratch(int outcome) {
    SimulationLog::debug("respot cue ball");
    // Brings the cue ball back before the turn passes, since the next player gets it in hand.
    referee::respotCueBall(m_cPoolTable);
    return foulWith(nFOUL_CUE_BALL_POCKETED, outcome);
}

void EightBallRules::closeTable(int shooterGroup) {
    const auto shooter = static_cast<std::size_t>(m_nPlayerInTurn);
    m_anPlayerBallSets.at(shooter) = shooterGroup;
    // The modulo wraps round: with two entries, shooter 1 makes entry 0 the opponent. A shooter on
    // stripes leaves solids to the other.
    m_anPlayerBallSets.at((shooter + 1) % m_anPlayerBallSets.size()) =
        shooterGroup == nBALLS_SOLIDS ? nBALLS_STRIPED : nBALLS_SOLIDS;
    m_nState = nSTATE_TABLE_CLOSED;
}

void EightBallRules::promoteClearedGroups() {
    if (m_nState != nSTATE_TABLE_CLOSED)
        return;
    // Covers real players only, so the spare entry of a one-player game keeps its group. Both
    // players are checked after each shot, as a shot may also clear the opponent's last ball. An
    // entry already on the eight stays there.
    for (int& group : std::span(m_anPlayerBallSets).first(static_cast<std::size_t>(m_nPlayerCount))) {
        if (countBallsLeft(group) == 0)
            group = nBALLS_EIGHT;
    }
}

int EightBallRules::groupInTurn() const {
    return m_anPlayerBallSets.at(static_cast<std::size_t>(m_nPlayerInTurn));
}

void EightBallRules::updateBallsFromServer(const TableUpdate& update) {
    // Both checks and adoptTurn come before the first ball is moved, so a refused record leaves
    // the balls and groups as they were.
    if (update.m_nRuleSetID != nRULESET) {
        SimulationLog::error("Trying to update EightBallRules with a non-8ball TableUpdate!");
        return;
    }
    if (std::ssize(update.m_anRuleSetSpecificStates) < groupsInRecord) {
        referee::logRefusal(update, "too few ball groups");
        return;
    }
    if (!adoptTurn(update))
        return;

    int number = 0;
    for (const BallUpdate& entry : update.m_acBallUpdates) {
        // Entries are matched by their place in the list, not by m_nNumber; getTableUpdate
        // therefore has to write the balls in table order.
        LogicalBall& ball = referee::ball(m_cPoolTable, number++);
        ball.setMovable(entry.m_bMovable);
        ball.spot(entry.m_nX, entry.m_nY);
        ball.setState(entry.m_nState);
    }
    // Replaces the flag the loop gave the cue ball: the record's ball-in-hand flag has the last
    // word.
    referee::cueBall(m_cPoolTable).setMovable(update.m_bBallInHand);
    std::copy_n(update.m_anRuleSetSpecificStates.begin(), groupsInRecord, m_anPlayerBallSets.begin());
    // Drops the contacts and pockets of the earlier position, which would otherwise count towards
    // the next judgement.
    m_cPoolTable.getShotResults().clear();

    if (PhysicsDebug::bDEBUG)
        SimulationLog::debug(
            logText("CueBall movable: ", update.m_bBallInHand, " is break: ", isBreak(), " state: ", m_nState));
    if (update.m_bBallInHand && isBreak())
        referee::confineToKitchen(m_cPoolTable);
    else
        referee::openWholeTable(m_cPoolTable);
}

TableUpdate EightBallRules::getTableUpdate() const {
    std::vector<BallUpdate> balls;
    balls.reserve(m_cPoolTable.getBalls().size());
    for (const LogicalBall& ball : m_cPoolTable.getBalls())
        balls.emplace_back(ball.getXPosition(), ball.getYPosition(), ball.getState(), ball.getNumber(),
                           ball.getMovable());
    // Ball in hand is not stored by itself; it is read from the cue ball's movable flag.
    const bool ballInHand = referee::cueBall(m_cPoolTable).getMovable();
    return TableUpdate(m_nState, m_nPlayerInTurn, m_nWinnerIndex, ballInHand, std::move(balls), nRULESET,
                       {m_anPlayerBallSets[0], m_anPlayerBallSets[1]});
}

std::vector<int> EightBallRules::getBallsPocketed(int group) const {
    std::vector<int> numbers;
    for (const LogicalBall& ball : m_cPoolTable.getBalls()) {
        if (!ball.isInPlay() && ball.getClassification() == group)
            numbers.push_back(ball.getNumber());
    }
    return numbers;
}

int EightBallRules::countBallsLeft(int group) const {
    const auto isLeft = [group](const LogicalBall& ball) {
        return ball.isInPlay() && ball.getClassification() == group;
    };
    return static_cast<int>(std::ranges::count_if(m_cPoolTable.getBalls(), isLeft));
}

bool EightBallRules::isTargetBallLegal(const LogicalBall& target) const {
    const int group = groupInTurn();
    // A player without a group may aim at any ball during the break and on the open table;
    // afterwards the classification must match.
    return group == target.getClassification() ||
           (group == nBALLS_NONE && (isBreak() || m_nState == nSTATE_TABLE_OPEN));
}

LogicalBall* EightBallRules::getDefaultTargetBall() const {
    if (referee::objectBallsInPlay(m_cPoolTable) == 1)
        return getLogicalBall(eightBall);

    const LogicalBall& cue = referee::cueBall(m_cPoolTable);
    const int group = groupInTurn();
    LogicalBall* nearest = referee::nearestObjectBall(m_cPoolTable, [&](const LogicalBall& ball) {
        // Infinite distance ranks balls of the other group behind every one of the player's own.
        // Squared distances suffice, because they order the balls just as true distances do.
        if (group != nBALLS_NONE && group != ball.getClassification())
            return std::numeric_limits<double>::infinity();
        return Table::distanceSquared(cue.getXPosition(), cue.getYPosition(), ball.getXPosition(), ball.getYPosition());
    });
    return nearest ? nearest : getLogicalBall(eightBall);
}

} // namespace pool::logic
