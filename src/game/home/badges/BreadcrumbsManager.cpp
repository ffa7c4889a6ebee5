/*
 * Finds the navigation buttons by id and shares them out among the badge modules, passing null
 * where the list has no match. The first button with an id wins, and the list must not contain
 * null entries.
 */
#include "game/home/badges/BreadcrumbsManager.h"

#include "base/Instances.h"

#include <algorithm>

namespace quorvel {

BreadcrumbsManager& BreadcrumbsManager::Instance() {
    return instanceOf<BreadcrumbsManager>();
}

void BreadcrumbsManager::InitializeModules(const std::vector<Ref<NavigationButton>>& navigationButtons) {
    const auto buttonFor = [&](NavigationButtonId id) {
        const auto found =
            std::ranges::find_if(navigationButtons, [id](const auto& button) { return button->NavigationId == id; });
        return found == navigationButtons.end() ? nullptr : *found;
    };
    cuesModule.Initialize(buttonFor(NavigationButtonId::Cues));
    feecaseModule.navigationButton = buttonFor(NavigationButtonId::Shop);
    // This just assigns the button; the location module's own Initialize is not called here.
    locationModule.navigationButton = buttonFor(NavigationButtonId::Home);
}

} // namespace quorvel
