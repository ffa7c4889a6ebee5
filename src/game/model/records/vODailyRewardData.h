#pragma once

#include "game/model/records/RecordList.h"

#include <cstdint>

namespace quorvel {

/// One entry of the daily login reward cycle.
struct vODailyRewardData {
    std::int64_t CueCardId = 0;
    bool IsGem = false;
    bool IsGold = false;
    int Amount = 0;
    int Order = 0;
    std::int64_t ClaimInterval = 0;
};

/// Where the player stands in that cycle.
struct vODailyRewardInfoData {
    RecordList<vODailyRewardData> DailyRewardList;
    int CurrentRewardIndex = 0;
    std::int64_t MillisUntilNextClaim = 0;
    bool IsOpened = false;
    bool IsClaimedAll = false;
};

} // namespace quorvel
