/*
 * Keeps a practice table playable: after each shot the cue ball is put in hand, and the result
 * tells whether the table is cleared, the cue ball fell or play simply goes on. No turn, winner or
 * state is tracked.
 */
#include "simulation/rules/FreePracticeRules.h"

#include "simulation/rules/Referee.h"

#include <algorithm>

namespace pool::logic {

float FreePracticeRules::getDistSquared(const LogicalBall& a, const LogicalBall& b) {
    const auto dx = static_cast<float>(a.getXPosition() - b.getXPosition());
    const auto dy = static_cast<float>(a.getYPosition() - b.getYPosition());
    // Leaves out the root, which is enough to find the nearest ball.
    return dx * dx + dy * dy;
}

std::unique_ptr<Rules_i> FreePracticeRules::cloneRuleset(Table& table, int /*state*/, int /*playerInTurn*/) const {
    return std::make_unique<FreePracticeRules>(table);
}

void FreePracticeRules::newGame(int playerCount) {
    // Clamps first, as a negative count cast to size_t would become a huge size.
    m_anFouls.assign(static_cast<std::size_t>(std::max(playerCount, 0)), 0);
    referee::confineToKitchen(m_cPoolTable);
    referee::cueBall(m_cPoolTable).setMovable(true);
}

int FreePracticeRules::wasShotLegal() {
    referee::openWholeTable(m_cPoolTable);
    referee::cueBall(m_cPoolTable).setMovable(true);

    // Tested first, so a last ball that drops together with the cue ball reports a cleared table.
    if (referee::objectBallsInPlay(m_cPoolTable) == 0)
        return nPRACTICE_TABLE_CLEARED;
    if (!referee::wasCueBallPocketed(m_cPoolTable))
        return nPRACTICE_CONTINUE;
    referee::respotCueBall(m_cPoolTable);
    return nPRACTICE_CUE_POCKETED;
}

void FreePracticeRules::updateBallsFromServer(const TableUpdate& update) {
    if (referee::acceptBalls(m_cPoolTable, update))
        referee::spotBalls(m_cPoolTable, update);
}

TableUpdate FreePracticeRules::getTableUpdate() const {
    // State, player and winner are fixed at 0 and the ball is in hand, whatever has happened.
    return {0, 0, 0, true, referee::describeBalls(m_cPoolTable), nRULES_FREE_PRACTICE, {}};
}

LogicalBall* FreePracticeRules::getDefaultTargetBall() const {
    const LogicalBall& cue = referee::cueBall(m_cPoolTable);
    return referee::nearestObjectBall(m_cPoolTable,
                                      [&cue](const LogicalBall& ball) { return getDistSquared(cue, ball); });
}

} // namespace pool::logic
