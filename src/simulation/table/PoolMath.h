#pragma once

#include "simulation/table/Cushions.h"
#include "simulation/table/LogicalBall.h"
#include "simulation/table/PoolConstants_i.h"

#include <vector>

namespace pool::logic {

/// The physics: when a ball next touches something, how it rebounds, and how the cloth slows it.
///
/// Peers must reach the same bits, so no expression here may be regrouped. The order of the tests that reject a
/// contact is free, and the cheap ones come first.
struct PoolMath : PoolConstants_i {
    static constexpr double noCollision = Fixed::nPOSITIVE_INFINITY;

    // Seconds until the contact, or noCollision if there is none within the horizon.
    static double ballBallCollisionTime(const LogicalBall& a, const LogicalBall& b, double horizon);
    static double ballLineCollisionTime(const LogicalBall& ball, const CushionEdge& edge, double horizon);
    static double ballLineCollisionTime(const LogicalBall& ball, Point2D start, Point2D end, double horizon);
    static double ballPointCollisionTime(const LogicalBall& ball, Point2D vertex, double horizon);

    /// Elastic, between equal masses; the spins stay.
    static void ballBallCollision(LogicalBall& a, LogicalBall& b);
    /// Theta turns the cushion's direction onto the x axis.
    static void ballLineCollision(LogicalBall& ball, double theta);
    static void tableBallFriction(LogicalBall& ball, double seconds);

    static double calculateTheta(double x, double y) { return Fixed::atan2(y, x); }
    /// Appends the two crossings, if any, of a circle with the vertical line at axisX.
    static void circleYAxisIntersection(double axisX, double centreX, double centreY, double radius,
                                        std::vector<Point2D>& crossings);
    /// Appends the two crossings, if any, of a circle with the horizontal line at axisY.
    static void circleXAxisIntersection(double axisY, double centreX, double centreY, double radius,
                                        std::vector<Point2D>& crossings);

private:
    static double withinHorizon(double time, double horizon) {
        return time >= 0 && time - vALMOST_ZERO <= horizon ? time : noCollision;
    }
};

// The contact times are inline because the table's search spends most of its time in them.

inline double PoolMath::ballBallCollisionTime(const LogicalBall& a, const LogicalBall& b, double horizon) {
    const Vector2 offset = b.m_cPosition - a.m_cPosition;
    const Vector2 velocity = b.m_cVelocity - a.m_cVelocity;
    const double linear = 2 * offset.dotProduct(velocity);
    if (linear >= 0)
        return noCollision;
    const double reach = a.m_nRadius + b.m_nRadius;
    const double quadratic = velocity.dotProduct(velocity);
    const double constant = offset.dotProduct(offset) - reach * reach;
    const double discriminant = linear * linear - 4 * (quadratic * constant);
    if (discriminant < 0)
        return noCollision;
    return withinHorizon(Fixed::div(-linear - Fixed::sqrt(discriminant), quadratic + quadratic), horizon);
}

inline double PoolMath::ballLineCollisionTime(const LogicalBall& ball, const CushionEdge& edge, double horizon) {
    if (edge.normal.dotProduct(ball.m_cVelocity) > 0)
        return noCollision;
    const auto [vx, vy] = ball.m_cVelocity;
    const auto [ex, ey] = edge.along;
    const double closing = ey * vx - ex * vy;
    if (closing == 0)
        return noCollision;
    // The point of the ball that would touch, relative to the start of the edge.
    const double px = (ball.m_cPosition.m_nX - edge.start.m_nX) - edge.normal.m_nX * ball.m_nRadius;
    const double py = (ball.m_cPosition.m_nY - edge.start.m_nY) - edge.normal.m_nY * ball.m_nRadius;
    const double time = (ex * py - ey * px) / closing;
    if (time <= 0 || time - vALMOST_ZERO > horizon)
        return noCollision;
    // The ends of the edge are left to the vertex test.
    const double fraction = (py * vx - px * vy) / closing;
    return fraction > 0 && fraction < 1 ? time : noCollision;
}

inline double PoolMath::ballPointCollisionTime(const LogicalBall& ball, Point2D vertex, double horizon) {
    const auto [vx, vy] = ball.m_cVelocity;
    const Vector2 offset = Vector2(vertex.m_nX, vertex.m_nY) - ball.m_cPosition;
    const double linear = -(vx + vx) * offset.m_nX - (vy + vy) * offset.m_nY;
    if (linear > 0)
        return noCollision;
    const double twiceQuadratic = 2 * (vx * vx + vy * vy);
    const double fourQuadratic = 2 * twiceQuadratic;
    const double distanceSquared = offset.dotProduct(offset);
    const double radiusSquared = ball.m_nRadius * ball.m_nRadius;
    if (radiusSquared <= Fixed::div(-(linear * linear), fourQuadratic) + distanceSquared)
        return noCollision;
    const double root = Fixed::sqrt(linear * linear - fourQuadratic * (distanceSquared - radiusSquared));
    return withinHorizon(Fixed::div(-linear - root, twiceQuadratic), horizon);
}

} // namespace pool::logic
