/*
 * Finds the cues that an opened case has made ready to level up by comparing snapshots of the
 * inventory. A claim records the cues it brought, compares them with the snapshot before, saves
 * the resulting badges, then records all owned cues as the base for the next claim. One snapshot
 * must therefore exist before the first claim, and GhostEvaluateBreadCrumbs takes it. Pending
 * badges and seen groups are kept in memory and mirrored to Preferences, from which restore merges
 * them back.
 */
#include "game/cues/BreadcrumbCuesModule.h"

#include "base/Log.h"
#include "game/cues/list/ButtonsAndListPanelViewCueModel.h"
#include "game/model/ModelManager.h"
#include "game/model/cues/Inventory.h"
#include "game/model/tools/QuorvelTools.h"
#include "platform/Preferences.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace quorvel {

namespace {

template <class Value>
auto findKey(std::vector<std::pair<std::string, Value>>& entries, std::string_view key) {
    return std::ranges::find(entries, key, &std::pair<std::string, Value>::first);
}

template <class Value>
auto findKey(const std::vector<std::pair<std::string, Value>>& entries, std::string_view key) {
    return std::ranges::find(entries, key, &std::pair<std::string, Value>::first);
}

/// No pieces for an empty text; empty pieces between separators and after a last one are kept.
std::vector<std::string_view> split(std::string_view text, char separator) {
    // The pieces are views into the text, so its characters must outlive the result; restore keeps
    // the stored string in scope for its whole loop.
    std::vector<std::string_view> parts;
    if (text.empty())
        return parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::optional<std::int64_t> parseId(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not part of a number, so the end is checked
    // as well: "12x" reads 12 but is refused.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// The cue list of the Cues tab, once the tab has made it.
std::shared_ptr<ButtonsAndListPanelViewCueModel> cueListModel() {
    return ModelManager::Instance().GetModel<ButtonsAndListPanelViewCueModel>(ModelNames::MODEL_APPLICATION_CUES);
}

} // namespace

// Id 7 at level 3 with 20 cards needed gives "7_3_20". Levelling up changes the key, so the same
// cue can raise a new badge later. The key must not contain a comma or colon, which separate items
// in the stores.
std::string BreadcrumbCuesModule::badgeKey(const InventoryCue& cue) {
    return fmt::format("{}_{}_{}", cue.getCueID(), cue.getLevel(), cue.getCueCardsNeeded());
}

BreadcrumbCuesModule::BreadcrumbsData BreadcrumbCuesModule::describe(const InventoryCue& cue) {
    BreadcrumbsData data;
    data.Id = static_cast<int>(cue.getCueID());
    data.CueCards = cue.getCueCards();
    data.CueCardsNeeded = cue.getCueCardsNeeded();
    data.Level = cue.getLevel();
    data.Key = badgeKey(cue);
    data.DisplayName = GetCardName(cue.getCueID());
    // With 10 cards needed, 9 cards make the cue blue and 10 do not; a cue at its highest level is
    // not blue, however few cards it holds.
    data.IsBlue = data.CueCards < data.CueCardsNeeded &&
                  !QuorvelTools::IsCueMaxeOut(cue.getLevel(), static_cast<int>(cue.getRarity()));
    return data;
}

void BreadcrumbCuesModule::Initialize(const Ref<NavigationButton>& cuesButton) {
    // The button is replaced on every call, while the restore and the subscription run just once.
    m_cueNavigationBtn = cuesButton;
    if (std::exchange(m_initialized, true))
        return;
    restore();
    NavigationButton::CueGroupSeen.addUnique(this, &BreadcrumbCuesModule::ClearGroupNotification);
}

void BreadcrumbCuesModule::StartUp() {
    restore();
}

void BreadcrumbCuesModule::AsssesNavigationTransition(NavigationButtonId previous, NavigationButtonId current) const {
    // The two tests differ just when one side is the Cues tab, so a move between two other tabs
    // leaves the badge alone.
    if (m_cueNavigationBtn && (previous == NavigationButtonId::Cues) != (current == NavigationButtonId::Cues))
        m_cueNavigationBtn->ClearNotificationBreadcrumb();
}

// The inventory must already hold the case's cards, since the counts are read from it. Badges
// still pending from an earlier case are dropped here, and writeBadges then replaces them in the
// store.
void BreadcrumbCuesModule::AfterLootboxClaim(const std::vector<std::int64_t>& dataCueIds) {
    forBreadcrumbsDic.clear();
    newCards.clear();
    Snapshot claimed;
    const Inventory& inventory = Inventory::getInventory();
    for (const std::int64_t id : dataCueIds) {
        const InventoryCuePtr cue = inventory.findCue(id);
        if (!cue)
            continue;
        const BreadcrumbsData data = describe(*cue);
        const std::string key = std::to_string(id);
        // A cue that holds exactly the cards it needs is not ready: the badge waits for one more.
        if (data.CueCards > data.CueCardsNeeded && findKey(claimed, key) == claimed.end())
            claimed.emplace_back(key, data);
        // This has to run before LogBatchRecord, which refreshes cueListMemory from the inventory
        // and would make every claimed cue look owned before.
        const bool ownedBefore =
            std::ranges::any_of(cueListMemory, [id](const auto& c) { return c->getCueID() == id; });
        if (!ownedBefore)
            newCards.try_emplace(key, id);
    }
    LogBatchRecord(std::move(claimed));

    std::vector<std::string> keys;
    for (const BreadcrumbsData& entry : GetTransitionedFromBlueTrueToFalse()) {
        // The format must stay that of badgeKey, with which GhostEvaluateBreadCrumbs builds its
        // keys for the same button.
        const std::string key = fmt::format("{}_{}_{}", entry.Id, entry.Level, entry.CueCardsNeeded);
        keys.push_back(key);
        if (findKey(forBreadcrumbsDic, key) == forBreadcrumbsDic.end())
            forBreadcrumbsDic.emplace_back(key, entry.Id);
    }
    writeBadges();
    // The last snapshot must cover all owned cues again. If the claimed one stayed last, the next
    // claim would be compared with it, and any cue absent from it would count as newly turned.
    UpdateBlueItems();
    if (!keys.empty())
        ShowBreadcrumbsOnNavigationButton(keys);
}

// A cue with 8 of 10 cards in the previous snapshot and 12 in the current one was blue, no longer
// is, and is returned. With 11 before and 13 now it was not blue, so it is not reported again. A
// cue missing from the previous snapshot is returned whatever its state.
std::vector<BreadcrumbCuesModule::BreadcrumbsData> BreadcrumbCuesModule::GetTransitionedFromBlueTrueToFalse() const {
    if (debugCheckerList.size() < 2) {
        Log::warning("Not enough entries to compare.");
        return {};
    }
    const Snapshot& previous = debugCheckerList[debugCheckerList.size() - 2];
    const Snapshot& current = debugCheckerList.back();
    std::vector<BreadcrumbsData> turned;
    for (const auto& [key, entry] : current) {
        const auto before = findKey(previous, key);
        if (before == previous.end()) {
            turned.push_back(entry);
        } else if (before->second.IsBlue && !entry.IsBlue) {
            turned.push_back(entry);
            turned.back().DisplayName = before->second.DisplayName;
        }
    }
    return turned;
}

void BreadcrumbCuesModule::UpdateBlueItems() {
    Snapshot owned;
    for (const InventoryCuePtr& cue : Inventory::getInventory().getCuesOwned()) {
        const std::string key = std::to_string(cue->getCueID());
        if (findKey(owned, key) == owned.end())
            owned.emplace_back(key, describe(*cue));
    }
    LogBatchRecord(std::move(owned));
}

void BreadcrumbCuesModule::LogBatchRecord(Snapshot record) {
    constexpr std::size_t kept = 4;
    debugCheckerList.push_back(std::move(record));
    if (debugCheckerList.size() > kept)
        debugCheckerList.erase(debugCheckerList.begin());
    cueListMemory = Inventory::getInventory().getCuesOwned();
}

// Keys are built from the cues as they are now: one levelled since its badge was stored gets a new
// key, and an id no longer owned gives none. The stored entries stay as they are.
void BreadcrumbCuesModule::GhostEvaluateBreadCrumbs() {
    std::vector<std::string> keys;
    const Inventory& inventory = Inventory::getInventory();
    for (const auto& [key, id] : forBreadcrumbsDic) {
        for (const InventoryCuePtr& cue : inventory.getCuesOwned()) {
            if (cue->getCueID() == id)
                keys.push_back(badgeKey(*cue));
        }
    }
    // The first case of the run compares against this, and tells the cues owned now from those it brings.
    UpdateBlueItems();
    if (!forBreadcrumbsDic.empty())
        ShowBreadcrumbsOnNavigationButton(keys);
}

void BreadcrumbCuesModule::EvaluateBreadCrumbs(bool /*showNavigationBreadcrumbs*/) {
    std::vector<std::int64_t> ids;
    const Inventory& inventory = Inventory::getInventory();
    for (const auto& [key, id] : forBreadcrumbsDic) {
        ids.push_back(id);
        for (const InventoryCuePtr& cue : inventory.getCuesOwned()) {
            if (cue->getCueID() == id)
                ids.push_back(id);
        }
    }
    forBreadcrumbsDic.clear();
    writeBadges();
    if (ids.empty())
        return;
    if (const auto model = cueListModel())
        model->UpdateBreadcrumbs(ids);
}

void BreadcrumbCuesModule::ShowBreadcrumbsOnNavigationButton(const std::vector<std::string>& keys) {
    if (!m_cueNavigationBtn)
        return;
    // Two keys become "5_3_10,7_1_4"; when that text is among the seen groups, the button is
    // cleared instead of raised.
    const std::string joined = fmt::format("{}", fmt::join(keys, ","));
    if (std::ranges::count(groupNotice, joined) > 0) {
        m_cueNavigationBtn->ClearNotificationBreadcrumb();
        return;
    }
    for (const std::string& key : keys)
        m_cueNavigationBtn->AddCaseToBeSeen(key, "");
}

void BreadcrumbCuesModule::ClearGroupNotification(const std::string& key) {
    if (!key.empty() && std::ranges::count(groupNotice, key) == 0)
        groupNotice.push_back(key);
    writeGroups();
}

void BreadcrumbCuesModule::restore() {
    if (const std::string groups = Preferences::getString(groupStoreKey); !groups.empty()) {
        for (const std::string_view item : split(groups, ',')) {
            // A stored list that was cut or edited can hold empty items.
            if (item.empty())
                continue;
            const std::string key(split(item, ':').front());
            if (std::ranges::count(groupNotice, key) == 0)
                groupNotice.push_back(key);
        }
        writeGroups();
    }
    if (const std::string badges = Preferences::getString(storeKey); !badges.empty()) {
        for (const std::string_view item : split(badges, ',')) {
            const auto parts = split(item, ':');
            // An item without a colon or with an unreadable id is skipped. The id is tested first
            // below, which keeps parts[0] from being read when an empty item gave no pieces.
            const std::optional<std::int64_t> id = parts.size() > 1 ? parseId(parts[1]) : std::nullopt;
            if (id && findKey(forBreadcrumbsDic, parts[0]) == forBreadcrumbsDic.end())
                forBreadcrumbsDic.emplace_back(std::string(parts[0]), *id);
        }
        writeBadges();
    }
}

// An item looks like "5_3_10:5". With no badges an empty text is saved, which restore takes as
// nothing stored.
void BreadcrumbCuesModule::writeBadges() const {
    std::vector<std::string> items;
    for (const auto& [key, id] : forBreadcrumbsDic)
        items.push_back(fmt::format("{}:{}", key, id));
    Preferences::setString(storeKey, fmt::format("{}", fmt::join(items, ",")));
    Preferences::save();
}

void BreadcrumbCuesModule::writeGroups() const {
    std::vector<std::string> items;
    for (const std::string& key : groupNotice)
        items.push_back(fmt::format("{}:1", key));
    Preferences::setString(groupStoreKey, fmt::format("{}", fmt::join(items, ",")));
    Preferences::save();
}

std::string BreadcrumbCuesModule::GetCardName(std::int64_t cardId) {
    static const std::map<std::int64_t, std::string_view> names = {
        {1, "Murrowin_Viper_Cue_Common"},
        {2, "Murrowin_Dart_Frog_Cue_Uncommon"},
        {3, "Murrowin_Black_Widow_Cue_Rare"},
        {4, "Murrowin_Box_Jellyfish_Cue_Epic"},
        {5, "Murrowin_Red_Scorpion_Cue_Epic"},
        {6, "Murrowin_Blue_Ring_Octopus_Cue_Legendary"},
        {7, "Murrowin_King_Cobra_Cue_Legendary"},
        {101, "Warrior_Ninja_Cue_Common"},
        {102, ""},
        {103, "Warrior_Pirate_Cue_Rare"},
        {104, "Warrior_Spartan_Cue_Epic"},
        {105, "Warrior_Samurai_Cue_Legendary"},
        {106, "Warrior_Knight_Lance_Cue_Uncommon"},
        {201, "Magic_Magician_Cue_Common"},
        {202, "Magic_Spellcaster_Cue_Uncommon"},
        {203, "Magic_Druid_Cue_Rare"},
        {204, "Magic_Mystic_Cue_Rare"},
        {205, "Magic_Wizard_Cue_Uncommon"},
        {301, "Default_Cue"},
    };
    const auto found = names.find(cardId);
    if (found == names.end() || found->second.empty())
        return {};
    // Without this case "Default_Cue" would come out as "Cue", its second piece.
    if (found->second == "Default_Cue")
        return "Default";
    const std::vector<std::string_view> parts = split(found->second, '_');
    const auto cue = std::ranges::find(parts, std::string_view("Cue"));
    const auto index = static_cast<std::size_t>(cue - parts.begin());
    // "Murrowin_Black_Widow_Cue_Rare" has "Cue" at index 3 and gives pieces 1 and 2, "Black
    // Widow"; "Murrowin_Viper_Cue_Common" has it at index 2 and gives "Viper".
    if (cue == parts.end() || index <= 2)
        return parts.size() > 1 ? std::string(parts[1]) : std::string();
    return fmt::format("{}", fmt::join(parts.begin() + 1, parts.begin() + static_cast<std::ptrdiff_t>(index), " "));
}

} // namespace quorvel
