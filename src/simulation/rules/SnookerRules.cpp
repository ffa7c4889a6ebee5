/*
 * Judges a snooker shot by its first contact alone. wasShotLegal lifts any limit on ball in hand,
 * then asks isRightFirstContact whether the ball's classification suits the current state.
 */
#include "simulation/rules/SnookerRules.h"

#include "simulation/rules/Referee.h"

#include <algorithm>

namespace pool::logic {

std::unique_ptr<Rules_i> SnookerRules::cloneRuleset(Table& table, int /*state*/, int /*playerInTurn*/) const {
    return std::make_unique<SnookerRules>(table);
}

int SnookerRules::wasShotLegal() {
    referee::openWholeTable(m_cPoolTable);
    return isRightFirstContact(m_cPoolTable.getShotResults().getFirstCollision()) ? 0 : nWRONG_FIRST_CONTACT;
}

bool SnookerRules::isRightFirstContact(const LogicalBall* ball) const {
    // A shot that hit nothing has no ball to ask, so it is judged with the undefined
    // classification.
    const int kind = ball ? ball->getClassification() : LogicalBall::BALL_CLASSIFICATION_UNDEFINED;
    switch (m_nState) {
    case nSTATE_BREAKING:
    case nSTATE_PLAYING_RED:
        return kind == nTARGET_RED;
    case nSTATE_PLAYING_COLOR:
        return kind >= nTARGET_YELLOW && kind <= nTARGET_BLACK;
    case nSTATE_PLAYING_END_GAME:
        return kind == m_nLowestBallClassificationOnTable;
    default:
        return true;
    }
}

int SnookerRules::getLowestClassificationOnTable() const {
    // Starts one above black (7), so a table without balls gives 8.
    int lowest = nTARGET_COLOR;
    for (const LogicalBall& ball : m_cPoolTable.getBalls())
        lowest = std::min(lowest, ball.getClassification());
    return lowest;
}

int SnookerRules::getNumberOfRedBallsOnTable() const {
    return static_cast<int>(std::ranges::count(m_cPoolTable.getBalls(), nTARGET_RED, &LogicalBall::getClassification));
}

} // namespace pool::logic
