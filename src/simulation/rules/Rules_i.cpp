/*
 * Implements the base class's shared actions, which work directly on the table's own balls.
 */
#include "simulation/rules/Rules_i.h"

#include "simulation/table/Table.h"

namespace pool::logic {

void Rules_i::clearTable() {
    for (LogicalBall& ball : m_cPoolTable.getBalls()) {
        ball.setState(LogicalBall::nSTATE_OFF_TABLE);
        ball.stopMoving();
        ball.m_cPosition.init(0, 0);
    }
}

void Rules_i::rackBalls() {
    m_cPoolTable.getBallProperties().rackup();
}

// std::ssize is signed, so the bounds test compares signed values, and the cast happens only after
// it has passed.
LogicalBall* Rules_i::getLogicalBall(int number) const {
    std::vector<LogicalBall>& balls = m_cPoolTable.getBalls();
    return number >= 0 && number < std::ssize(balls) ? &balls[static_cast<std::size_t>(number)] : nullptr;
}

} // namespace pool::logic
