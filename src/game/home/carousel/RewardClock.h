#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

class RoomReward;

/// What the clock on a room's card shows at one moment.
struct RewardClock {
    /// `now` is the device's time, in milliseconds since 1970.
    static RewardClock of(const RoomReward& reward, std::int64_t now, bool roomIsLocked);

    /// Empty when there is nothing to count down to.
    std::string text;
    /// It counts towards the reward's start, and not its end.
    bool upcoming = false;
    /// There is no case to play for right now, so the card offers to start the next one early.
    bool offersStartNow = false;

    bool operator==(const RewardClock&) const = default;
};

} // namespace quorvel
