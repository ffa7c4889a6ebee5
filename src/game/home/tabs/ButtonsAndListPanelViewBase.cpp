/*
 * Connects a panel's category buttons to the virtual OnClicked, so a derived panel receives clicks
 * by overriding it. onStart also collects each button's AnimationMediator, in button order, and
 * onDestroy takes the handlers off the buttons that still exist.
 */
#include "game/home/tabs/ButtonsAndListPanelViewBase.h"

#include "engine/scene/Binder.h"
#include "game/ui/animation/AnimationMediator.h"
#include "game/ui/buttons/NavigationButton.h"

namespace quorvel {

void ButtonsAndListPanelViewBase::bind(Binder& scene) {
    scene.field("m_container", m_container);
    scene.field("buttons", buttons);
    scene.field("templateList", templateList);
    scene.field("spacer", spacer);
}

void ButtonsAndListPanelViewBase::onStart() {
    for (const auto& button : buttons) {
        animContents.push_back(button->object()->component<AnimationMediator>());
        button->Clicked.add(this, &ButtonsAndListPanelViewBase::OnClicked);
    }
}

void ButtonsAndListPanelViewBase::onDestroy() {
    for (const auto& button : buttons) {
        if (button)
            button->Clicked.removeAll(this);
    }
}

} // namespace quorvel
