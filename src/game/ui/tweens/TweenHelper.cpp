/*
 * Keeps a list of running tweens, each with its own clock, and advances them all in onUpdate. A
 * finished one leaves the list before its TweenDone is raised.
 */
#include "game/ui/tweens/TweenHelper.h"

#include "base/Log.h"
#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(TweenHelper);

void TweenHelper::StartTween(const Ref<SceneObject>& objectToMove, Vec2 endPos, float duration) {
    activeTweens.push_back({objectToMove, objectToMove->worldPosition(), endPos, nullptr, {duration}});
}

void TweenHelper::StartTween(const Ref<SceneObject>& objectToMove, const Ref<SceneObject>& dynamicTarget,
                             float duration) {
    activeTweens.push_back({objectToMove, objectToMove->worldPosition(), std::nullopt, dynamicTarget, {duration}});
}

// The clock runs before the check, so an entry without an object or a destination still ends and
// is removed.
void TweenHelper::TweenData::advance() {
    const float share = Time.advance();
    if (ObjectToMove && (EndPosition || DynamicTarget))
        ObjectToMove->setWorldPosition(
            mix(StartPosition, EndPosition ? *EndPosition : DynamicTarget->worldPosition(), share));
}

void TweenHelper::onUpdate() {
    if (activeTweens.empty())
        return;
    // By index and backwards, since a listener may start further tweens.
    for (auto index = std::ssize(activeTweens); index-- > 0;) {
        const auto tween = activeTweens.begin() + index;
        tween->advance();
        if (!tween->Time.isOver())
            continue;
        // Copied out, since the erase destroys the entry.
        const Ref<SceneObject> moved = tween->ObjectToMove;
        activeTweens.erase(tween);
        if (moved)
            TweenDone(moved);
    }
    // A tween begun by a TweenDone listener keeps the list filled and so postpones this event.
    if (activeTweens.empty()) {
        Log::info("Tween done!");
        AllTweensComplete();
    }
}

} // namespace quorvel
