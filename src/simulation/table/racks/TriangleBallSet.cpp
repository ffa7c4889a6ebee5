#include "simulation/table/racks/TriangleBallSet.h"

#include "simulation/table/Table.h"

#include <cstdlib>

namespace pool::logic {

void TriangleBallSet::midgameRerack(Table& table) {
    std::vector<Point2D> slots = getRackTriangle();
    std::vector<LogicalBall*> missing;
    for (LogicalBall& ball : m_cBalls) {
        if (!ball.isInPlay())
            missing.push_back(&ball);
    }
    for (; !missing.empty() && !slots.empty(); slots.pop_back()) {
        table.respotBall(*removeRandomFromList(missing), slots.back().m_nX, slots.back().m_nY,
                         Table::nRESPOT_RULE_RESPOT_COLLIDING_BALL);
    }
}

std::size_t TriangleBallSet::randomIndex(std::size_t count) {
    return static_cast<std::size_t>(Fixed::rand(static_cast<double>(count)));
}

fixedpoint::RandomSource TriangleBallSet::ownRandomSource() {
    return fixedpoint::RandomSource(static_cast<std::uint64_t>(Fixed::rand(0x1p53)));
}

Point2D TriangleBallSet::jitteredApex(double x, double randomX, double randomY) {
    return {x + (randomX - 0.5) * nPOSITION_VARIATION, (randomY - 0.5) * nPOSITION_VARIATION};
}

Point2D TriangleBallSet::nudged(double x, double y, int row, int place) {
    const int offCentre = place - row / 2;
    x = (x + nRANDOM_BETWEEN_BALLS) + std::abs(offCentre) * nMAX_SPACE_BETWEEN_BALLS;
    y += nRANDOM_BETWEEN_BALLS;
    if (offCentre != 0)
        y += offCentre < 0 ? nQUARTER_SPACE_BETWEEN_BALLS : -nQUARTER_SPACE_BETWEEN_BALLS;
    return {x, y};
}

std::vector<Point2D> TriangleBallSet::buildRows(double apexX, std::span<const int> rowLengths,
                                                fixedpoint::RandomSource& random) {
    constexpr double halfPitch = nBALL_RADIUS + nMAX_SPACE_BETWEEN_BALLS;
    const double randomX = random.next();
    const Point2D apex = jitteredApex(apexX, randomX, random.next());

    std::vector<Point2D> slots;
    double x = apex.m_nX;
    int row = 1;
    for (const int length : rowLengths) {
        double y = apex.m_nY - halfPitch * (length - 1);
        for (int place = 0; place < length; ++place) {
            slots.push_back(nudged(x, y, row, place));
            y += 2 * halfPitch;
        }
        x += nBALL_RADIUS * PoolConstants_i::vSQRT3 + nMAX_SPACE_BETWEEN_BALLS;
        ++row;
    }
    return slots;
}

std::vector<LogicalBall*> TriangleBallSet::spotCueBall() {
    m_cBalls.front().spot(-nSIXTY_THREE_POINT_FIVE, 0);
    std::vector<LogicalBall*> others;
    for (LogicalBall& ball : std::span(m_cBalls).subspan(1))
        others.push_back(&ball);
    return others;
}

void TriangleBallSet::finishRack(std::vector<LogicalBall*> balls, std::vector<Point2D> slots) {
    for (; !balls.empty() && !slots.empty(); balls.pop_back())
        spot(balls.back(), removeRandomFromList(slots));
    for (LogicalBall& ball : m_cBalls)
        ball.m_cRotation.loadRotation({0, 0, 1}, Fixed::nPI);
}

} // namespace pool::logic
