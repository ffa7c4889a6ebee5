#include "simulation/table/racks/BallPropertiesCue.h"

namespace pool::logic {

BallPropertiesCue::BallPropertiesCue() {
    addBalls(1, BALL_CLASSIFICATION_CUE);
}

void BallPropertiesCue::rackup() {
    m_cBalls.front().spot(0, 0);
}

std::unique_ptr<BallProperties_i> BallPropertiesCue::cloneBallProperties() const {
    return std::make_unique<BallPropertiesCue>();
}

double BallPropertiesCue::randomBetweenBalls() {
    return nRANDOM_BETWEEN_BALLS * (Fixed::rand() - 0.5);
}

void BallPropertiesCue::addBalls(int count, int classification) {
    for (int i = 0; i < count; ++i)
        m_cBalls.emplace_back(static_cast<int>(m_cBalls.size()), nBALL_RADIUS, classification);
}

} // namespace pool::logic
