/*
 * Keeps the badge in step with the list of pending items: adding or clearing one redraws number
 * and visibility together. Clicks report the navigation id, and on the cues button they also
 * announce the stored group key and empty the list.
 */
#include "game/ui/buttons/NavigationButton.h"

#include "base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace quorvel {

REGISTER_COMPONENT(NavigationButton);

void NavigationButton::bind(Binder& scene) {
    scene.field("navigationId", NavigationId);
    scene.field("navigationGroup", NavigationGroup);
    scene.optional("breadCrumbsGroup", BreadCrumbsGroup);
    scene.optional("breadCrumbsTextDynamic", BreadCrumbsTextDynamic);
    scene.handler("OnClick", &NavigationButton::OnClick);
}

void NavigationButton::onStart() {
    // Items may have been added before the start; their badge must stay.
    if (pendingCaseToBeSeen.empty())
        ShowBreadCrumbs(false);
}

void NavigationButton::OnClick() {
    if (!IsActive || !IsEnabled)
        return;
    Clicked(NavigationId);
    if (NavigationId == NavigationButtonId::Cues) {
        CueGroupSeen(m_currentKeyString);
        ClearNotificationBreadcrumb();
    }
}

void NavigationButton::AddCaseToBeSeen(const std::string& item, const std::string& keyString) {
    // An empty key keeps the earlier one, so a click reports the last key that was given.
    if (!keyString.empty())
        m_currentKeyString = keyString;
    if (std::ranges::count(pendingCaseToBeSeen, item) == 0)
        pendingCaseToBeSeen.push_back(item);
    showPendingCount();
}

void NavigationButton::ClearLootCase(const std::string& id) {
    const auto found = std::ranges::find_if(pendingCaseToBeSeen, [&](const std::string& item) {
        Log::info(fmt::format("FreeLootCase: ClearLootCase: claim: {} id:{} condition:{}", item, id, item == id));
        return item == id;
    });
    // An unknown id leaves the list as it is. One erase is enough, since adding refuses
    // duplicates.
    if (found != pendingCaseToBeSeen.end())
        pendingCaseToBeSeen.erase(found);
    showPendingCount();
}

void NavigationButton::ClearNotificationBreadcrumb() {
    pendingCaseToBeSeen.clear();
    ShowBreadCrumbs(false);
}

void NavigationButton::SetIncrementUnseenCase(int count) {
    if (BreadCrumbsTextDynamic)
        BreadCrumbsTextDynamic->setText(std::to_string(count));
}

void NavigationButton::AddBreadcrumbForFTUEOnly(int count) {
    // The number is not stored: with an empty list, the next `ClearLootCase` hides the hint again.
    SetIncrementUnseenCase(count);
    ShowBreadCrumbs(true);
}

void NavigationButton::showPendingCount() {
    SetIncrementUnseenCase(static_cast<int>(pendingCaseToBeSeen.size()));
    ShowBreadCrumbs(!pendingCaseToBeSeen.empty());
}

} // namespace quorvel
