#pragma once

#include "game/model/records/RecordList.h"
#include "game/model/records/vOAnimationData.h"

#include <cstdint>
#include <vector>

namespace quorvel {

/// The contents of a peeked or opened cue case; entry i of each array describes slot i.
struct vOCueCasePayload {
    std::int64_t CueCaseId = 0;
    int CueCaseCover = 0;
    int CueCaseRarity = 0;
    std::vector<std::uint8_t> Type;
    std::vector<std::uint8_t> SlotNumber;
    std::vector<int> Amount;
    std::vector<std::int64_t> LockedDrop;
    std::vector<bool> LimitedEdition;
    std::vector<std::uint8_t> CardRarities;
    bool IsGoldOnlyCase = false;
    RecordList<vOAnimationData> AnimationList;
    bool DidLevelUp = false;
    int LevelOnLevelUp = 0;
};

} // namespace quorvel
