/*
 * A toggle that is switched on is turned into a `ChangeNavigationDisplay` broadcast that carries
 * the `NavigationId` of its wrapper. With `m_forceSelect` set, the start selection runs before the
 * toggles get their listeners.
 */
#include "game/home/menus/ToggleGroupBaseView.h"

#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Toggle.h"
#include "game/model/ApplicationModel.h"
#include "game/ui/buttons/NavigationIdWrapper.h"

namespace quorvel {

REGISTER_COMPONENT(ToggleGroupBaseView);

void ToggleGroupBaseView::bind(Binder& scene) {
    scene.field("m_toggleGroup", m_toggleGroup);
    scene.field("m_forceSelect", m_forceSelect);
    scene.optional("m_toggleForceSelect", m_toggleForceSelect);
}

void ToggleGroupBaseView::onStart() {
    if (m_forceSelect)
        ForceSelectionEvent();
    for (const auto& toggle : m_toggleGroup->componentsInChildren<Toggle>()) {
        toggle->changed.add(this, [toggle](bool isOn) {
            if (isOn)
                Execute(*toggle);
        });
    }
}

void ToggleGroupBaseView::ForceSelectionEvent() {
    for (const auto& toggle : m_toggleGroup->componentsInChildren<Toggle>())
        toggle->setOn(false);
    // The silent switch does not report a change, so `Execute` below announces the selection. It
    // is announced once, even when the listeners are already attached.
    m_toggleForceSelect->setOnSilently(true);
    Input::select(m_toggleForceSelect->object());
    Execute(*m_toggleForceSelect);
}

void ToggleGroupBaseView::Execute(const Toggle& toggle) {
    broadcast(LocalEvents::ChangeNavigationDisplay, toggle.component<NavigationIdWrapper>()->NavigationId);
}

} // namespace quorvel
