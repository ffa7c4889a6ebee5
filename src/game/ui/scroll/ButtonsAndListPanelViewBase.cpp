/*
 * Connects a row of buttons to virtual hooks: a click reaches OnClicked, which does nothing here
 * until a subclass overrides it. Select marks the button with the given id.
 */
#include "game/ui/scroll/ButtonsAndListPanelViewBase.h"

#include "engine/scene/Binder.h"
#include "game/ui/animation/AnimationMediator.h"
#include "game/ui/buttons/NavigationButton.h"

namespace quorvel {

void ButtonsAndListPanelViewBase::bind(Binder& scene) {
    scene.field("m_container", m_container);
    scene.optional("buttons", buttons);
    scene.field("templateList", templateList);
}

void ButtonsAndListPanelViewBase::onStart() {
    for (const Ref<NavigationButton>& button : buttons) {
        // One entry is pushed per button, whatever the lookup gives, to keep the two lists in
        // step.
        animContents.push_back(button->component<AnimationMediator>());
        button->Clicked.add(this, [this](NavigationButtonId id) { OnClicked(id); });
    }
}

void ButtonsAndListPanelViewBase::onDestroy() {
    for (const Ref<NavigationButton>& button : buttons) {
        // A button may already be gone when the panel is destroyed.
        if (button)
            button->Clicked.removeAll(this);
    }
}

Task ButtonsAndListPanelViewBase::Show() {
    co_return;
}

void ButtonsAndListPanelViewBase::Select(NavigationButtonId id) {
    for (const Ref<NavigationButton>& button : buttons) {
        // Inactive buttons keep the selection state they had. The member selectedNavigationId is
        // not changed here.
        if (button->IsActive)
            button->IsSelected = button->NavigationId == id;
    }
}

} // namespace quorvel
