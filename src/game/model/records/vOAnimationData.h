#pragma once

#include "base/Tracked.h"
#include "engine/assets/Sprite.h"
#include "game/model/content/TypeIcon.h"

#include <cstdint>
#include <string>

namespace quorvel {

/// One reward card shown while a cue case opens.
struct vOAnimationData {
    std::string Name;
    /// 0 for gold and gems.
    int Rarity = 0;
    Sprite FrontCardImage;
    Sprite LootBoxImage;
    TypeIcon RewardType = TypeIcon::none;
    int RewardIndex = 0;
    std::int64_t RewardAmount = 0;
    std::string CountProgress;
    std::int64_t CueId = 0;
    /// The slot's type, locked drop and number as the server sent them.
    int AType = 0;
    int ALocked = 0;
    int ASlotNumber = 0;
    /// The key of the reward's icon: "gold", "gem" or the name of a rarity.
    std::string CommonType;
    bool IsGoldOnlyCase = false;
    int DivisionId = 0;
    bool IsLimitedEdition = false;
};

} // namespace quorvel
