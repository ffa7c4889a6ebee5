#pragma once

#include "simulation/table/Collision.h"

#include <vector>

namespace pool::logic {

/// What one shot did, in the order in which it happened, for the rule set to judge.
class ShotResults {
public:
    void clear();
    void ballPocketed(const BallPocketCollision& record) { m_cPocketCollisions.push_back(record); }
    void ballCushionCollision(const BallCollision& record) { m_cCushionCollisions.push_back(record); }
    void ballBallCollision(const BallBallCollision& record) { m_cBallCollisions.push_back(record); }

    int getNumBallsPocketed() const { return static_cast<int>(m_cPocketCollisions.size()); }
    bool isBallPocketed(const LogicalBall& ball) const;
    bool isBallPocketed(int classification) const;
    /// The first ball that the cue ball touched; null when it touched none.
    LogicalBall* getFirstCollision() const;

    const std::vector<BallBallCollision>& getBallCollisions() const { return m_cBallCollisions; }
    const std::vector<BallCollision>& getCushionCollisions() const { return m_cCushionCollisions; }
    const std::vector<BallPocketCollision>& getPocketCollisions() const { return m_cPocketCollisions; }

private:
    std::vector<BallPocketCollision> m_cPocketCollisions;
    std::vector<BallCollision> m_cCushionCollisions;
    std::vector<BallBallCollision> m_cBallCollisions;
};

} // namespace pool::logic
