#pragma once

#include "base/Tracked.h"
#include "engine/assets/Sprite.h"
#include "game/model/cues/CueCategory.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quorvel {

struct HardCurrencyPack;
struct SoftCurrencyPack;
struct vOCueCasePayload;

enum class ShopProductType { Offer, Resource, Lootbox };

/// A card of the first shop layout.
struct vOShopCardData {
    ShopProductType Type = ShopProductType::Offer;
    int Id = 0;
    std::string CardName;
    int Level = 0;
    std::string ImageUrl;
    float Price = 0;
    int Order = 0;
    std::string Description;
    std::shared_ptr<quorvel::SoftCurrencyPack> SoftCurrencyPack;
    std::shared_ptr<quorvel::HardCurrencyPack> HardCurrencyPack;
    quorvel::CueCategory CueCategory{};
    bool IsFree = false;
    std::string FreeId;
    Sprite LootCase;
    Sprite LootCover;
    /// The contents of the case, once peeked.
    std::shared_ptr<vOCueCasePayload> ServerData;
    /// The end time shown on the card.
    std::int64_t TimeDisplay = 0;
};

} // namespace quorvel
