/*
 * Works out cue prices and level limits, and builds the card records that screens show for a cue.
 * The lookups fetch a cue from the product provider or the player's inventory and hand it to
 * ProcessCardData, which fills a new card and keeps the cue in it. CopyVOCueCardData later uses
 * that kept cue to read the statistics. A failed lookup ends in an error line and null.
 */
#include "base/Log.h"
#include "base/Random.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/cues/Inventory.h"
#include "game/model/records/vOCueCardData.h"
#include "game/model/shop/ProductProvider.h"
#include "game/model/tools/QuorvelTools.h"

#include <fmt/core.h>

namespace quorvel {

namespace {

std::shared_ptr<vOCueCardData> noSuchCue(std::int64_t cueID) {
    Log::error(fmt::format("No cue found in inventory! CueID: {}", cueID));
    return nullptr;
}

} // namespace

std::int64_t QuorvelTools::GetGemsToPay(std::int64_t gold) {
    constexpr std::int64_t goldPerGem = 100;
    // Division drops the remainder, so 250 gold costs 2 gems; the floor of 1 means that 50 gold,
    // or none, still costs a gem.
    return std::max<std::int64_t>(gold / goldPerGem, 1);
}

int QuorvelTools::GetCutOff(int rarity) {
    constexpr int levelsPerRarity = 5;
    // A number without a category name gives 0; a named rarity of 3 gives 15.
    return nameOf(static_cast<CueCategory>(rarity)).empty() ? 0 : rarity * levelsPerRarity;
}

bool QuorvelTools::IsCueMaxeOut(int level, int rarity) {
    // Widened to 64 bits first, so that the product is not computed in int. A rarity of 0 makes
    // the limit 0, which level 0 already reaches.
    return level >= std::int64_t{rarity} * features().m_rankUpCap;
}

std::shared_ptr<vOCueCardData> QuorvelTools::ProcessCardData(const std::shared_ptr<InventoryCue>& cue) {
    constexpr int backgrounds = 4;
    if (!cue)
        return nullptr;
    auto card = std::make_shared<vOCueCardData>();
    card->CardName = cue->getDisplayName();
    card->Id = cue->getCueID();
    card->Level = cue->getLevel();
    card->Type = static_cast<int>(cue->getRarity());
    card->Progress = cue->getCueCards();
    card->NextRequirement = cue->getCueCardsNeeded();
    card->Pcolor = TransposeColor(Cue::getColor(0, cue->getRarity()));
    card->Scolor = TransposeColor(Cue::getColor(1, cue->getRarity()));
    card->InventoryCue = cue;
    // Drawn anew for each card, so two cards of the same cue can differ here.
    card->GraphicIndex = Random::shared().range(0, backgrounds);
    // LoadTextureFromResources relies on this form: for cue 12 it takes "cuecard_12" from the end
    // and looks for the sprite "cue_card_12".
    card->ImageUrl = fmt::format("images/cue_cards/cuecard_{}", card->Id);
    return card;
}

std::shared_ptr<vOCueCardData> QuorvelTools::CopyVOCueCardData(const vOCueCardData& source) {
    auto card = std::make_shared<vOCueCardData>();
    card->CardName = source.CardName;
    card->Id = source.Id;
    card->Type = source.Type;
    card->Level = source.Level;
    card->Progress = source.Progress;
    card->NextRequirement = source.NextRequirement;
    card->Pcolor = source.Pcolor;
    card->Scolor = source.Scolor;
    card->InventoryCue = source.InventoryCue;
    card->ImageUrl = source.ImageUrl;
    // The statistics come from the cue as it is now, not from the source card; without a cue they
    // keep the values of a new card.
    if (const auto& cue = source.InventoryCue) {
        card->Power = cue->getPower();
        card->Spin = cue->getSpin();
        card->Accuracy = cue->getAccuracy();
        card->Time = cue->getTime();
    }
    return card;
}

std::shared_ptr<vOCueCardData> QuorvelTools::GetCueDataFromProductProvider(std::int64_t cueID) {
    const Cue* baseCue = ProductProvider::getProductProvider().getBaseCue(cueID);
    // The cue made here belongs to no inventory; the card's shared pointer is what keeps it alive.
    return baseCue ? ProcessCardData(std::make_shared<InventoryCue>(*baseCue, 0, false)) : noSuchCue(cueID);
}

std::shared_ptr<vOCueCardData> QuorvelTools::GetDataFromCueInventory(std::int64_t cueID) {
    const InventoryCuePtr cue = Inventory::getInventory().findCue(cueID);
    return cue ? ProcessCardData(cue) : noSuchCue(cueID);
}

std::shared_ptr<vOCueCardData> QuorvelTools::GetDataFromCueInventoryForTest() {
    const auto& cues = Inventory::getInventory().getCuesOwned();
    if (!cues.empty())
        return ProcessCardData(cues.front());
    Log::error("No cue found in inventory!");
    return nullptr;
}

} // namespace quorvel
