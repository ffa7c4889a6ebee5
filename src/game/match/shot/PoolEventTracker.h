#pragma once

#include <vector>

namespace quorvel {

/// What one ball has touched in the current shot, and whether it has left the table.
class PoolEventTracker {
public:
    explicit PoolEventTracker(int ballNumber) : m_nBallNumber(ballNumber) {}

    /// Begins a shot.
    void reset();
    void registerBallBallCollision(int otherBallNumber);
    void registerBallChusionCollision() { m_cBallBallCollisionList.push_back(cushion); }
    void setBallPocketed() { m_bPocketedInThisRound = true; }

    bool isBallPocketed() const { return m_bPocketedInThisRound; }
    /// Pocketed in an earlier shot.
    bool isBallOffTable() const { return m_bOfftable; }
    int getNumberOfBallBallCollisions() const;
    bool hasCollidedWithAnyBallsOrCushionsBeforeCollidingWith(int ballNumber) const;
    bool hasCollidedWithOtherBallsBeforeCollidingWith(int ballNumber) const;

private:
    static constexpr int cushion = -1;

    int m_nBallNumber;
    bool m_bPocketedInThisRound = false;
    bool m_bOfftable = false;
    std::vector<int> m_cBallBallCollisionList;
};

} // namespace quorvel
