/*
 * Turns a normalised target into movement spread over frames. A glide reads the position it starts
 * from, takes its share of the time from the clock once a frame and writes the blend through
 * setPosition. That goes through range, which applies the layout first, so content that grows
 * during a glide is measured afresh at the next step.
 */
#include "game/ui/scroll/ScrollMover.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/tweens/TweenClock.h"

namespace quorvel {

void ScrollMover::bind(Binder& scene) {
    scene.optional("scrollRect", scrollRect);
    scene.field("scrollDuration", scrollDuration);
}

Ref<ScrollView> ScrollMover::GetScrollRect() const {
    return scrollRect ? scrollRect : component<ScrollView>();
}

Ref<SceneObject> ScrollMover::GetContent() const {
    return GetScrollRect()->content();
}

// The halves meet at 0.5: an input of 0.25 gives 0.125, and 0.75 gives 0.875.
float ScrollMover::EaseInOutQuad(float t) {
    return t < 0.5F ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

Vec2 ScrollMover::viewportSize() const {
    return GetScrollRect()->viewport()->size();
}

float ScrollMover::range(Axis axis) const {
    LayoutRule::applyAll();
    const Vec2 both = GetScrollRect()->range();
    return axis == Axis::Horizontal ? both.x : both.y;
}

float ScrollMover::shareOfRange(Axis axis, float length) const {
    return inverseMix(0, range(axis), length);
}

float ScrollMover::position(Axis axis) const {
    return axis == Axis::Horizontal ? GetScrollRect()->horizontalPosition() : GetScrollRect()->verticalPosition();
}

void ScrollMover::setPosition(Axis axis, float value) {
    if (range(axis) <= 0)
        return;
    if (axis == Axis::Horizontal)
        GetScrollRect()->setHorizontalPosition(value);
    else
        GetScrollRect()->setVerticalPosition(value);
}

Routine ScrollMover::glide(Axis axis, float target, float duration, Pace pace) {
    const float start = position(axis);
    for (TweenClock clock{duration}; !clock.isOver();) {
        const float share = clock.advance();
        setPosition(axis, mix(start, target, pace == Pace::Eased ? EaseInOutQuad(share) : share));
        co_await nextFrame();
    }
    // Lands exactly on the target, also when the clock is over at once and the loop never runs.
    setPosition(axis, target);
}

} // namespace quorvel
