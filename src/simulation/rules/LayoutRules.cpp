/*
 * Keeps a ball layout in m_cTableUpdate: an accepted server record replaces it and goes onto the
 * table, and rack() spots the balls from it again, which is also how a rollback works.
 */
#include "simulation/rules/LayoutRules.h"

#include "simulation/SimulationLog.h"
#include "simulation/rules/LogText.h"
#include "simulation/rules/Referee.h"

namespace pool::logic {

void LayoutRules::updateBallsFromServer(const TableUpdate& update) {
    if (!referee::acceptBalls(m_cPoolTable, update))
        return;
    // Stored only after acceptance, so a refused record leaves the former layout for the next
    // rack().
    m_cTableUpdate = update;
    referee::copyBalls(m_cPoolTable, m_cTableUpdate);
}

void LayoutRules::rack() {
    referee::spotBalls(m_cPoolTable, m_cTableUpdate);
}

void LayoutRules::logShotResults() const {
    const ShotResults& shot = m_cPoolTable.getShotResults();
    const LogicalBall* first = shot.getFirstCollision();
    SimulationLog::info(logText("Ball Collisions: ", shot.getBallCollisions().size()));
    SimulationLog::info(logText("Cushion Collisions: ", shot.getCushionCollisions().size()));
    SimulationLog::info("First Collision: " + (first ? logText(first->getNumber()) : "none"));
    SimulationLog::info(logText("Balls Pocketed: ", shot.getNumBallsPocketed()));
    SimulationLog::info(logText("Pocket Collisions: ", shot.getPocketCollisions().size()));
}

} // namespace pool::logic
