/*
 * Moves the arrow a step each frame and tints it by its progress. On arrival the image is hidden;
 * with a positive delay a routine then waits, restores the colour and starts the next run.
 * `isAnimating` gates the updates and goes together with the image's visibility.
 */
#include "game/ui/effects/ArrowBoosterAnimation.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

namespace quorvel {

REGISTER_COMPONENT(ArrowBoosterAnimation);

namespace {
constexpr Color darkened{0.5F, 0.5F, 0.5F, 1};
}

void ArrowBoosterAnimation::bind(Binder& scene) {
    scene.field("arrowTransform", arrowTransform);
    scene.field("arrowImage", arrowImage);
    scene.field("speed", speed);
    scene.field("darkenSpeed", darkenSpeed);
    scene.field("startPosition", startPosition);
    scene.field("endPosition", endPosition);
    scene.field("delayDuration", delayDuration);
}

void ArrowBoosterAnimation::onWake() {
    initialColor = arrowImage->color();
    arrowTransform->setAnchoredPosition(startPosition);
}

void ArrowBoosterAnimation::onUpdate() {
    if (!isAnimating)
        return;
    const Vec2 position = moveTowards(arrowTransform->anchoredPosition(), endPosition, speed * Clock::deltaTime());
    arrowTransform->setAnchoredPosition(position);
    // Blended from `initialColor`, so the tint does not build up. Halfway, with `darkenSpeed` 0.5,
    // the blend is 0.5 * 0.5 = 0.25.
    arrowImage->setColor(
        mix(initialColor, darkened, inverseMix(startPosition.x, endPosition.x, position.x) * darkenSpeed));
    // Arrival is judged by x alone, so the end has to lie to the right.
    if (position.x < endPosition.x)
        return;
    if (delayDuration > 0)
        startRoutine(ResetArrowWithDelay());
    else
        setAnimating(false);
}

Routine ArrowBoosterAnimation::ResetArrowWithDelay() {
    // Stopped before the wait, or `onUpdate` would see an arrival again in each frame of it.
    setAnimating(false);
    co_await delaySeconds(delayDuration);
    ResetArrow();
}

void ArrowBoosterAnimation::ResetArrow() {
    arrowImage->setColor(initialColor);
    rewind();
}

void ArrowBoosterAnimation::rewind() {
    arrowTransform->setAnchoredPosition(startPosition);
    setAnimating(true);
}

void ArrowBoosterAnimation::setAnimating(bool animating) {
    isAnimating = animating;
    arrowImage->setEnabled(animating);
}

} // namespace quorvel
