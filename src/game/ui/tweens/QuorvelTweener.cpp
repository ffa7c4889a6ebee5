/*
 * Each frame adds frame time times speed to a progress that MoveGameObject resets, and places the
 * object by the eased value.
 */
#include "game/ui/tweens/QuorvelTweener.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(QuorvelTweener);

void QuorvelTweener::bind(Binder& scene) {
    scene.field("speed", speed);
}

void QuorvelTweener::MoveGameObject(Vec2 from, Vec2 to, Action<Ref<SceneObject>> callback) {
    object()->setLocalPosition(from);
    startPoint = from;
    endPoint = to;
    TweenCallback = std::move(callback);
    lerpProgress = 0;
    isMoving = true;
}

void QuorvelTweener::StopMoving() {
    TweenCallback = {};
    isMoving = false;
}

void QuorvelTweener::onUpdate() {
    if (!isMoving)
        return;
    // At the default speed of 0.86 a move takes about 1 / 0.86 = 1.16 seconds, whatever the
    // distance.
    lerpProgress = clamp01(lerpProgress + Clock::deltaTime() * speed);
    object()->setLocalPosition(mix(startPoint, endPoint, EaseInOut(lerpProgress)));
    if (lerpProgress < 1)
        return;
    // Cleared before the callback, or a move begun there would be switched off again.
    isMoving = false;
    // Taken first, so that the callback may begin the next move.
    if (const auto callback = std::exchange(TweenCallback, {}))
        callback(object());
}

} // namespace quorvel
