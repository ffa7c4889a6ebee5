/*
 * Waits out a positive delay, then has the group animation show or hide; without an animation the
 * task just ends.
 */
#include "game/ui/wallet/TopLineView.h"

#include "engine/scene/Binder.h"
#include "game/ui/animation/AnimationMediator.h"

namespace quorvel {

REGISTER_COMPONENT(TopLineView);

void TopLineView::bind(Binder& scene) {
    scene.field("groupAnimation", groupAnimation);
}

Task TopLineView::slide(bool in, int delayTime) {
    if (delayTime > 0)
        co_await delay(delayTime);
    // Checked after the wait, so it sees the reference as it is by then.
    if (!groupAnimation)
        co_return;
    if (in)
        groupAnimation->Show();
    else
        groupAnimation->Hide();
}

} // namespace quorvel
