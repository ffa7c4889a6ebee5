/*
 * Polls the selection in each frame and remembers the last toggle selected within its own group.
 */
#include "game/ui/buttons/PreventDeselection.h"

#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Toggle.h"

namespace quorvel {

REGISTER_COMPONENT(PreventDeselection);

void PreventDeselection::bind(Binder& scene) {
    scene.optional("currentGroup", currentGroup);
}

void PreventDeselection::onUpdate() {
    const Ref<SceneObject> selected = Input::selected();
    // Selecting nothing, or something that is no toggle, is left alone.
    if (!currentGroup || !selected || selected == sel || !selected->component<Toggle>())
        return;
    if (selected->componentInParents<ToggleGroup>() == currentGroup)
        sel = selected;
    else if (sel)
        Input::select(sel);
}

} // namespace quorvel
