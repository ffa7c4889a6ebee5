/*
 * Applies impacts and cloth friction to the balls, and finds where circles cross horizontal and
 * vertical lines. The impact and friction functions rewrite velocity and, except between two
 * balls, spin; they leave positions alone. A ball-ball impact therefore takes its line of centres
 * from wherever the balls stand at the call.
 */
#include "simulation/table/PoolMath.h"

namespace pool::logic {
namespace {

/// Half the chord that a line at `distance` from the centre cuts from a circle. The detour through the centre's other
/// coordinate changes the rounding, and peers take it too.
double halfChord(double distance, double centreAlongLine, double radius) {
    const double square = centreAlongLine * centreAlongLine;
    // Apart from rounding, the square cancels and leaves the root of radius² - distance². Callers
    // ensure that the radius exceeds the distance, or the root would be of a negative number.
    return Fixed::sqrt((square - Fixed::abs(distance * distance + square)) + radius * radius);
}

// The direction must be of unit length, since it enters the product twice.
Vector2 partAlong(Vector2 velocity, Vector2 direction) {
    direction.scale(velocity.dotProduct(direction));
    return direction;
}

Vector2 exchanged(Vector2 velocity, Vector2 ownPart, Vector2 otherPart) {
    return {-(ownPart.m_nX - velocity.m_nX) + otherPart.m_nX, -(ownPart.m_nY - velocity.m_nY) + otherPart.m_nY};
}

} // namespace

double PoolMath::ballLineCollisionTime(const LogicalBall& ball, Point2D start, Point2D end, double horizon) {
    return ballLineCollisionTime(ball, CushionEdge(start, end), horizon);
}

void PoolMath::ballBallCollision(LogicalBall& a, LogicalBall& b) {
    Vector2 towardsA = a.m_cPosition - b.m_cPosition;
    towardsA.normalize();
    const Vector2 partOfA = partAlong(a.m_cVelocity, {-towardsA.m_nX, -towardsA.m_nY});
    const Vector2 partOfB = partAlong(b.m_cVelocity, towardsA);
    // Both parts are taken before either velocity changes, so the order of these two lines does
    // not matter. If A moves at (100, 50) and hits a resting B straight ahead on the x axis, A
    // keeps (0, 50) and B leaves with (100, 0).
    a.m_cVelocity = exchanged(a.m_cVelocity, partOfA, partOfB);
    b.m_cVelocity = exchanged(b.m_cVelocity, partOfB, partOfA);
}

void PoolMath::ballLineCollision(LogicalBall& ball, double theta) {
    const auto [s, c] = fixedpoint::FastMath::sinCos(theta);
    const double r = ball.m_nRadius;
    const auto [vx, vy] = ball.m_cVelocity;
    const auto [wx, wy, wz] = ball.m_cSpin;

    // From here on the cushion lies along x with the table on the positive side, so an approaching
    // ball has a negative value across.
    const double along = c * vx - s * vy;
    const double across = s * vx + c * vy;
    const double spinAlong = (c * wx - s * wy) - Fixed::div(across * vCUSHION_SPIN_RATIO, r);
    const double spinAcross = s * wx + c * wy;

    // The cushion grips the ball against its slip, as far as the force of the impact allows.
    const double slip = along - wz * r;
    // With a slip of 50 and -100 across, the slip asks for 50 / 2.5 = 20 and the impact allows 0.4
    // * 100 = 40. The grip is 20, and the speed along the cushion falls by 20 / 2.5 = 8.
    const double grip =
        Fixed::min(Fixed::abs(slip) / vFIVE_DIV_TWO, vCOEFFICIENT_OF_SLIDING_FRICTION_TIMES_2 * Fixed::abs(across));
    const double impulse = slip > 0 ? -grip : grip;
    const double newAlong = along + impulse / vFIVE_DIV_TWO;
    const double newAcross = -across * vCOEFFICIENT_OF_RESTITUTION;

    // The inverse rotation takes velocity and spin back to table coordinates.
    ball.m_cVelocity = {c * newAlong + s * newAcross, -s * newAlong + c * newAcross};
    ball.m_cSpin = {c * spinAlong + s * spinAcross, -s * spinAlong + c * spinAcross,
                    wz - Fixed::div(vFIVE_DIV_TWO * impulse, r)};
}

void PoolMath::tableBallFriction(LogicalBall& ball, double seconds) {
    constexpr double slidingLoss = vCOEFFICIENT_OF_SLIDING_FRICTION_TIMES_GRAVITATIONAL_FORCE;
    constexpr double rollingLoss = vCOEFFICIENT_OF_ROLLING_FRICTION_TIMES_GRAVITATIONAL_FORCE;
    constexpr double spinLoss = vCOEFFICIENT_OF_SPINNING_FRICTION_DIV_FIVE_DIV_TWO_TIMES_GRAVITATIONAL_FORCE;
    if (!ball.isMovingOrSpinning())
        return;
    const double r = ball.m_nRadius;
    Vector2 velocity = ball.m_cVelocity;
    Vector3 spin = ball.m_cSpin;

    // Against the slip of the point that touches the cloth.
    Vector2 drag{-velocity.m_nX - spin.m_nY * r, -velocity.m_nY + spin.m_nX * r};
    const double slip = drag.getLength();
    const double timeToRoll = vTWO_DIV_NINE * (slip / slidingLoss);

    // Besides skipping negligible slides, this keeps a zero slip from becoming a divisor below.
    if (timeToRoll > vALMOST_ZERO) {
        // The drag becomes the change of velocity, limited to the sliding part of the interval: at
        // most 196 * 0.005 = 0.98 in one time slice.
        drag.scale(Fixed::div(slidingLoss * Fixed::min(timeToRoll, seconds), slip));
        velocity.add(drag);
        spin.m_nX -= Fixed::div(vFIVE_DIV_TWO * drag.m_nY, r);
        spin.m_nY += Fixed::div(vFIVE_DIV_TWO * drag.m_nX, r);
    }
    if (seconds > timeToRoll) {
        // Rolling friction acts only for the time left after sliding. The lower limit of 0 brings
        // a slow ball to rest instead of reversing it.
        velocity.scale(Fixed::max(0, 1 - Fixed::div(rollingLoss * (seconds - timeToRoll), velocity.getLength())));
        // These spins cancel the drag computed above, so the ball starts its next step without
        // slip, apart from rounding.
        spin.m_nX = Fixed::div(velocity.m_nY, r);
        spin.m_nY = Fixed::div(-velocity.m_nX, r);
    }
    const double decay = spinLoss * seconds;
    // Side spin decays towards zero from either sign and stops there, losing 11.76 * 0.005 =
    // 0.0588 rad/s per time slice.
    spin.m_nZ = spin.m_nZ > 0 ? Fixed::max(0, spin.m_nZ - decay) : Fixed::min(0, spin.m_nZ + decay);

    ball.m_cVelocity = velocity;
    ball.m_cSpin = spin;
}

void PoolMath::circleYAxisIntersection(double axisX, double centreX, double centreY, double radius,
                                       std::vector<Point2D>& crossings) {
    // A circle that merely touches the line adds nothing. With axisX 0, centre (3, 10) and radius
    // 5, half is 4, and (0, 14) is appended before (0, 6).
    if (radius > Fixed::abs(centreX - axisX)) {
        const double half = halfChord(centreX - axisX, centreY, radius);
        crossings.insert(crossings.end(), {{axisX, centreY + half}, {axisX, centreY - half}});
    }
}

void PoolMath::circleXAxisIntersection(double axisY, double centreX, double centreY, double radius,
                                       std::vector<Point2D>& crossings) {
    if (radius > Fixed::abs(centreY - axisY)) {
        const double half = halfChord(centreY - axisY, centreX, radius);
        crossings.insert(crossings.end(), {{centreX + half, axisY}, {centreX - half, axisY}});
    }
}

} // namespace pool::logic
