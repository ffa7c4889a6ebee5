/*
 * Keeps the list of owned cues in step with the server. cueInventory() rebuilds the list, while
 * gifts, opened cases, card counts and level-ups change the cues in it. New cues enter through
 * findOrAddCue(), which keeps one entry per id and leaves out a cue that ProductProvider does not
 * know. The answer to a purchase is passed on only if handleCallback was set beforehand.
 */
#include "game/model/cues/Inventory.h"

#include "base/Instances.h"
#include "base/Log.h"
#include "game/model/cues/CueCaseManager.h"
#include "game/model/player/SettingsManager.h"
#include "game/model/shop/ProductProvider.h"
#include "game/network/MessagePropegator2.h"

#include <fmt/core.h>

namespace quorvel {

namespace {

constexpr std::int64_t starterCueID = 1;
/// What the server is told when the player owns no cue at all.
constexpr std::int64_t houseCueID = 100120;

} // namespace

Inventory::Inventory() {
    using Hub = MessagePropegator2;
    Hub::ItemBought.add(this, &Inventory::itemBought);
    Hub::BuyItemFailed.add(this, &Inventory::buyItemFailed);
    Hub::CueInventory.add(this, &Inventory::cueInventory);
    Hub::CueCardInventory.add(this, &Inventory::cueCardInventory);
    Hub::CueLevelUpOK.add(this, &Inventory::cueLevelUpOK);
    // Only a case that was asked to be opened brings cards.
    CueCaseManager::CueCaseOpened.add(this, &Inventory::openCueCaseOK);
}

Inventory& Inventory::getInventory() {
    return instanceOf<Inventory>();
}

InventoryCuePtr Inventory::findCue(std::int64_t cueID) const {
    const auto found = std::ranges::find(m_cCues, cueID, &InventoryCue::getCueID);
    return found == m_cCues.end() ? nullptr : *found;
}

InventoryCuePtr Inventory::getCue(std::int64_t cueID) const {
    InventoryCuePtr cue = findCue(cueID);
    if (!cue)
        Log::error(fmt::format("Inventory returning null because player does not own cue with id: {}", cueID));
    return cue;
}

bool Inventory::hasCue(const InventoryCuePtr& cue) const {
    // Compares pointers, not ids: a cue object from before the last cueInventory() is not found,
    // even if its id is still owned.
    return std::ranges::find(m_cCues, cue) != m_cCues.end();
}

std::int64_t Inventory::verifyCue(std::int64_t cueID) const {
    if (findCue(cueID))
        return cueID;
    return m_cCues.empty() ? houseCueID : m_cCues.front()->getCueID();
}

InventoryCuePtr Inventory::getEquippedCue() const {
    // The chosen cue comes first, then the starter, then the oldest one, so a setting that names a
    // cue no longer owned still yields a playable cue.
    for (const std::int64_t cueID : {SettingsManager::getSettings().getEquippedCue(), starterCueID}) {
        if (InventoryCuePtr cue = findCue(cueID))
            return cue;
    }
    if (!m_cCues.empty())
        return m_cCues.front();
    const Cue* starter = ProductProvider::getProductProvider().getBaseCue(starterCueID);
    // Made anew on each call, so changes to it do not last and hasCue() denies it.
    return std::make_shared<InventoryCue>(starter ? *starter : Cue{.cueID = starterCueID, .rarity = 1}, 1, false);
}

void Inventory::setEquippedCue(const InventoryCuePtr& cue) {
    Settings& settings = SettingsManager::getSettings();
    if (!cue || cue->getCueID() == settings.getEquippedCue())
        return;
    // Stored before the event, so that a listener that asks for the equipped cue already gets the
    // new one, provided it is owned.
    settings.setEquippedCue(cue->getCueID());
    cueSwitched(cue);
}

void Inventory::addCue(std::int64_t cueID, int amount, bool limitedEdition) {
    // Level and edition count only for a new cue; one already owned just gains the cards. An
    // unknown id adds nothing and raises no event.
    if (const InventoryCuePtr cue = findOrAddCue(cueID, 1, limitedEdition)) {
        cue->updateCueCards(amount);
        cueCardsChanged(cueID);
    }
}

InventoryCuePtr Inventory::findOrAddCue(std::int64_t cueID, int level, bool limitedEdition) {
    if (InventoryCuePtr owned = findCue(cueID))
        return owned;
    const Cue* baseCue = ProductProvider::getProductProvider().getBaseCue(cueID);
    if (!baseCue)
        return nullptr;
    return m_cCues.emplace_back(std::make_shared<InventoryCue>(*baseCue, level, limitedEdition));
}

void Inventory::answerPurchase(bool bought) {
    if (!handleCallback)
        return;
    // A failed purchase raises this too. The flag drops last, so it still reads true while the
    // callbacks run.
    inventoryUpdated();
    if (guiEvent)
        guiEvent(bought);
    handleCallback = false;
}

void Inventory::buyItemFailed(std::uint8_t reason) {
    if (handleCallback)
        Log::error(fmt::format("buyItemFailed reason: {}", reason));
    answerPurchase(false);
}

void Inventory::cueInventory(const std::vector<OwnedCueRecord>& cues) {
    // Without this, findOrAddCue() would return the old entries and ignore the levels just
    // received.
    m_cCues.clear();
    for (const OwnedCueRecord& owned : cues)
        findOrAddCue(owned.cueID, owned.level, owned.limitedEdition);
}

void Inventory::cueCardInventory(const std::vector<CueCardsRecord>& cards) {
    for (const auto& [cueID, count] : cards) {
        if (const InventoryCuePtr cue = findCue(cueID)) {
            // Adds to the cards the cue already holds instead of replacing the count.
            cue->updateCueCards(count);
            cueCardsChanged(cueID);
        }
    }
}

void Inventory::cueLevelUpOK(const CueLevelUpRecord& reply) {
    const InventoryCuePtr sacrificed = reply.sacrificedCue > 0 ? findCue(reply.sacrificedCue) : nullptr;
    if (!sacrificed)
        return;
    // A sacrificed cue with cards left stays at level 1; without any it leaves the list. The cue
    // that was raised updates itself in InventoryCue::cueLevelUpOK().
    if (sacrificed->getCueCards() > 0)
        sacrificed->setLevel(1);
    else
        std::erase(m_cCues, sacrificed);
}

void Inventory::openCueCaseOK(const CueCase& opened) {
    for (std::size_t slot = 0; slot < opened.m_anType.size(); ++slot) {
        // The slot vectors run in parallel, and at() throws if one is shorter than m_anType. Two
        // slots with the same cue add up.
        if (opened.m_anType[slot] == cueCardsSlot)
            addCue(opened.m_anLockedDrop.at(slot), opened.m_anAmount.at(slot), opened.m_abLimitedEdition.at(slot));
    }
}

} // namespace quorvel
