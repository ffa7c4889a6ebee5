#pragma once

#include "game/ui/buttons/NavigationButton.h"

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
    void ClearGroupNotification(const std::string& /*key*/) {}

private:
    Ref<NavigationButton> m_cueNavigationBtn;
};

} // namespace quorvel
