/*
 * Turns a shot into the cue ball's velocity and spin, then plays it out slice by slice. process()
 * asks findFirstCollision for the earliest contact, moves the balls up to it, lets handleCollision
 * change the velocities, and repeats until the slice is used up; friction then acts once for the
 * whole slice. Contacts go to the shot results and, on a Match table, also to two pending lists
 * that flushCollisionEvents dispatches.
 */
#include "simulation/table/Table.h"

#include "simulation/table/PoolMath.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pool::logic {
namespace {

/// Far beyond any cue, whose spin ends near 1. Without a limit a peer could send a shot that never comes to rest.
constexpr double spinLimit = 10;

/// Rounding can leave two touching balls closing in after their rebound, so that they meet at time zero for ever.
/// After this many contacts without time passing, the rest of the slice is dropped and friction parts them.
constexpr int stallLimit = 1000;

// std::clamp returns a NaN unchanged, so inputs pass through here first. Infinity becomes 0 too,
// not the upper limit.
double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0;
}

} // namespace

// The properties are copied into the delegated call, not moved, because the cushions are built
// from them in the same argument list, whose order of evaluation is not fixed.
Table::Table(std::shared_ptr<const TableProperties_i> tableProperties, std::shared_ptr<BallProperties_i> ballProperties,
             Form form)
    : Table(tableProperties, std::make_shared<Cushions>(*tableProperties), std::move(ballProperties), form) {}

// m_cBalls refers into the ball properties, which must therefore be initialised first; the order
// of the members in the class sees to that.
Table::Table(std::shared_ptr<const TableProperties_i> tableProperties, std::shared_ptr<const Cushions> cushions,
             std::shared_ptr<BallProperties_i> ballProperties, Form form)
    : m_cTableProperties(std::move(tableProperties)),
      m_cushions(std::move(cushions)),
      m_cBallProperties(std::move(ballProperties)),
      m_cBalls(m_cBallProperties->getBalls()),
      m_form(form) {
    const double length = m_cTableProperties->getLength();
    const double width = m_cTableProperties->getWidth();
    m_cTableCollisionBounds = {-length / 2, -width / 2, length, width};
    m_cRespotBounds = m_cTableCollisionBounds;

    m_cEventDispatcher.setMuted(form == Form::Fast);
    for (LogicalBall& ball : m_cBalls)
        ball.m_cEventDispatcher.setMuted(form == Form::Fast);
}

// The constant cushions are shared, not rebuilt. std::make_unique cannot reach the private
// constructor, hence the plain new.
std::unique_ptr<Table> Table::cloneTable(Form form) const {
    return std::unique_ptr<Table>(
        new Table(m_cTableProperties, m_cushions, m_cBallProperties->cloneBallProperties(), form));
}

void Table::takeShot(double power, double angle, double spinX, double spinY) {
    m_cShotResults.clear();
    for (LogicalBall& ball : m_cBalls)
        ball.setMovable(false);
    calculateShot(m_cBalls.at(0), power, angle, spinX, spinY);
    m_cEventDispatcher.dispatchEvent(PoolEvent(EVENT_SHOT_MADE));
    if (m_cShotMadeCallback)
        m_cShotMadeCallback->shotMade();
}

void Table::calculateShot(LogicalBall& ball, double power, double angle, double spinX, double spinY) {
    constexpr double maxPower = PoolConstants_i::vCUE_PROPERTIES_MAX_POWER;
    power = std::clamp(finiteOrZero(power), 0.0, maxPower);
    // The curve is gentle at first and steep near full power: 190 gives (1 - 0.9) * 1000 = 100,
    // 750 gives 500 and 1000 gives 1000. The clamp above keeps the argument of the root from going
    // below zero.
    const double speed = (1 - Fixed::sqrt(1 - power / maxPower)) * maxPower;
    const double side = std::clamp(finiteOrZero(spinX), -spinLimit, spinLimit) * speed;
    const double back = std::clamp(finiteOrZero(spinY), -spinLimit, spinLimit) * speed;
    const auto [s, c] = fixedpoint::FastMath::sinCos(finiteOrZero(angle));
    const double r = ball.m_nRadius;
    ball.m_cVelocity = {c * speed, s * speed};
    // Dividing by the radius turns a surface speed into an angular one. Backspin turns about the
    // horizontal axis across the path; at angle 0 the result is {0, back / r, side / r}.
    ball.m_cSpin = {Fixed::div(-s * back, r), Fixed::div(c * back, r), Fixed::div(side, r)};
}

