#pragma once

#include "base/Tracked.h"
#include "engine/assets/Sprite.h"
#include "game/model/cues/CueCategory.h"

#include <string>
#include <vector>

namespace quorvel {

/// The emblem on a cue case, which also gives the case its name.
struct LootBoxesCoverResource {
    int CoverId = 0;
    std::string CoverName;
    std::string LocalizationKey;
    std::string FamilyName;
    int FamilyId = 0;
    std::string LootCoverStringId;
    Sprite LootCoverImage;
    quorvel::CueCategory CueCategory = quorvel::CueCategory::Common;

    Sprite GetSprite() const;
    std::string GetLocalizedName() const;

    struct Database {
        static const std::vector<LootBoxesCoverResource>& GetCovers();
        static const LootBoxesCoverResource* GetCoverById(int coverId);
        /// An unknown cover of a common or uncommon case falls back to the plain cover of that rarity.
        static const LootBoxesCoverResource* GetCoverByRarityAndId(int rarity, int coverId);
    };
};

} // namespace quorvel
