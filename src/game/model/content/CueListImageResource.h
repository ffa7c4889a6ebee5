#pragma once

#include "base/Tracked.h"
#include "engine/assets/Sprite.h"
#include "game/model/content/TypeIcon.h"
#include "game/model/cues/CueCategory.h"

#include <string>
#include <vector>

namespace quorvel {

/// The name and pictures of a cue, or of the gold or the gem card.
struct CueListImageResource {
    /// The id of the cue.
    int BundleId = 0;
    std::string DisplayName;
    std::string LocalizationKey;
    std::string FamilyName;
    int FamilyId = 0;
    std::string CueCardStringId;
    std::string CueStringId;
    quorvel::CueCategory CueCategory = quorvel::CueCategory::Common;
    TypeIcon RewardType = TypeIcon::none;

    Sprite GetCueCardSprite() const;
    Sprite GetCueSprite() const;
    std::string GetLocalizedName() const;

    struct Database {
        static const std::vector<CueListImageResource>& GetImageForCueList();
        static const CueListImageResource* GetCueByDisplayName(std::string_view displayName);
        static const CueListImageResource* GetCueByBundleId(std::int64_t bundleId);
        /// By the id in plain decimal.
        static const CueListImageResource* GetCueByBundleId(std::string_view bundleId);
        static const CueListImageResource* GetGemResource();
        static const CueListImageResource* GetGoldResource();

        // The card pictures of those entries; empty where there is no entry.
        static Sprite GetSpriteCueByBundleId(std::string_view bundleId);
        static Sprite GetSpriteGem();
        static Sprite GetSpriteGold();
    };
};

} // namespace quorvel