// A contact at 0.004 in a slice of 0.01 moves the balls by 0.004, changes the velocities and
// searches again with 0.006 left.
bool Table::process(double seconds) {
    bool moved = false;
    int stalls = 0;
    for (double remaining = seconds; remaining > PoolConstants_i::vALMOST_ZERO && stalls < stallLimit;) {
        const std::optional<Contact> contact = findFirstCollision(remaining);
        const double step = contact ? contact->getTime() : remaining;
        moved |= moveBalls(step);
        if (contact)
            handleCollision(*contact);
        // Comparing the difference also catches a step that is above zero but too small to change
        // the remaining time.
        stalls = remaining - step < remaining ? 0 : stalls + 1;
        remaining -= step;
    }
    // Kept out of the return expression, where a true `moved` would skip the friction.
    const bool rotated = rotateBallsAndApplyTableFriction(seconds);
    return moved || rotated;
}

int Table::runToRest(double slice) {
    int slices = 1;
    while (process(slice))
        ++slices;
    return slices;
}

void Table::animatorLogicalUpdate(double milliseconds) {
    if (!m_bPaused)
        process(milliseconds / 1000);
}

bool Table::moveBalls(double seconds) {
    bool moved = false;
    for (LogicalBall& ball : m_cBalls) {
        // A ball inside a pocket counts even at rest, so that the shot goes on until it has settled.
        if (ball.isInPlay() ? ball.isMovingOrSpinning() : ball.m_nState == LogicalBall::nSTATE_IN_POCKET) {
            ball.move(seconds);
            moved = true;
        }
    }
    return moved;
}

// The contact is stamped before the results and the pending lists copy it, so both carry the same
// number. The balls must already stand at the point of contact.
void Table::handleCollision(Contact contact) {
    // The rules order contacts by their stamps, so these count up rather than read a clock.
    std::visit([this](Collision& collision) { collision.setTime(++m_lastStamp); }, contact.record);

    if (const auto* pair = contact.as<BallBallCollision>()) {
        PoolMath::ballBallCollision(pair->getBallA(), pair->getBallB());
        m_cShotResults.ballBallCollision(*pair);
        gather(m_cBallBallCollision, *pair);
    } else if (const auto* line = contact.as<BallLineCollision>()) {
        PoolMath::ballLineCollision(line->getBall(), line->m_nTheta);
        // A ball rattling inside a pocket still rebounds, but must not count as having hit a
        // cushion.
        if (line->getBall().isInPlay())
            m_cShotResults.ballCushionCollision(*line);
        gather(m_cBallCushionCollision, *line);
    } else if (const auto* corner = contact.as<BallPointCollision>()) {
        // A corner acts as a cushion along the ball's tangent.
        LogicalBall& ball = corner->getBall();
        const Vector2 offset = Vector2(corner->m_cPoint.m_nX, corner->m_cPoint.m_nY) - ball.m_cPosition;
        // Swapping the components and negating one turns the offset by a right angle: a corner at
        // (2, 0) from the ball gives (0, -2), a cushion straight across the way to it.
        PoolMath::ballLineCollision(ball, -PoolMath::calculateTheta(offset.m_nY, -offset.m_nX));
        m_cShotResults.ballCushionCollision(*corner);
        gather(m_cBallCushionCollision, *corner);
    }
}

void Table::gather(TableCollisionEvent& pending, const Collision& collision) const {
    if (m_form == Form::Match)
        pending.m_cCollisions.push_back(collision);
}

bool Table::rotateBallsAndApplyTableFriction(double seconds) {
    bool rotated = false;
    for (LogicalBall& ball : m_cBalls) {
        if (!ball.getOnTable())
            continue;
        if (ball.isSpinning()) {
            rotated = true;
            // Orientation matters only for drawing. Friction below runs in both forms, which keeps
            // their positions equal.
            if (m_form == Form::Match)
                ball.rotate(seconds);
        } else if (!ball.isMoving()) {
            continue;
        }
        PoolMath::tableBallFriction(ball, seconds);
    }
    return rotated;
}

void Table::flushCollisionEvents() {
    for (TableCollisionEvent* pending : {&m_cBallBallCollision, &m_cBallCushionCollision}) {
        // The pending list is replaced by an empty one before the dispatch begins, so contacts
        // gathered meanwhile go into the next batch.
        if (!pending->m_cCollisions.empty())
            m_cEventDispatcher.dispatchEvent(std::exchange(*pending, TableCollisionEvent(pending->m_cEventType)));
    }
}

void Table::setPoolEventDispatcher(PoolEventDispatcher dispatcher) {
    m_cEventDispatcher = std::move(dispatcher);
    // The new dispatcher brings its own setting, so the muting done in the constructor has to be
    // repeated.
    m_cEventDispatcher.setMuted(m_form == Form::Fast);
}

int Table::getBallsOnTable() const {
    return static_cast<int>(std::ranges::count_if(m_cBalls, &LogicalBall::isInPlay));
}

const std::vector<Point2D>& Table::getTableShape() const {
    return m_cushions->vertices();
}

} // namespace pool::logic
