#pragma once

#include "base/Tracked.h"
#include "engine/assets/Sprite.h"
#include "game/model/content/TypeIcon.h"
#include "game/model/cues/CueCategory.h"

#include <string>
#include <vector>

namespace quorvel {

/// The small icon of a reward: gold, gems or cards of a rarity.
struct GameIconResource {
    int ResourceId = 0;
    CueCategory Category = CueCategory::Common;
    quorvel::TypeIcon TypeIcon = quorvel::TypeIcon::none;
    std::string DisplayName;
    std::string CommonType;
    Sprite GameIconResourceSprite;

    struct Database {
        static const std::vector<GameIconResource>& GetImageForResourceList();
        static const GameIconResource* GetCueByResourceId(int resourceId);
        static const GameIconResource* GetByTypeIcon(quorvel::TypeIcon typeIcon);
        /// Ignores case.
        static const GameIconResource* GetByCommonType(std::string_view commonType);
    };
};

} // namespace quorvel
