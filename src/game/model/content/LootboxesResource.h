#pragma once

#include "base/Tracked.h"
#include "engine/assets/Sprite.h"
#include "game/model/cues/CueCategory.h"

#include <vector>

namespace quorvel {

/// The picture of a cue case; its id is the rarity.
struct LootboxesResource {
    int BundleId = 0;
    Sprite LootImage;
    quorvel::CueCategory CueCategory = quorvel::CueCategory::Common;

    struct Database {
        static const std::vector<LootboxesResource>& GetLootBoxes();
        static const LootboxesResource* GetLootboxesCategory(quorvel::CueCategory category);
        static const LootboxesResource* GetLootboxesByBundleId(int bundleId);
    };
};

} // namespace quorvel
