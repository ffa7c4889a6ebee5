/*
 * Runs the fifteen-ball game: ball events award points as balls drop, and wasShotLegal() then
 * closes the shot or the whole rack. Both act only in nSTATE_PLAYING, on the combo, score and rack
 * state that ArcadeRules holds.
 */
#include "simulation/rules/HalbrinRules.h"

#include "simulation/SimulationLog.h"
#include "simulation/rules/LogText.h"
#include "simulation/rules/Referee.h"

namespace pool::logic {

std::unique_ptr<Rules_i> HalbrinRules::cloneRuleset(Table& table, int /*state*/, int /*playerInTurn*/) const {
    return std::make_unique<HalbrinRules>(table, m_cCallback, m_cGetGlobalTimeCallback);
}

void HalbrinRules::rackBalls() {
    SimulationLog::info("rackBalls()");
    ArcadeRules::rackBalls();
}

void HalbrinRules::ballEnteredPocket(const TableBallEvent& event) {
    if (getState() != nSTATE_PLAYING)
        return;
    // Ball 0 is the cue ball: it ends the combo and earns nothing.
    if (event.getBall().getNumber() == 0)
        breakCombo();
    else
        awardBall(event.getBall(), extendCombo(nSCORE_COMBO_TIMEOUT), nSCORE_BALL_POTTED);
}

int HalbrinRules::wasShotLegal() {
    if (getState() != nSTATE_PLAYING)
        return getState();
    referee::openWholeTable(m_cPoolTable);

    // Checked before the cue ball is respotted, so clearing the last ball finishes the rack even
    // on a scratch.
    if (referee::objectBallsInPlay(m_cPoolTable) == 0) {
        finishRack();
        return getState();
    }
    const bool scratched = referee::wasCueBallPocketed(m_cPoolTable);
    if (scratched)
        referee::respotCueBall(m_cPoolTable);
    // A scratch or a shot that touched no ball is reported as false.
    finishShot(!scratched && !m_cPoolTable.getShotResults().getBallCollisions().empty());
    return getState();
}

void HalbrinRules::setScore(int score) {
    if (score != getScore())
        SimulationLog::info(logText("setScore: ", score));
    ArcadeRules::setScore(score);
}

void HalbrinRules::updateBallsFromServer(const TableUpdate& update) {
    if (referee::acceptBalls(m_cPoolTable, update))
        referee::copyBalls(m_cPoolTable, update);
}

} // namespace pool::logic
