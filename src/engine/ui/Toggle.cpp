/*
 * Switches a toggle and, when one goes on below a group, turns off the other toggles of that
 * group.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Binder.h"

namespace tindral {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::setOn(bool on) {
    if (on == isOn())
        return;
    setOnSilently(on);
    if (const auto group = object()->componentInParents<ToggleGroup>(); group && on)
        for (const auto& other : group->object()->componentsInChildren<Toggle>(Search::All))
            if (other.get() != this)
                other->setOn(false);
    object()->invoke("toggled");
    changed(on);
}

void Toggle::onClick(const PointerEvent& /*event*/) {
    if (!isInteractable())
        return;
    playFeedback();
    // In a group the wanted state is on, so a click on a toggle already on changes nothing.
    setOn(!isOn() || object()->componentInParents<ToggleGroup>());
}

} // namespace tindral
