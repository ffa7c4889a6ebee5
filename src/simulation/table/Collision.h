#pragma once

#include "simulation/math/Point2D.h"

#include <variant>

namespace pool::logic {

class LogicalBall;

/// A contact during a shot. The balls that the records point to belong to the table.
struct Collision {
    /// Seconds until the contact while it is only predicted. Once resolved it is a stamp, which grows strictly from
    /// each contact of a table to the next.
    double m_nTime = 0;
    /// The speed of the impact, in cm/s.
    double m_nForce = 0;

    double getTime() const { return m_nTime; }
    void setTime(double time) { m_nTime = time; }
    double getForce() const { return m_nForce; }
};

/// Ball A has the lower number.
struct BallBallCollision : Collision {
    LogicalBall* m_cBallA;
    LogicalBall* m_cBallB;

    BallBallCollision(LogicalBall& a, LogicalBall& b, double time, double force)
        : Collision{time, force}, m_cBallA(&a), m_cBallB(&b) {}

    LogicalBall& getBallA() const { return *m_cBallA; }
    LogicalBall& getBallB() const { return *m_cBallB; }
    bool ballCollided(const LogicalBall& ball) const { return m_cBallA == &ball || m_cBallB == &ball; }
    bool ballClassificationCollided(int classification) const;
};

struct BallCollision : Collision {
    LogicalBall* m_cBall;

    BallCollision(LogicalBall& ball, double time, double force) : Collision{time, force}, m_cBall(&ball) {}

    LogicalBall& getBall() const { return *m_cBall; }
};

/// A contact with a straight piece of cushion.
struct BallLineCollision : BallCollision {
    /// Minus the direction angle of the cushion.
    double m_nTheta;

    BallLineCollision(LogicalBall& ball, double theta, double time, double force)
        : BallCollision(ball, time, force), m_nTheta(theta) {}

    double getTheta() const { return m_nTheta; }
};

/// A contact with a corner of the cushions.
struct BallPointCollision : BallCollision {
    Point2D m_cPoint;

    BallPointCollision(LogicalBall& ball, Point2D point, double time, double force)
        : BallCollision(ball, time, force), m_cPoint(point) {}

    Point2D getPoint() const { return m_cPoint; }
};

struct BallPocketCollision : BallCollision {
    int m_nPocketIndex;

    BallPocketCollision(LogicalBall& ball, int pocketIndex, double time, double force)
        : BallCollision(ball, time, force), m_nPocketIndex(pocketIndex) {}

    int getPocketIndex() const { return m_nPocketIndex; }
};

/// What a search of the table finds: a contact of one of the three kinds that deflect a ball.
struct Contact {
    std::variant<BallBallCollision, BallLineCollision, BallPointCollision> record;

    double getTime() const {
        return std::visit([](const Collision& collision) { return collision.m_nTime; }, record);
    }

    /// Null when the contact is of another kind.
    template <class Kind>
    const Kind* as() const {
        return std::get_if<Kind>(&record);
    }
};

} // namespace pool::logic
