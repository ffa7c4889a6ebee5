// The schedule on which a room's rewards follow one another, which the client works out in the same way.
#pragma once

#include "standin/model/Content.h"

namespace standin {

/// A slot is one reward's turn, counted from the room's opening over all rotations.
class RewardRotation {
public:
    explicit RewardRotation(const Room& room);

    std::int64_t slotAt(Millis time) const;
    Millis startOf(std::int64_t slot) const;
    const RoomReward& rewardOf(std::int64_t slot) const;
    int rotationOf(std::int64_t slot) const;

    /// The player's progress in this room, started afresh if its slot has passed.
    RoomProgress& progressOf(Account& account, Millis now) const;

private:
    const Room& m_room;
    Millis m_opens;
    Millis m_length = 0;
};

} // namespace standin
