/*
 * Sets up the layouts of a lesson and judges its shots. Each step method goes through beginStep,
 * which records the step, clears the table and calls place. The constructor calls place directly
 * for the opening layout. place keeps the layout as a TableUpdate, which is what getTableUpdate
 * returns, and copies it to the table.
 */
#include "simulation/rules/TutorialRules.h"

#include "simulation/SimulationLog.h"
#include "simulation/rules/Referee.h"

#include <numbers>

namespace pool::logic {

namespace {

constexpr int in = LogicalBall::nSTATE_IN_PLAY;
constexpr int off = LogicalBall::nSTATE_OFF_TABLE;
constexpr double cueBallX = -58.25;

} // namespace

// Only the cue ball and ball 8 start in play. The entries marked off still carry positions, and
// those are written to their balls too.
TutorialRules::TutorialRules(Table& table) : LayoutRules(table) {
    place({
        {cueBallX, 0, in, 0},
        {90, 29.5, off, 1},
        {90, 0, off, 2},
        {105, 43.5, off, 3},
        {cueBallX, 0, off, 4},
        {90, 29.5, off, 5},
        {90, 0, off, 6},
        {105, 43.5, off, 7},
        {105, 43.5, in, 8},
    });
}

void TutorialRules::touchStep1() {
    beginStep(nTOUCH_STEP_ONE, {{cueBallX, 0, in, 0}, {0, 29.5, in, 1}, {90, 0, off, 2}, {90, -29.5, off, 3}});
}

void TutorialRules::touchStep2() {
    beginStep(nTOUCH_STEP_TWO, {{cueBallX, 0, in, 0}, {0, -29.5, in, 1}, {0, -29.5, off, 2}, {90, -29.5, off, 3}});
}

void TutorialRules::step4() {
    beginStep(nSTEP_FOUR, {{cueBallX, 0, in, 0}, {50, 35, in, 1}, {110, 55, off, 2}});
}

void TutorialRules::beginStep(int step, std::vector<BallUpdate> layout) {
    m_nStep = step;
    // copyBalls touches only the balls listed. Without clearing, ball 8 of the opening layout
    // would stay in play during a step that lists four balls.
    clearTable();
    place(std::move(layout));
}

// Entry i must carry number i: copyBalls goes by the place in the list, while the rotation loop
// goes by the entry's number. A number the table lacks throws.
void TutorialRules::place(std::vector<BallUpdate> layout) {
    m_cTableUpdate = TableUpdate(0, 0, 0, false, std::move(layout), 0, {});
    referee::copyBalls(m_cPoolTable, m_cTableUpdate);
    for (const BallUpdate& entry : m_cTableUpdate.m_acBallUpdates)
        referee::ball(m_cPoolTable, entry.m_nNumber).m_cRotation.loadRotation({0, 0, 1}, std::numbers::pi_v<float>);
}

std::unique_ptr<Rules_i> TutorialRules::cloneRuleset(Table& table, int /*state*/, int /*playerInTurn*/) const {
    return std::make_unique<TutorialRules>(table);
}

void TutorialRules::rackBalls() {
    clearTable();
    rack();
}

int TutorialRules::wasShotLegal() {
    if (PhysicsDebug::bDEBUG)
        logShotResults();
    // Pocketing two balls is a retry, just as pocketing none is.
    return m_cPoolTable.getShotResults().getNumBallsPocketed() == 1 ? nTUTORIAL_SHOT_CONTINUE : nTUTORIAL_SHOT_RETRY;
}

bool TutorialRules::isLegalDragPosition(double x, double y) const {
    return referee::isLegalCueBallSpot(m_cPoolTable, x, y);
}

LogicalBall* TutorialRules::getDefaultTargetBall() const {
    // Step four lists ball 2 as off the table at (110, 55), so the cue is pointed at a position
    // rather than at a ball in play.
    return m_nStep == nSTEP_FOUR ? getLogicalBall(2) : nullptr;
}

} // namespace pool::logic
