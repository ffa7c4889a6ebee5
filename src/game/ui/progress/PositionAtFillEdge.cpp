/*
 * Moves an object to the edge of an image's fill on each update, once both are bound.
 */
#include "game/ui/progress/PositionAtFillEdge.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

namespace quorvel {

REGISTER_COMPONENT(PositionAtFillEdge);

void PositionAtFillEdge::bind(Binder& scene) {
    scene.optional("fillImage", fillImage);
    scene.optional("objectToMove", objectToMove);
}

void PositionAtFillEdge::onUpdate() {
    if (!fillImage || !objectToMove)
        return;
    const SceneObject& bar = *fillImage->object();
    // With bounds from -100, a width of 200 and a fill of 0.25 the edge is at -50 in the bar's
    // space. Adding the bar's position turns that into the parent's space.
    const float edge = bar.localBounds().min.x + fillImage->fillAmount() * bar.width();
    objectToMove->setLocalPosition(bar.localPosition() + Vec2{edge, 0});
}

} // namespace quorvel
