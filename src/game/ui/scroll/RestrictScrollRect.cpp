/*
 * Checks the content's anchored x once a frame and puts the content back at the origin when x has
 * risen above zero.
 */
#include "game/ui/scroll/RestrictScrollRect.h"

#include "base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"

namespace quorvel {

REGISTER_COMPONENT(RestrictScrollRect);

void RestrictScrollRect::bind(Binder& scene) {
    scene.optional("scrollRect", scrollRect);
    scene.handler("OnBeginDrag", &RestrictScrollRect::OnBeginDrag);
    scene.handler("OnEndDrag", &RestrictScrollRect::OnEndDrag);
}

void RestrictScrollRect::onStart() {
    if (scrollRect)
        CalculateScrollBounds();
    else
        Log::error("The scroll view and its content are not assigned.");
}

void RestrictScrollRect::CalculateScrollBounds() {
    minPosition = {};
    maxPosition = scrollRect->range();
}

void RestrictScrollRect::onUpdate() {
    // An x of 12 is reset to 0, while -300, content scrolled along, is left as it is. The reset
    // writes the whole vector, so y becomes 0 too.
    if (scrollRect && scrollRect->content()->anchoredPosition().x > minPosition.x)
        scrollRect->content()->setAnchoredPosition(minPosition);
}

} // namespace quorvel
