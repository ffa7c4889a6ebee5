/*
 * Mirrors the pointer's state into the `pressed` and `hovered` properties of the QML item.
 */
#include "engine/ui/Control.h"

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Binder.h"
#include "engine/ui/OpacityGroup.h"

namespace tindral {

void Control::bind(Binder& /*scene*/) {
    AudioClip mustExist;
    readField(object()->get("sound"), mustExist);
}

bool Control::isInteractable() const {
    // The walk starts at the control's own object, and one forbidding group is enough, whatever
    // the nearer ones allow.
    for (auto above = object(); above; above = above->parent())
        if (const auto group = above->component<OpacityGroup>(); group && !group->interactable)
            return false;
    return object()->get("interactable").flag();
}

void Control::onPointerDown(const PointerEvent& /*event*/) {
    object()->set("pressed", isInteractable());
}

void Control::onPointerUp(const PointerEvent& /*event*/) {
    object()->set("pressed", false);
}

void Control::onHover(bool inside) {
    object()->set("hovered", inside && isInteractable());
}

void Control::onDisable() {
    // Otherwise a control disabled while held could still look pressed when it is enabled again.
    object()->set("pressed", false);
    object()->set("hovered", false);
}

void Control::playFeedback() const {
    if (const SceneValue sound = object()->get("sound"); !sound.text().empty())
        playSound(sound.text());
}

} // namespace tindral
