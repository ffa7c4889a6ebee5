// Placing balls between shots. The rules do this while judging a shot, so it is as exact as the shot itself.

#include "simulation/SimulationLog.h"
#include "simulation/table/PoolMath.h"
#include "simulation/table/Table.h"

#include <algorithm>
#include <cmath>

namespace pool::logic {
namespace {

constexpr double almostZero = PoolConstants_i::vALMOST_ZERO;

double distance(const LogicalBall& ball, Point2D point) {
    return Fixed::sqrt(Table::distanceSquared(ball.getXPosition(), ball.getYPosition(), point.m_nX, point.m_nY));
}

// Balls are told apart by address. One that is out of play blocks nothing.
bool isObstacle(const LogicalBall& other, const LogicalBall& ball) {
    return &other != &ball && other.isInPlay();
}

// A distance of exactly the two radii counts as touching, which is why computed spots add
// almostZero to stay clear.
bool touches(const LogicalBall& ball, const LogicalBall& other) {
    return isObstacle(other, ball) &&
           (ball.m_cPosition - other.m_cPosition).getLength() <= other.m_nRadius + ball.m_nRadius;
}

// The lower limit wins if the limits cross: low 3 and high 1 give 3. That happens when the bounds
// are narrower than the ball.
double limited(double value, double low, double high) {
    return Fixed::max(low, Fixed::min(high, value));
}

/// The places where `ball` touches `obstacle`: straight back from it, and against each side of the bounds.
void addSpotsBeside(const LogicalBall& ball, const LogicalBall& obstacle, const Rect2D& bounds,
                    std::vector<Point2D>& spots) {
    const double r = ball.m_nRadius;
    const double clearance = (r + obstacle.m_nRadius) + almostZero;
    const Vector2 offset = obstacle.m_cPosition - ball.m_cPosition;
    // The share of the way to the obstacle that the ball can go. With radii of 1 and the obstacle
    // 10 away it is about (10 - 2) / 10 = 0.8, so the ball stops at 8. If they overlap at a
    // distance of 1 it is about -1, and the ball backs off to 2 from the obstacle.
    const double share = Fixed::div(offset.getLength() - (clearance + almostZero), offset.getLength());
    spots.emplace_back(ball.getXPosition() + offset.m_nX * share, ball.getYPosition() + offset.m_nY * share);

    const auto [x, y] = obstacle.m_cPosition;
    // A ball resting against a side has its centre one radius inside it, so the circle around the
    // obstacle is crossed with lines moved inwards by r: a left side at -50 and a radius of 1 give
    // x = -49.
    PoolMath::circleYAxisIntersection(bounds.m_nX + r, x, y, clearance, spots);
    PoolMath::circleYAxisIntersection(bounds.getRight() - r, x, y, clearance, spots);
    PoolMath::circleXAxisIntersection(bounds.m_nY + r, x, y, clearance, spots);
    PoolMath::circleXAxisIntersection(bounds.getBottom() - r, x, y, clearance, spots);
}

/// Two more places around `obstacle`, by the formula for the crossings of two circles. Peers measure the second
/// circle from the ball being placed, not from the obstacle, so that is what we do.
void addSpotsBetween(const LogicalBall& ball, const LogicalBall& obstacle, const LogicalBall& second,
                     std::vector<Point2D>& spots) {
    const double reach = ball.m_nRadius + obstacle.m_nRadius;
    const double reachSquared = reach * reach + almostZero;
    const double secondReach = second.m_nRadius + ball.m_nRadius;
    const Vector2 offset = second.m_cPosition - ball.m_cPosition;
    const double length = offset.getLength();
    // With radii of 1 and a length of 2, this is (4 + 4 - 4) / 4 = 1, and `across` becomes about
    // the root of 3, or 1.73. Both spots then lie about 2 from the obstacle, which is the reach.
    const double along =
        Fixed::div(offset.dotProduct(offset) + (reachSquared - secondReach * secondReach), length + length);
    // The circles do not cross, and the root below would get a negative argument. With radii of 1
    // and a length of 6, `along` is 3, and 9 exceeds 4.
    if (reachSquared < along * along)
        return;
    const double across = Fixed::sqrt(reachSquared - along * along) + almostZero;
    const double x = obstacle.getXPosition() + Fixed::div(offset.m_nX * along, length);
    const double y = obstacle.getYPosition() + Fixed::div(offset.m_nY * along, length);
    // The offset turned by a right angle and scaled to the length `across`; the two spots lie on
    // opposite sides of the line.
    const double shiftX = Fixed::div(offset.m_nY, length) * across;
    const double shiftY = Fixed::div(offset.m_nX, length) * across;
    spots.emplace_back(x + shiftX, y - shiftY);
    spots.emplace_back(x - shiftX, y + shiftY);
}

std::string describe(const std::optional<Rect2D>& bounds) {
    if (!bounds)
        return "none";
    const auto number = SimulationLog::number;
    return number(bounds->m_nWidth) + " x " + number(bounds->m_nHeight) + " at " + number(bounds->m_nX) + ", " +
           number(bounds->m_nY);
}

} // namespace

double Table::distanceSquared(double x1, double y1, double x2, double y2) {
    const Vector2 offset{x1 - x2, y1 - y2};
    return offset.dotProduct(offset);
}

void Table::setRespotBounds(std::optional<Rect2D> bounds) {
    if (PhysicsDebug::bDEBUG)
        SimulationLog::debug("setting respot bounds: " + describe(bounds));
    m_cRespotBounds = bounds;
}

// The ball is spotted first, and the rule then deals with whatever it touches. Under
// nRESPOT_RULE_ACCEPT_COLLISION neither branch of the loop applies, so the ball stays where it is.
void Table::respotBall(LogicalBall& ball, double x, double y, int rule) {
    spotWithinBounds(ball, x, y);
    if (rule == nRESPOT_RULE_MOVE_RIGHT || rule == nRESPOT_RULE_MOVE_LEFT) {
        slideClear(ball, rule == nRESPOT_RULE_MOVE_RIGHT);
        return;
    }
    for (LogicalBall& other : m_cBalls) {
        if (!touches(ball, other))
            continue;
        // The ball may move here, and the remaining balls are then tested against its new place.
        if (rule == nRESPOT_RULE_FIND_BEST_FIT)
            moveToBestFit(ball);
        else if (rule == nRESPOT_RULE_RESPOT_COLLIDING_BALL)
            respotBall(other, 0, 0, nRESPOT_RULE_MOVE_RIGHT);
    }
}

// NaN is taken as 0, and the centre is kept a radius and a little more inside the bounds. With
// sides at -50 and 50 and a radius of 1, an x of 80 ends just below 49.
void Table::spotWithinBounds(LogicalBall& ball, double x, double y) const {
    const Rect2D bounds = m_cRespotBounds.value_or(m_cTableCollisionBounds);
    const auto inside = [r = ball.m_nRadius](double value, double low, double high) {
        return limited(std::isnan(value) ? 0 : value, (low + r) + almostZero, (high - r) - almostZero);
    };
    ball.spot(inside(x, bounds.m_nX, bounds.getRight()), inside(y, bounds.m_nY, bounds.getBottom()));
}

void Table::slideClear(LogicalBall& ball, bool rightwards) {
    const double right = m_cRespotBounds.value_or(m_cTableCollisionBounds).getRight();
    for (;;) {
        const auto other = std::ranges::find_if(m_cBalls, [&](const LogicalBall& each) { return touches(ball, each); });
        if (other == m_cBalls.end())
            return;
        const auto [x, y] = ball.m_cPosition;
        const double reach = ball.m_nRadius + other->m_nRadius;
        const double dy = other->getYPosition() - y;
        // How far apart in x the centres must be when y stays as it is: radii of 1 and a dy of 1
        // give the root of 4 - 1, about 1.73. The maximum with 0 guards the root against rounding
        // when the balls barely touch.
        const double dx = Fixed::sqrt(Fixed::max(0, reach * reach - dy * dy)) + almostZero;
        // Once the right side leaves no room, the direction turns to the left and never back, so
        // the ball cannot swing between two obstacles. With the side at 50 and a radius of 1, a
        // centre beyond 49 turns it.
        rightwards = rightwards && (other->getXPosition() + dx) + ball.m_nRadius <= right;
        spotWithinBounds(ball, other->getXPosition() + (rightwards ? dx : -dx), y);

        // Held back by the bounds, the ball would meet the same obstacle for ever.
        const bool advanced = rightwards ? ball.getXPosition() > x : ball.getXPosition() < x;
        if (!advanced) {
            moveToBestFit(ball);
            return;
        }
    }
}

// When no place is free the fit is (0, 0), and the ball goes to the point within the bounds that
// is nearest to it.
void Table::moveToBestFit(LogicalBall& ball) {
    const Point2D fit = findBestFit(ball, true);
    spotWithinBounds(ball, fit.m_nX, fit.m_nY);
}

// Collects candidates around each obstacle and takes the legal one nearest to where the ball is
// now, so the ball must first be spotted at the wanted place.
Point2D Table::findBestFit(const LogicalBall& ball, bool obeyRespotBounds) const {
    const Rect2D& bounds = obeyRespotBounds && m_cRespotBounds ? *m_cRespotBounds : m_cTableCollisionBounds;
    std::vector<Point2D> spots;
    for (auto obstacle = m_cBalls.begin(); obstacle != m_cBalls.end(); ++obstacle) {
        if (!isObstacle(*obstacle, ball))
            continue;
        addSpotsBeside(ball, *obstacle, bounds, spots);
        // The second ball starts at the obstacle itself, so each pairing is tried in one order
        // only.
        for (const LogicalBall& second : std::span(obstacle, m_cBalls.end())) {
            if (&second != &ball)
                addSpotsBetween(ball, *obstacle, second, spots);
        }
    }

    Point2D best;
    double bestDistance = Fixed::largest;
    for (const Point2D spot : spots) {
        const double away = distance(ball, spot);
        // The strict comparison keeps the earlier of two equally distant spots, so the order in
        // which candidates are added decides ties. Testing the distance first spares the scan of
        // the balls for spots that cannot win.
        if (away < bestDistance && isLegalSpot(ball, spot, true)) {
            best = spot;
            bestDistance = away;
        }
    }
    return best;
}

// The ball is no obstacle to itself, so a spot overlapping its present place can be legal. Without
// considerTableBounds only the other balls matter.
bool Table::isLegalSpot(const LogicalBall& ball, Point2D spot, bool considerTableBounds) const {
    const Rect2D& bounds = m_cTableCollisionBounds;
    const double r = ball.m_nRadius;
    const bool onCloth = spot.m_nX >= bounds.m_nX + r && spot.m_nX <= bounds.getRight() - r &&
                         spot.m_nY >= bounds.m_nY + r && spot.m_nY <= bounds.getBottom() - r;
    if (considerTableBounds && !onCloth)
        return false;
    return std::ranges::none_of(m_cBalls, [&](const LogicalBall& other) {
        return isObstacle(other, ball) && distance(other, spot) < other.m_nRadius + other.m_nRadius;
    });
}

bool Table::canBallReachPoint(const LogicalBall& ball, double x, double y,
                              std::span<const LogicalBall* const> excludeBalls) const {
    const Vector2 path = Vector2(x, y) - ball.m_cPosition;
    // Turning by this angle lays the path along positive y, so an obstacle's x is its distance
    // from the path and its y how far along it lies. For a path of (10, 0) an obstacle at (5, 1)
    // becomes (-1, 5); with radii of 1 it blocks, as 1 < 2 and 0 < 5 < 10. The ball itself has y =
    // 0 and never blocks.
    const double pathOntoYAxis = Fixed::atan2(path.m_nX, path.m_nY);
    return std::ranges::none_of(m_cBalls, [&](const LogicalBall& other) {
        if (!other.isInPlay() || std::ranges::find(excludeBalls, &other) != excludeBalls.end())
            return false;
        Vector2 offset = other.m_cPosition - ball.m_cPosition;
        offset.rotate(pathOntoYAxis);
        return Fixed::abs(offset.m_nX) < ball.m_nRadius + other.m_nRadius && offset.m_nY > 0 &&
               offset.m_nY < path.getLength();
    });
}

// Tries the line to the centre of ball B, then on each side a line to its grazing edge and one
// halfway between. One free line is enough.
bool Table::canBallHitBall(const LogicalBall& ballA, const LogicalBall& ballB) const {
    const LogicalBall* const both[] = {&ballA, &ballB};
    const auto reaches = [&](Vector2 target) { return canBallReachPoint(ballA, target.m_nX, target.m_nY, both); };
    if (reaches(ballB.m_cPosition))
        return true;

    const Vector2 path = ballB.m_cPosition - ballA.m_cPosition;
    // This comes to the sum of the radii over the distance, in radians: radii of 1 at a distance
    // of 20 give 0.1, which shifts the target sideways by about 2. The detour through n2PI can
    // affect the rounding and must stay.
    const double grazingAngle =
        Fixed::div(Fixed::n2PI, Fixed::div(path.getLength() * Fixed::n2PI, ballA.m_nRadius + ballB.m_nRadius));
    const double limitX = m_cTableCollisionBounds.getRight() - ballA.m_nRadius;
    const double limitY = m_cTableCollisionBounds.getBottom() - ballA.m_nRadius;
    for (const double angle : {grazingAngle, -grazingAngle}) {
        Vector2 edge = path;
        edge.rotate(angle);
        edge.add(ballA.m_cPosition);
        // The edge may fall outside the table, where ball A's centre cannot go. Negating one limit
        // serves for the opposite side because the table is centred on the origin.
        edge.init(limited(edge.m_nX, -limitX, limitX), limited(edge.m_nY, -limitY, limitY));
        const Vector2 halfway{(ballB.getXPosition() + edge.m_nX) / 2, (ballB.getYPosition() + edge.m_nY) / 2};
        if (reaches(edge) || reaches(halfway))
            return true;
    }
    return false;
}

} // namespace pool::logic
