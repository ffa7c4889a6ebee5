#pragma once

#include "game/cues/BreadcrumbCuesModule.h"
#include "game/home/badges/BreadcrumbFreecaseModule.h"
#include "game/home/badges/BreadcrumbLocationsModule.h"

namespace quorvel {

/// Owns the modules behind the counters on the navigation bar's buttons.
class BreadcrumbsManager {
public:
    static BreadcrumbsManager& Instance();

    /// Hands each module its button, which may be missing.
    void InitializeModules(const std::vector<Ref<NavigationButton>>& navigationButtons);

    BreadcrumbCuesModule cuesModule;
    BreadcrumbFreecaseModule feecaseModule;
    BreadcrumbLocationsModule locationModule;
};

} // namespace quorvel
