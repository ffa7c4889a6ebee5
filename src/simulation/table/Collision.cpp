/*
 * Defines the classification test outside the header, which only forward-declares LogicalBall and
 * so cannot read its members.
 */
#include "simulation/table/Collision.h"

#include "simulation/table/LogicalBall.h"

namespace pool::logic {

bool BallBallCollision::ballClassificationCollided(int classification) const {
    return m_cBallA->m_nClassification == classification || m_cBallB->m_nClassification == classification;
}

} // namespace pool::logic
