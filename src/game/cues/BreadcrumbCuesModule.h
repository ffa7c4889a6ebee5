#pragma once

#include "game/model/signals/Navigation.h"
#include "game/ui/buttons/NavigationButton.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quorvel {

class InventoryCue;

/// The badge on the Cues button, which counts the cues that a cue case has made ready to level up, and keeps them
/// across runs until the Cues tab has shown them on their cards.
class BreadcrumbCuesModule : public Tracked {
public:
    /// What the module remembers of one cue at a snapshot.
    struct BreadcrumbsData {
        int Id = 0;
        /// Short of the cards that its next level needs, and not at its highest level.
        bool IsBlue = false;
        std::string DisplayName;
        int CueCards = 0;
        int CueCardsNeeded = 0;
        int Level = 0;
        std::string Key;
    };
    /// Cue id in decimal to what it was, in the order of entry.
    using Snapshot = std::vector<std::pair<std::string, BreadcrumbsData>>;

    static constexpr const char* storeKey = "BREADCRUMB_CUES";
    static constexpr const char* groupStoreKey = "GROUP_KEYS";

    /// Only the first call works.
    void Initialize(const Ref<NavigationButton>& cuesButton);
    /// Restores both stores again.
    void StartUp();

    /// Entering or leaving the Cues tab clears the badge.
    void AsssesNavigationTransition(NavigationButtonId previous, NavigationButtonId current) const;

    /// The cue ids of the cards that an opened case brought, in reward order.
    void AfterLootboxClaim(const std::vector<std::int64_t>& dataCueIds);
    /// Shows the stored badges again after a login, and takes the run's first snapshot of the owned cues.
    void GhostEvaluateBreadCrumbs();
    /// Hands the stored badges to the Cues tab's list and forgets them.
    void EvaluateBreadCrumbs(bool showNavigationBreadcrumbs);
    void ClearGroupNotification(const std::string& key);
    void ShowBreadcrumbsOnNavigationButton(const std::vector<std::string>& keys);

    /// Appends a snapshot and remembers the cues owned now.
    void LogBatchRecord(Snapshot record);
    /// Cues that were short of cards at the snapshot before the last one, or not in it, and are not at the last.
    std::vector<BreadcrumbsData> GetTransitionedFromBlueTrueToFalse() const;
    void UpdateBlueItems();

    /// The cues of the last claimed case that were not owned at the last snapshot: id in decimal to id.
    const std::map<std::string, std::int64_t>& GetNewCards() const { return newCards; }
    /// A case-opening view labels this cue's card as new.
    bool isNewCard(std::int64_t cueId) const {
        return std::ranges::any_of(newCards, [cueId](const auto& entry) { return entry.second == cueId; });
    }
    /// The short name of a cue, for log lines; empty for an unknown id.
    static std::string GetCardName(std::int64_t cardId);
    /// Id, level and cards needed: the state in which a badge was raised.
    static std::string badgeKey(const InventoryCue& cue);
    static BreadcrumbsData describe(const InventoryCue& cue);

    const std::vector<std::pair<std::string, std::int64_t>>& pendingBadges() const { return forBreadcrumbsDic; }

private:
    void restore();
    void writeBadges() const;
    void writeGroups() const;

    Ref<NavigationButton> m_cueNavigationBtn;
    bool m_initialized = false;
    std::vector<std::string> groupNotice;
    /// Badge key to cue id, in the order of entry.
    std::vector<std::pair<std::string, std::int64_t>> forBreadcrumbsDic;
    std::map<std::string, std::int64_t> newCards;
    std::vector<std::shared_ptr<InventoryCue>> cueListMemory;
    /// Only the last two are read.
    std::vector<Snapshot> debugCheckerList;
};

} // namespace quorvel
