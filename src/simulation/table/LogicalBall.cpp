/*
 * Implements the changes of a ball's state and motion, and the events that report them. Events
 * wait in the ball's own queue until somebody drains it. Moving a ball only marks it as modified;
 * updateVisualBall later turns the mark into one event, however many moves came before.
 */
#include "simulation/table/LogicalBall.h"

#include "simulation/table/PoolConstants_i.h"

namespace pool::logic {

LogicalBall::LogicalBall(int number, double radius, int classification) : LogicalBall(number, radius, 0, 0, 0, 0) {
    m_nClassification = classification;
}

// The texture defaults to the ball's number.
LogicalBall::LogicalBall(int number, double radius, double x, double y, double vx, double vy)
    : LogicalBall(number, radius, x, y, vx, vy, number) {}

LogicalBall::LogicalBall(int number, double radius, double x, double y, double vx, double vy, int textureID)
    : m_cPosition(x, y), m_cVelocity(vx, vy), m_nRadius(radius), m_nNumber(number), m_nTextureID(textureID) {
    m_cRotation.loadIdentity();
}

double LogicalBall::getMass() const {
    constexpr double unitSphereVolume = 4.1887902047863905;
    return m_nRadius * m_nRadius * m_nRadius * unitSphereVolume * PoolConstants_i::vMASS_DENSITY;
}

void LogicalBall::setState(int state) {
    if (state == m_nState)
        return;
    // The event needs the old state, so it is built before the field is overwritten.
    m_cEventDispatcher.dispatchEvent(PoolEvent(m_nState, state));
    m_nState = state;
}

void LogicalBall::setMovable(bool movable) {
    if (movable == m_bMovable)
        return;
    m_bMovable = movable;
    m_cEventDispatcher.dispatchEvent(PoolEvent(BALL_MOVABLE_STATE_CHANGED));
}

void LogicalBall::stopMoving() {
    m_cVelocity = {};
    m_cSpin = {};
}

void LogicalBall::rotate(double seconds) {
    const double rate = m_cSpin.getLength();
    // A zero spin has no axis to normalise.
    if (rate == 0)
        return;
    Vector3 axis = m_cSpin;
    axis.unit();
    Matrix3x3 turn;
    // The spin's direction is the axis and its length the rate: 10 rad/s over 0.005 s turns the
    // ball by 0.05 rad.
    turn.loadRotation(axis, rate * seconds);
    m_cRotation.multiply(turn);
}

void LogicalBall::spot(double x, double y) {
    stopMoving();
    m_nState = nSTATE_IN_PLAY;
    m_cPosition.init(x, y);
    // Without this mark updateVisualBall could return early, and the new place would go
    // unreported.
    m_bModified = true;
    updateVisualBall();
}

void LogicalBall::updateVisualBall() {
    if (!m_bModified)
        return;
    m_cEventDispatcher.dispatchEvent(PoolEvent(BALL_UPDATED));
    m_bModified = false;
}

} // namespace pool::logic
