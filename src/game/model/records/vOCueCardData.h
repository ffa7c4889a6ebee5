#pragma once

#include "base/Color.h"
#include "base/Tracked.h"
#include "engine/assets/Sprite.h"
#include "game/model/records/RecordList.h"

#include <cstdint>
#include <string>

namespace quorvel {

class InventoryCue;

/// What the card of one cue shows, owned or not.
struct vOCueCardData {
    Color Pcolor{0, 0, 0, 0};
    Color Scolor{0, 0, 0, 0};
    /// The rarity, 1 to 5.
    int Type = 0;
    /// The rank shown as stars.
    int Tier = 0;
    int MaxRank = 0;
    int CurrentRank = 0;
    std::int64_t Id = 0;
    std::string CardName;
    int Level = 0;
    /// Cards collected towards the `NextRequirement` of the next level.
    int Progress = 0;
    std::string ImageUrl;
    int NextRequirement = 0;
    std::string Description;
    /// The card's background; -1 while none is chosen.
    int GraphicIndex = -1;
    std::shared_ptr<quorvel::InventoryCue> InventoryCue;
    Sprite CueSprite;
    float Power = 0;
    float Spin = 0;
    float Accuracy = 0;
    float Time = 0;
    bool IsInInventory = true;
};

/// A card of the cue panel in a match.
struct vOInGameCueCardData : vOCueCardData {
    int PropCharge = 0;
    int PropPower = 0;
    int PropAim = 0;
    int PropSpin = 0;
    bool InUse = false;
    int ChargeAmount = 0;
    bool IsBookmarked = false;
};

} // namespace quorvel
