#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/model/signals/Navigation.h"

namespace quorvel {

class AnimationMediator;
class NavigationButton;

/// A panel of category buttons over a list: the shop tabs and the cue list derive from it.
// PENDING(cues): the base as the cue list needs it; here only what the shop panels use.
class ButtonsAndListPanelViewBase : public Component {
public:
    virtual void OnInitialized() {}
    virtual void Show() {}
    virtual void Hide() {}
    virtual void DisableNonExistentCategories() {}
    virtual void PopulateList() { EmptyContainer(); }
    virtual void EmptyContainer() {}
    virtual void OnClicked(NavigationButtonId /*id*/) {}
    virtual void Select(NavigationButtonId /*id*/) {}

protected:
    void bind(Binder& scene) override;
    /// Hooks every category button to `OnClicked`.
    void onStart() override;
    void onDestroy() override;

    Ref<SceneObject> m_container;
    std::vector<Ref<NavigationButton>> buttons;
    std::vector<Template> templateList;
    Template spacer;
    std::vector<Ref<AnimationMediator>> animContents;
    NavigationButtonId selectedNavigationId = NavigationButtonId::None;
};

} // namespace quorvel
