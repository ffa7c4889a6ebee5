#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/model/signals/Navigation.h"

namespace quorvel {

class AnimationMediator;
class NavigationButton;

/// A row of category buttons above a list, which its subclasses fill.
class ButtonsAndListPanelViewBase : public Component {
public:
    virtual void OnInitialized() {}
    virtual Task Show();
    virtual void Hide() {}
    virtual void DisableNonExistentCategories() {}
    virtual void PopulateList() { EmptyContainer(); }
    virtual void EmptyContainer() {}
    virtual void OnClicked(NavigationButtonId /*id*/) {}
    virtual void Select(NavigationButtonId id);

    NavigationButtonId selectedNavigationId = NavigationButtonId::None;

protected:
    void bind(Binder& scene) override;
    void onStart() override;
    void onDestroy() override;

    Ref<SceneObject> m_container;
    std::vector<Ref<NavigationButton>> buttons;
    std::vector<Template> templateList;
    /// The animation of each button, index for index.
    std::vector<Ref<AnimationMediator>> animContents;
};

} // namespace quorvel
