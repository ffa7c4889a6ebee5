/*
 * Scores timed nine-ball in two stages. While the balls roll, ballEnteredPocket pays for each one
 * as it drops; afterwards wasShotLegal judges the whole shot. Both compare the first contact with
 * m_cLowestBall, which is fixed before the shot and renewed after it.
 */
#include "simulation/rules/HalbrinNineBallRules.h"

#include "simulation/rules/Referee.h"

namespace pool::logic {

namespace {

constexpr int nineBall = 9;

} // namespace

std::unique_ptr<Rules_i> HalbrinNineBallRules::cloneRuleset(Table& table, int /*state*/, int /*playerInTurn*/) const {
    return std::make_unique<HalbrinNineBallRules>(table, m_cCallback, m_cGetGlobalTimeCallback);
}

void HalbrinNineBallRules::rackBalls() {
    ArcadeRules::rackBalls();
    m_cLowestBall = findLowestBall();
}

void HalbrinNineBallRules::ballEnteredPocket(const TableBallEvent& event) {
    if (getState() != nSTATE_PLAYING)
        return;
    const LogicalBall* firstContact = m_cPoolTable.getShotResults().getFirstCollision();
    // The cue ball or a wrong first contact ends the combo and pays nothing.
    if (event.getBall().getNumber() == 0 || (firstContact && firstContact != m_cLowestBall)) {
        breakCombo();
        return;
    }
    const int placeInCombo = extendCombo(m_nBonusTimeout);
    // The display shows what the next ball would earn.
    m_cCallback.bonusMultiplierChanged(placeInCombo + 1);
    awardBall(event.getBall(), placeInCombo, m_nScorePerBall);
}

int HalbrinNineBallRules::wasShotLegal() {
    if (getState() != nSTATE_PLAYING)
        return getState();
    referee::openWholeTable(m_cPoolTable);

    const bool scratched = referee::wasCueBallPocketed(m_cPoolTable);
    const LogicalBall* firstContact = m_cPoolTable.getShotResults().getFirstCollision();
    // Relies on the stored ball: a new search would pass over it if this shot pocketed it.
    const bool legal = !scratched && firstContact && firstContact == m_cLowestBall;

    if (referee::wasPocketed(m_cPoolTable, nineBall)) {
        const bool onlyCueBallLeft = !scratched && referee::objectBallsInPlay(m_cPoolTable) == 0;
        // A nine that falls on a foul still ends the rack if only the cue ball remains; otherwise
        // it returns to the table.
        if (legal || onlyCueBallLeft)
            finishRack();
        else
            referee::respotOnFootSpot(m_cPoolTable, nineBall);
    }
    if (scratched)
        referee::respotCueBall(m_cPoolTable);

    finishShot(legal);
    // Comes last, since the judging above needs the ball that was lowest before the shot.
    m_cLowestBall = findLowestBall();
    return getState();
}

bool HalbrinNineBallRules::isTargetBallLegal(const LogicalBall& target) const {
    const LogicalBall* lowest = findLowestBall();
    return lowest && lowest->getNumber() == target.getNumber();
}

LogicalBall* HalbrinNineBallRules::findLowestBall() const {
    return referee::lowestBallInPlay(m_cPoolTable);
}

} // namespace pool::logic
