#pragma once

#include "base/Tracked.h"
#include "engine/assets/Sprite.h"

#include <string>
#include <vector>

namespace quorvel {

/// The picture of a currency pack; its id is that of the shop offer.
struct ShopResourceProduct {
    int BundleId = 0;
    std::string DisplayName;
    Sprite Icon;
    Sprite ImageSprite;

    struct Database {
        static const std::vector<ShopResourceProduct>& GetShopResourceProducts();
        /// The gold packs 1000 to 1019, four for each range of divisions, share the pictures 9 to 12.
        static const ShopResourceProduct* GetShopResourceProductByBundleId(std::int64_t bundleId);
    };
};

} // namespace quorvel
