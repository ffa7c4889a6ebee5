/*
 * Badges the button under one fixed key when the remaining time is exactly zero, and clears that
 * badge for any other value; without a button, a due case leaves HasFreeCase unchanged.
 */
#include "game/home/badges/BreadcrumbFreecaseModule.h"

namespace quorvel {

void BreadcrumbFreecaseModule::OnFreeLootCase(TimeSpan timeSpan) {
    constexpr auto entry = "freeCase";
    if (timeSpan != TimeSpan::zero()) {
        OnClearFreeLootCase(entry);
    } else if (navigationButton) {
        HasFreeCase = true;
        navigationButton->AddCaseToBeSeen(entry);
    }
}

void BreadcrumbFreecaseModule::OnClearFreeLootCase(const std::string& id) {
    HasFreeCase = false;
    if (navigationButton)
        navigationButton->ClearLootCase(id);
}

} // namespace quorvel
