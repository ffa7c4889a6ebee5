#pragma once

#include "game/model/tools/DateTime.h"
#include "game/ui/buttons/NavigationButton.h"

namespace quorvel {

/// The badge on the Shop button while the free cue case waits to be claimed.
class BreadcrumbFreecaseModule : public Tracked {
public:
    /// Takes the time that is left until the case is due.
    void OnFreeLootCase(TimeSpan timeSpan);
    void OnClearFreeLootCase(const std::string& id);

    Ref<NavigationButton> navigationButton;
    bool HasFreeCase = false;
};

} // namespace quorvel
