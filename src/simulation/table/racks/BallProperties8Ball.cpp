#include "simulation/table/racks/BallProperties8Ball.h"

#include "simulation/table/PoolConstants_i.h"

namespace pool::logic {
namespace {

constexpr int ballsPerGroup = 7;
constexpr std::size_t centreSlot = 4;
// The back corners of the triangle, counted once the centre slot has been taken out.
constexpr std::size_t lastCornerSlot = 13;
constexpr std::size_t firstCornerSlot = 9;

} // namespace

BallProperties8Ball::BallProperties8Ball() {
    addBalls(ballsPerGroup, BALL_CLASSIFICATION_SOLID);
    addBalls(1, BALL_CLASSIFICATION_EIGHT);
    addBalls(ballsPerGroup, BALL_CLASSIFICATION_STRIPED);
}

void BallProperties8Ball::rackup() {
    std::vector<Point2D> slots = getRackTriangle();
    std::vector<LogicalBall*> balls = spotCueBall();
    LogicalBall* const eight = removeAt(balls, ballsPerGroup);
    spot(eight, removeAt(slots, centreSlot));

    LogicalBall* const corner = removeRandomFromList(balls);
    spot(corner, removeAt(slots, lastCornerSlot));
    std::size_t ofOtherGroup = randomIndex(balls.size());
    while (balls[ofOtherGroup]->m_nClassification == corner->m_nClassification)
        ofOtherGroup = randomIndex(balls.size());
    spot(removeAt(balls, ofOtherGroup), removeAt(slots, firstCornerSlot));

    finishRack(std::move(balls), std::move(slots));
}

std::unique_ptr<BallProperties_i> BallProperties8Ball::cloneBallProperties() const {
    return std::make_unique<BallProperties8Ball>();
}

std::vector<Point2D> BallProperties8Ball::getRackTriangle() {
    constexpr double halfPitch = nBALL_RADIUS + nMAX_SPACE_BETWEEN_BALLS;
    const double randomX = Fixed::rand();
    const Point2D apex = jitteredApex(nSIXTY_THREE_POINT_FIVE, randomX, Fixed::rand());

    std::vector<Point2D> slots;
    double x = apex.m_nX;
    for (const int row : triangleRows) {
        // Unlike the other racks, this one scales the jitter of the apex too; peers do the same.
        double y = (apex.m_nY - (row - 1)) * halfPitch;
        for (int place = 0; place < row; ++place) {
            slots.push_back(nudged(x, y, row, place));
            y += 2 * (halfPitch + nMAX_SPACE_BETWEEN_BALLS);
        }
        x += PoolConstants_i::vSQRT3 * halfPitch + nMAX_SPACE_BETWEEN_BALLS;
    }
    return slots;
}

} // namespace pool::logic
