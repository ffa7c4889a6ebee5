#pragma once

#include "game/ui/buttons/NavigationButton.h"

#include <algorithm>
#include <map>

namespace quorvel {

/// The badge on the Cues button, which counts the cues that have become ready to level up.
// PENDING(cues): finding, storing and restoring those cues. Until then the badge never shows.
class BreadcrumbCuesModule : public Tracked {
public:
    void Initialize(const Ref<NavigationButton>& cuesButton) {
        m_cueNavigationBtn = cuesButton;
        NavigationButton::CueGroupSeen.addUnique(this, &BreadcrumbCuesModule::ClearGroupNotification);
    }

    /// Entering or leaving the Cues tab clears the badge.
    void AsssesNavigationTransition(NavigationButtonId previous, NavigationButtonId current) const {
        if (m_cueNavigationBtn && (previous == NavigationButtonId::Cues) != (current == NavigationButtonId::Cues))
            m_cueNavigationBtn->ClearNotificationBreadcrumb();
    }

    void GhostEvaluateBreadCrumbs() {}
    /// After a case: recounts which of the cues that it held are new to the player.
    // PENDING(cues): remembering the new cues in `newCards`; until then no card counts as new.
    void AfterLootboxClaim(const std::vector<std::int64_t>& /*cueIds*/) {}
    /// The cues that are new to the player, by key.
    bool isNewCard(std::int64_t cueId) const {
        return std::ranges::any_of(newCards, [cueId](const auto& entry) { return entry.second == cueId; });
    }

    std::map<std::string, std::int64_t> newCards;
    void ClearGroupNotification(const std::string& /*key*/) {}

private:
    Ref<NavigationButton> m_cueNavigationBtn;
};

} // namespace quorvel
