/*
 * Moves its object evenly from where it stood at begin to a fixed point or a target object, then
 * announces the end.
 */
#include "game/ui/tweens/PositionTweener.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(PositionTweener);

void PositionTweener::bind(Binder& scene) {
    scene.optional("targetTransform", targetTransform);
    scene.field("duration", duration);
}

void PositionTweener::begin(std::optional<Vec2> end, bool hasUpdate) {
    startPosition = object()->worldPosition();
    endPosition = end;
    m_hasUpdate = hasUpdate;
    elapsedTime = m_movementValue = 0;
    isTweening = true;
}

void PositionTweener::onUpdate() {
    if (!isTweening)
        return;
    const Vec2 before = object()->worldPosition();
    elapsedTime += Clock::deltaTime();
    if (endPosition || targetTransform) {
        // The target's position is read anew on each update, so a moving target is followed.
        const Vec2 end = endPosition ? *endPosition : targetTransform->worldPosition();
        object()->setWorldPosition(mix(startPosition, end, duration > 0 ? elapsedTime / duration : 1));
    }
    m_movementValue = distance(before, object()->worldPosition());
    if (m_hasUpdate)
        UpdateTween(this);
    if (elapsedTime >= duration) {
        // Cleared before the event, so that a listener can begin the next tween without having it
        // switched off here.
        isTweening = false;
        TweenDone(object());
    }
}

} // namespace quorvel
