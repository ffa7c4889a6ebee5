/*
 * Watches a drag and passes it to a scroll view when its vertical travel reaches the threshold.
 */
#include "game/ui/scroll/DragHelper.h"

#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"

namespace quorvel {

REGISTER_COMPONENT(DragHelper);

void DragHelper::bind(Binder& scene) {
    scene.field("dragThreshold", m_handOverDistance);
    scene.optional("scrollRect", scrollRect);
}

void DragHelper::onDrag(const PointerEvent& event) {
    // Measured from the press, not from the last event, so moving back reduces it. At a threshold
    // of 100, a travel of exactly 100 hands over.
    const Vec2 travel = event.screenPosition - event.pressPosition;
    dragDistance = std::abs(travel.x);
    if (!scrollRect || std::abs(travel.y) < m_handOverDistance)
        return;
    Input::select(scrollRect->object());
    Input::handDragTo(scrollRect->object());
}

} // namespace quorvel
