#include "simulation/table/racks/BallPropertiesSnooker.h"

namespace pool::logic {
namespace {

constexpr int redCount = 15;
constexpr double apexX = 94.8;
/// From yellow to black.
constexpr Point2D colourSpots[] = {{-104.79, 29.21}, {-104.79, -29.21}, {-104.79, 0}, {0, 0}, {89.55, 0}, {146.7, 0}};

} // namespace

BallPropertiesSnooker::BallPropertiesSnooker() {
    addBalls(redCount, nBALL_CLASSIFICATION_RED);
    for (int colour = nBALL_CLASSIFICATION_YELLOW; colour <= nBALL_CLASSIFICATION_BLACK; ++colour)
        addBalls(1, colour);
}

void BallPropertiesSnooker::rackup() {
    BallPropertiesCue::rackup();
    std::size_t number = redCount + 1;
    for (const Point2D colourSpot : colourSpots)
        spot(&m_cBalls.at(number++), colourSpot);

    std::vector<Point2D> slots = getRackTriangle();
    for (LogicalBall& red : std::span(m_cBalls).subspan(1, redCount))
        spot(&red, removeRandomFromList(slots));
}

std::unique_ptr<BallProperties_i> BallPropertiesSnooker::cloneBallProperties() const {
    return std::make_unique<BallPropertiesSnooker>();
}

std::vector<Point2D> BallPropertiesSnooker::getRackTriangle() {
    return buildRows(apexX, triangleRows, m_cRandom);
}

} // namespace pool::logic
