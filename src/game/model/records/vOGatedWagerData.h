#pragma once

#include "game/model/records/RecordList.h"

#include <cstdint>

namespace quorvel {

struct vOCueCardData;

/// A higher stake of a room that only some cues may play.
struct vOGatedWagerData {
    /// The value of a requirement that every cue meets.
    static constexpr int any = -1;

    std::int64_t RoomId = 0;
    int NormalWagerAmount = 0;
    int HighestGatedWagerAmount = 0;
    std::int64_t GatedWagerId = 0;
    int RequiredCueLevel = any;
    int RequiredCueFamily = any;
    std::int64_t RequiredCueId = any;
    int RequiredRarity = any;
    bool IsSuperGatedWager = false;
    std::int64_t Length = 0;
    int Order = 0;

    /// Leaves the level out: the screens offer a level-up for a cue that is merely too low.
    bool IsCueAllowed(const vOCueCardData& card) const;
    RecordList<vOCueCardData> GetEligibleCues(const RecordList<vOCueCardData>& cards) const;
    void TraceProperties() const;
};

} // namespace quorvel
