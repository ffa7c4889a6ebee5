#pragma once

#include "base/Geometry.h"

#include <cstdint>
#include <string>

namespace quorvel {

/// One offer of the offer engines, as their dialogs show it.
struct ShopBrackets {
    std::int64_t ShopOfferId = 0;
    /// The lowest (x) and highest (y) division of the offer.
    Vec2 MinMax;
    std::string CrossedOutPriceString;
    std::string RedTagValueString;
    float CrossedOutPrice = 0;
    float RedTagValue = 0;
    std::int64_t GoldAmount = 0;
    std::int64_t GemAmount = 0;
    std::string StoreId;
    std::string CurrencySymbol;
    std::int64_t LootcaseId = 0;
    int CueCategory = 0;
    float Cost = 0;
    /// A `CurrencyType`.
    int CurrencyId = 0;
};

} // namespace quorvel
