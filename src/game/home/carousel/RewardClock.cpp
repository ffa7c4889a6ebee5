/*
 * Works out what a room card's clock shows at one moment from the reward's times and progress, the
 * time passed in and the room's lock; it keeps no state.
 */
#include "game/home/carousel/RewardClock.h"

#include "game/model/rooms/RoomReward.h"
#include "game/model/tools/QuorvelTools.h"

namespace quorvel {

RewardClock RewardClock::of(const RoomReward& reward, std::int64_t now, bool roomIsLocked) {
    const std::int64_t start = reward.getRewardStartTime();
    const std::int64_t end = reward.getRewardEndTime();
    // With just one of the two times set, the clock stays at its empty defaults.
    if ((start == 0) != (end == 0))
        return {};

    const bool upcoming = now < start;
    const bool full = reward.getProgression() >= reward.getProgressionRequirement();
    const TimeSpan left = QuorvelTools::GetRemainingTime(upcoming ? start : end, DateTime(TimeSpan(now)));
    return {QuorvelTools::GetRemainingTimeFormat(left), upcoming, (upcoming || full) && !roomIsLocked};
}

} // namespace quorvel
