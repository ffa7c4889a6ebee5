/*
 * Adapts the shared nine-ball rules to one player: turns are given only once players are set, and
 * accepted server records are spotted on the table.
 */
#include "simulation/rules/NineBallPracticeRules.h"

#include "simulation/math/Fixed.h"
#include "simulation/rules/Referee.h"

namespace pool::logic {

int NineBallPracticeRules::truncateNumber(double value) {
    // Integer division drops the thousandths towards zero: 2500 gives 2 and -2500 gives -2.
    return Fixed::fixedToInt(value * 1000) / 1000;
}

std::unique_ptr<Rules_i> NineBallPracticeRules::cloneRuleset(Table& table, int /*state*/, int /*playerInTurn*/) const {
    return std::make_unique<NineBallPracticeRules>(table);
}

void NineBallPracticeRules::giveTurnTo(int playerIndex) {
    if (m_nPlayerCount > 0)
        NineBallRulesBase::giveTurnTo(playerIndex);
}

void NineBallPracticeRules::updateBallsFromServer(const TableUpdate& update) {
    if (!adoptTurn(update))
        return;
    referee::spotBalls(m_cPoolTable, update);
    m_cLowestBall = findLowestBall();
}

} // namespace pool::logic
