#pragma once

#include "base/Tracked.h"
#include "engine/assets/Sprite.h"

#include <string>
#include <vector>

namespace quorvel {

/// The border of a card; its id is the rarity, or -1 for the neutral border of gold and gems.
struct CueBorder {
    int BundleId = 0;
    std::string BorderDisplayId;
    std::string Description;

    Sprite GetSprite() const;

    struct Database {
        static const std::vector<CueBorder>& GetCueBorders();
        static const CueBorder* GetCueBorderById(int bundleId);
    };
};

} // namespace quorvel
