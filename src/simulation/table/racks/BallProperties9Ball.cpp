#include "simulation/table/racks/BallProperties9Ball.h"

namespace pool::logic {
namespace {

constexpr int numberedBalls = 8;
constexpr int diamondRows[] = {1, 2, 3, 2, 1};
/// Counted once the apex has been taken out.
constexpr std::size_t centreSlot = 3;

} // namespace

BallProperties9Ball::BallProperties9Ball() {
    addBalls(numberedBalls, nBALL_CLASSIFICATION_NUMBERED);
    addBalls(1, nBALL_CLASSIFICATION_NINE);
}

void BallProperties9Ball::rackup() {
    std::vector<Point2D> slots = getRackDiamond();
    std::vector<LogicalBall*> balls = spotCueBall();
    spot(removeAt(balls, 0), removeAt(slots, 0));
    LogicalBall* const nine = removeAt(balls, balls.size() - 1);
    spot(nine, removeAt(slots, centreSlot));
    finishRack(std::move(balls), std::move(slots));
}

std::unique_ptr<BallProperties_i> BallProperties9Ball::cloneBallProperties() const {
    return std::make_unique<BallProperties9Ball>();
}

std::vector<Point2D> BallProperties9Ball::getRackTriangle() {
    return buildRows(nSIXTY_THREE_POINT_FIVE, triangleRows, m_cRandom);
}

std::vector<Point2D> BallProperties9Ball::getRackDiamond() {
    return buildRows(nSIXTY_THREE_POINT_FIVE, diamondRows, m_cRandom);
}

} // namespace pool::logic
