/*
 * Works out a normalised position from a point, a child or a set of flags, then either sets it at
 * once or hands it to a glide. Distances measured down from the content's top are subtracted from
 * 1, because vertical positions count up from the bottom. Targets are fixed when the scroll is
 * requested, except in centerOn, which measures after its wait.
 */
#include "game/ui/scroll/ScrollToPosition.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace quorvel {

REGISTER_COMPONENT(ScrollToPosition);

void ScrollToPosition::ScrollToTargetX(Vec2 point) {
    startRoutine(glide(Axis::Horizontal, shareOfRange(Axis::Horizontal, point.x), scrollDuration, Pace::Eased));
}

void ScrollToPosition::ScrollToTargetY(Vec2 point) {
    startRoutine(glide(Axis::Vertical, GetFinalNormalizedPositionY(point), scrollDuration, Pace::Eased));
}

Routine ScrollToPosition::centerOn(float x) {
    co_await delaySeconds(settleSeconds);
    co_await glide(Axis::Horizontal, shareOfRange(Axis::Horizontal, x - viewportSize().x / 2), scrollDuration);
}

float ScrollToPosition::positionNearTop(const SceneObject& child) const {
    LayoutRule::applyAll();
    // With a viewport 500 high and a child 60 high, this is 100 - 30 = 70. A child anchored at y
    // -400 then needs the content scrolled 330 down, which in a range of 1000 gives the position
    // 0.67.
    const float roomAbove = viewportSize().y / 5 - child.height() / 2;
    return 1 - shareOfRange(Axis::Vertical, -child.anchoredPosition().y - roomAbove);
}

float ScrollToPosition::positionByOptions(const Ref<SceneObject>& child, bool top, bool bottom, bool middle) const {
    // Bottom wins over middle when both are set, and the child is not read unless middle is the
    // choice.
    if (top || !(bottom || middle))
        return 1;
    if (bottom)
        return 0;
    LayoutRule::applyAll();
    // A child at y -900 in a viewport 500 high asks for 900 - 250 = 650 from the top, or 0.35 in a
    // range of 1000.
    return 1 - shareOfRange(Axis::Vertical, -child->localPosition().y - viewportSize().y / 2);
}

void ScrollToPosition::ScrollToChildNoAnimation(const Ref<SceneObject>& child) {
    setPosition(Axis::Vertical, positionNearTop(*child));
}

void ScrollToPosition::AnimateScrollToChild(const Ref<SceneObject>& child, Action<> onComplete) {
    startRoutine(scrollVertically(positionNearTop(*child), true, std::move(onComplete)));
}

void ScrollToPosition::AnimateScrollToChildWithOptions(const Ref<SceneObject>& child, bool scrollToTop,
                                                       bool scrollToBottom, bool scrollToMiddle, Action<> onComplete) {
    const float target = positionByOptions(child, scrollToTop, scrollToBottom, scrollToMiddle);
    startRoutine(scrollVertically(target, false, std::move(onComplete)));
}

void ScrollToPosition::AnimateScrollRoutineWithOptionsNoAnim(const Ref<SceneObject>& child, bool scrollToTop,
                                                             bool scrollToBottom, bool scrollToMiddle,
                                                             const Action<>& onComplete) {
    setPosition(Axis::Vertical, positionByOptions(child, scrollToTop, scrollToBottom, scrollToMiddle));
    if (onComplete)
        onComplete();
}

Routine ScrollToPosition::scrollVertically(float target, bool lockAfterwards, Action<> onComplete) {
    GetScrollRect()->vertical = true;
    co_await glide(Axis::Vertical, target, scrollDuration);
    if (lockAfterwards)
        GetScrollRect()->vertical = false;
    // Runs after the lock, so a callback that turns vertical scrolling on again has the last word.
    if (onComplete)
        onComplete();
}

} // namespace quorvel
