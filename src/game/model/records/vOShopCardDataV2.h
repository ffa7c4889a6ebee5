#pragma once

#include "base/Geometry.h"
#include "base/Tracked.h"
#include "game/model/shop/ShopOffer.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorvel {

/// A card of the shop, built from an offer of the server.
struct vOShopCardDataV2 {
    std::string AppstoreId;
    /// The product id in the store of the running platform.
    std::string StoreId;
    int Gems = 0;
    /// Negative for a currency pack.
    int CuecaseId = 0;
    int Gold = 0;
    float Cost = 0;
    /// The store's own price text, for an offer paid with real money.
    std::string CostString;
    int Id = 0;
    int TypeCountDisplay = 0;
    /// A `CurrencyType`.
    int Currency = 0;
    int Order = 0;
    std::int64_t StartTimestamp = 0;
    int Cover = 0;
    std::string Name;
    std::int64_t EndTimestamp = 0;
    std::string PlaystoreId;
    std::string Description;
    bool Active = false;
    /// The gold or gems of a currency pack.
    std::int64_t OfferCount = 0;
    bool IsLong = false;
    bool IsFree = false;
    float Price = 0;
    std::int64_t TimeDisplay = 0;
    std::string FreeId;
    std::int64_t FreeLootcaseId = 0;
    int Rarity = 0;
    std::string RarityDescription;
    std::optional<quorvel::ShopOffer> ShopOffer;
    /// 1 for a gold pack, 2 for a gem pack, 0 for another pack, -1 for a cue case.
    int PayloadType = 0;
    std::int64_t ShopOfferId = 0;
    /// -1 for a card outside the reel.
    int ReelColumn = -1;
    /// 0 for a currency pack, 1 for a cue case.
    int Size = 0;
    std::string WholeTitle;
    std::string Title;
    std::string SubTypeTitle;
    /// The lowest (x) and the highest (y) division that sees the offer.
    Vec2 MinMaxDivisionRequirement;

    void TraceProperties() const;
};

} // namespace quorvel
