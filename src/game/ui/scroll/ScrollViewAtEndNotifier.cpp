/*
 * Converts the view's normalised position to canvas units once a frame, keeps it, and raises an
 * event when it lies within the buffer of an end. CheckEdges works from that kept value.
 */
#include "game/ui/scroll/ScrollViewAtEndNotifier.h"

#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"

namespace quorvel {

REGISTER_COMPONENT(ScrollViewAtEndNotifier);

void ScrollViewAtEndNotifier::bind(Binder& scene) {
    scene.field("scrollRect", scrollRect);
    scene.field("endBuffer", endBuffer);
}

void ScrollViewAtEndNotifier::onUpdate() {
    const float height = scrollRect->content()->height();
    _currentPos = scrollRect->verticalPosition() * height;
    if (height <= scrollRect->viewport()->height() + endBuffer)
        reachedBottom();
    else
        CheckEdges(0);
}

void ScrollViewAtEndNotifier::CheckEdges(float positionAdjustment) {
    // With content 1000 high and a buffer of 50, values above 950 report the top, and 50 or less
    // the bottom.
    const float position = _currentPos - positionAdjustment;
    if (position > scrollRect->content()->height() - endBuffer)
        reachedTop();
    else if (position <= endBuffer)
        reachedBottom();
}

} // namespace quorvel
