/*
 * Records what one ball met during a shot, in order, with cushion standing for a cushion contact.
 * reset opens the next shot by clearing that list and turning a pot into being off the table.
 */
#include "game/match/shot/PoolEventTracker.h"

#include <algorithm>
#include <utility>

namespace quorvel {

void PoolEventTracker::reset() {
    // An earlier true is kept, so a ball once off the table stays off.
    m_bOfftable |= std::exchange(m_bPocketedInThisRound, false);
    m_cBallBallCollisionList.clear();
}

void PoolEventTracker::registerBallBallCollision(int otherBallNumber) {
    // A contact reported with the ball's own number is ignored.
    if (otherBallNumber != m_nBallNumber)
        m_cBallBallCollisionList.push_back(otherBallNumber);
}

int PoolEventTracker::getNumberOfBallBallCollisions() const {
    return static_cast<int>(
        std::ranges::count_if(m_cBallBallCollisionList, [](int other) { return other != cushion; }));
}

bool PoolEventTracker::hasCollidedWithAnyBallsOrCushionsBeforeCollidingWith(int ballNumber) const {
    return std::ranges::any_of(m_cBallBallCollisionList, [&](int other) { return other != ballNumber; });
}

bool PoolEventTracker::hasCollidedWithOtherBallsBeforeCollidingWith(int ballNumber) const {
    // Only the first ball contact decides. After cushion, 5, 8, asking about 5 gives false and
    // about 8 gives true; with no ball contact the answer is false.
    const auto first = std::ranges::find_if(m_cBallBallCollisionList, [](int other) { return other != cushion; });
    return first != m_cBallBallCollisionList.end() && *first != ballNumber;
}

} // namespace quorvel
