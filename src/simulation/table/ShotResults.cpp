/*
 * Answers questions about one shot by scanning its recorded contacts. Table::takeShot clears the
 * three lists, and the contact handling and the pocket pull append to them, so the front record is
 * the earliest.
 */
#include "simulation/table/ShotResults.h"

#include "simulation/table/racks/BallPropertiesCue.h"

#include <algorithm>

namespace pool::logic {

void ShotResults::clear() {
    m_cPocketCollisions.clear();
    m_cCushionCollisions.clear();
    m_cBallCollisions.clear();
}

bool ShotResults::isBallPocketed(const LogicalBall& ball) const {
    return std::any_of(m_cPocketCollisions.begin(), m_cPocketCollisions.end(),
                       [&](const BallCollision& record) { return record.m_cBall == &ball; });
}

bool ShotResults::isBallPocketed(int classification) const {
    return std::any_of(m_cPocketCollisions.begin(), m_cPocketCollisions.end(), [&](const BallCollision& record) {
        return record.m_cBall->m_nClassification == classification;
    });
}

LogicalBall* ShotResults::getFirstCollision() const {
    if (m_cBallCollisions.empty())
        return nullptr;
    const BallBallCollision& first = m_cBallCollisions.front();
    // The cue ball alone is struck, so it belongs to the first pair, and testing side A is enough
    // to tell which ball it met.
    const bool cueIsA = first.m_cBallA->m_nClassification == BallPropertiesCue::BALL_CLASSIFICATION_CUE;
    return cueIsA ? first.m_cBallB : first.m_cBallA;
}

} // namespace pool::logic
