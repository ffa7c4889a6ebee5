/*
 * Gives the binder the two switches; alpha has no field, since the object itself holds it.
 */
#include "engine/ui/OpacityGroup.h"

#include "engine/scene/Binder.h"

namespace tindral {

REGISTER_COMPONENT(OpacityGroup);

void OpacityGroup::bind(Binder& scene) {
    scene.field("interactable", interactable);
    scene.field("blocksPointer", blocksPointer);
}

} // namespace tindral
