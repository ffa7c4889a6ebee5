/*
 * Keeps a list of ball pairs and reuses it until a ball in play might leave its disc. Each call
 * checks the balls' present positions and velocities against the discs and rebuilds both discs and
 * pairs if one fails. The span returned views the internal list, so the next rebuild invalidates
 * it.
 */
#include "simulation/table/NearPairs.h"

#include "simulation/table/LogicalBall.h"

#include <cmath>

namespace pool::logic {
namespace {

// Larger discs mean fewer rebuilds but more pairs to test.
constexpr double smallestDisc = 1.5;
// At unchanged velocity and horizon a list lasts for at least three more horizons. A velocity of
// (300, 400) has the bound 700, so a horizon of 0.005 gives a radius of 1.5 + 700 * 0.005 * 4 =
// 15.5.
constexpr double horizonsPerDisc = 4;
/// Covers the rounding of a contact time many times over.
constexpr double margin = 0.01;

/// Never less than the length, and needs no root.
double lengthBound(Vector2 vector) {
    return std::fabs(vector.m_nX) + std::fabs(vector.m_nY);
}

} // namespace

std::span<const NearPairs::Pair> NearPairs::within(std::span<const LogicalBall> balls, double horizon) {
    // The size is compared first because holds() indexes the discs by ball.
    if (m_discs.size() != balls.size() || !holds(balls, horizon))
        rebuild(balls, horizon);
    return m_pairs;
}

bool NearPairs::holds(std::span<const LogicalBall> balls, double horizon) const {
    for (std::size_t i = 0; i < balls.size(); ++i) {
        const LogicalBall& ball = balls[i];
        const Disc& disc = m_discs[i];
        // A ball that comes into play finds its radius of -1 and forces a rebuild. One that leaves
        // play does not, so its pairs can stay listed for a while.
        if (ball.isInPlay() &&
            lengthBound(ball.m_cPosition - disc.centre) + lengthBound(ball.m_cVelocity) * horizon > disc.radius)
            return false;
    }
    return true;
}

void NearPairs::rebuild(std::span<const LogicalBall> balls, double horizon) {
    m_discs.assign(balls.size(), {});
    for (std::size_t i = 0; i < balls.size(); ++i) {
        if (const LogicalBall& ball = balls[i]; ball.isInPlay())
            m_discs[i] = {ball.m_cPosition, smallestDisc + lengthBound(ball.m_cVelocity) * horizon * horizonsPerDisc};
    }

    m_pairs.clear();
    for (std::size_t i = 0; i < balls.size(); ++i) {
        if (!balls[i].isInPlay())
            continue;
        const Vector2 centre = m_discs[i].centre;
        const double ownReach = m_discs[i].radius + balls[i].m_nRadius + margin;
        for (std::size_t j = i + 1; j < balls.size(); ++j) {
            const Vector2 offset = m_discs[j].centre - centre;
            const double reach = ownReach + m_discs[j].radius + balls[j].m_nRadius;
            if (offset.dotProduct(offset) < reach * reach && balls[j].isInPlay())
                m_pairs.push_back({i, j});
        }
    }
}

} // namespace pool::logic
