#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "game/model/signals/Navigation.h"

namespace tindral {
class Text;
}

namespace quorvel {

/// A menu or tab button that reports its navigation id, with a badge that counts unseen items.
///
/// Its QML fields are `navigationId`, `navigationGroup`, `breadCrumbsGroup` and `breadCrumbsTextDynamic`.
class NavigationButton : public Component {
public:
    void OnClick();

    /// An item counts once. A key that is not empty names the group that a click on the cues button marks as seen.
    void AddCaseToBeSeen(const std::string& item, const std::string& keyString = {});
    void ClearLootCase(const std::string& id);
    void ClearNotificationBreadcrumb();
    void ShowBreadCrumbs(bool shown) { setActiveIfPresent(BreadCrumbsGroup, shown); }
    void SetIncrementUnseenCase(int count);
    /// Shows a number that no pending item stands behind: the tutorial's hint.
    void AddBreadcrumbForFTUEOnly(int count);

    NavigationButtonId NavigationId = NavigationButtonId::None;
    NavigationGroups NavigationGroup = NavigationGroups::None;
    Ref<SceneObject> BreadCrumbsGroup;
    Ref<Text> BreadCrumbsTextDynamic;
    /// Clicks count only while both of these are set.
    bool IsActive = true;
    bool IsEnabled = true;
    bool IsSelected = false;
    std::vector<std::string> pendingCaseToBeSeen;
    Event<NavigationButtonId> Clicked;

    /// The cues button was clicked; the argument is its group key.
    static inline Event<std::string> CueGroupSeen;

protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    void showPendingCount();

    std::string m_currentKeyString;
};

} // namespace quorvel
