/*
 * Takes over accepted server records for a match and logs when no lowest ball is left.
 */
#include "simulation/rules/NineBallRules.h"

#include "simulation/SimulationLog.h"
#include "simulation/rules/Referee.h"

namespace pool::logic {

std::unique_ptr<Rules_i> NineBallRules::cloneRuleset(Table& table, int /*state*/, int /*playerInTurn*/) const {
    return std::make_unique<NineBallRules>(table);
}

void NineBallRules::updateBallsFromServer(const TableUpdate& update) {
    if (!adoptTurn(update))
        return;
    referee::copyBalls(m_cPoolTable, update);
    // Refreshed last, since the next shot's first contact is compared with this pointer.
    m_cLowestBall = findLowestBall();
}

// The base class's rackBalls() and wasShotLegal() reach this override too.
LogicalBall* NineBallRules::findLowestBall() const {
    LogicalBall* lowest = NineBallRulesBase::findLowestBall();
    if (!lowest)
        SimulationLog::info("findLowestBall returning null...");
    return lowest;
}

} // namespace pool::logic
