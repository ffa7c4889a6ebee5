#pragma once

#include "simulation/math/Matrix3x3.h"
#include "simulation/math/Vector2.h"
#include "simulation/math/Vector3.h"
#include "simulation/table/PoolEventDispatcher.h"

#include <string_view>

namespace pool::logic {

/// One simulated ball.
class LogicalBall {
public:
    // The states travel on the wire as these numbers.
    static constexpr int nSTATE_OFF_TABLE = 0;
    static constexpr int nSTATE_IN_PLAY = 1;
    /// Dropped, and still moving inside the pocket.
    static constexpr int nSTATE_IN_POCKET = 2;
    static constexpr int nSTATE_POCKETED = 3;
    static constexpr int nSTATE_IN_BALL_RUNNER = 4;

    static constexpr int BALL_CLASSIFICATION_UNDEFINED = -1;
    /// A probe of the aim line or of the computer opponent, which no pocket captures.
    static constexpr int BALL_CLASSIFICATION_VIRTUAL = -2;

    static constexpr std::string_view BALL_UPDATED = "ballUpdated";
    static constexpr std::string_view BALL_MOVABLE_STATE_CHANGED = "ballMovableStateChanged";

    LogicalBall(int number, double radius, int classification);
    LogicalBall(int number, double radius, double x, double y, double vx, double vy);
    LogicalBall(int number, double radius, double x, double y, double vx, double vy, int textureID);

    int getNumber() const { return m_nNumber; }
    int getClassification() const { return m_nClassification; }
    double getRadius() const { return m_nRadius; }
    double getMass() const;
    int getState() const { return m_nState; }
    bool getMovable() const { return m_bMovable; }
    bool getModified() const { return m_bModified; }
    int getTextureID() const { return m_nTextureID; }
    const Vector2& getPosition() const { return m_cPosition; }
    const Vector2& getVelocity() const { return m_cVelocity; }
    const Vector3& getSpin() const { return m_cSpin; }
    const Matrix3x3& getRotationMatrix() const { return m_cRotation; }
    PoolEventDispatcher& getEventDispatcher() { return m_cEventDispatcher; }
    double getXPosition() const { return m_cPosition.m_nX; }
    double getYPosition() const { return m_cPosition.m_nY; }
    double getVelocityX() const { return m_cVelocity.m_nX; }
    double getVelocityY() const { return m_cVelocity.m_nY; }
    double getVelocityLength() const { return m_cVelocity.getLength(); }

    bool isInPlay() const { return m_nState == nSTATE_IN_PLAY; }
    bool getOnTable() const { return isInPlay() || m_nState == nSTATE_IN_POCKET; }
    bool isMoving() const { return m_cVelocity != Vector2{}; }
    bool isSpinning() const { return m_cSpin != Vector3{}; }
    bool isMovingOrSpinning() const { return isMoving() || isSpinning(); }

    void setTextureID(int id) { m_nTextureID = id; }
    void setModified(bool modified) { m_bModified = modified; }
    void initVelocity(double vx, double vy) { m_cVelocity.init(vx, vy); }
    /// Queues an event when the state changes.
    void setState(int state);
    /// Queues an event when the flag changes.
    void setMovable(bool movable);

    void stopMoving();
    void move(double seconds) {
        m_cPosition.add(m_cVelocity.m_nX * seconds, m_cVelocity.m_nY * seconds);
        m_bModified = true;
    }
    void rotate(double seconds);
    /// Puts the ball in play at rest, without a state event.
    void spot(double x, double y);
    /// Queues BALL_UPDATED if the ball has moved since the last call.
    void updateVisualBall();

    Vector2 m_cPosition;
    Vector2 m_cVelocity;
    /// In rad/s: x and y are the rolling axes, z is side spin.
    Vector3 m_cSpin;
    double m_nRadius;
    int m_nState = nSTATE_OFF_TABLE;
    /// Also the ball's index in the table's list; 0 is the cue ball.
    int m_nNumber;
    int m_nClassification = BALL_CLASSIFICATION_UNDEFINED;
    int m_nTextureID;
    bool m_bModified = true;
    /// The player has this ball in hand.
    bool m_bMovable = false;
    /// For drawing only; the physics never reads it.
    Matrix3x3 m_cRotation;
    PoolEventDispatcher m_cEventDispatcher;
};

} // namespace pool::logic
