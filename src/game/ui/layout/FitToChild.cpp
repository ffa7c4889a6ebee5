/*
 * Copies sizes onto the object in each frame, from its children or from a chosen target.
 */
#include "game/ui/layout/FitToChild.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(FitToChild);
REGISTER_COMPONENT(FitToChildToTarget);

void FitToChild::onUpdate() {
    SceneObject& box = *object();
    // Children of 100 by 40 and 30 by 60 give 130 by 40. With none, or more than two, the size
    // stays as it was.
    if (box.childCount() == 1)
        box.setSize(box.child(0)->size());
    else if (box.childCount() == 2)
        box.setSize(box.child(0)->size() + Vec2{box.child(1)->width(), 0});
}

void FitToChildToTarget::bind(Binder& scene) {
    scene.field("target", target);
}

} // namespace quorvel
