#pragma once

#include "game/ui/scroll/ScrollMover.h"

namespace quorvel {

/// Brings a row of a list into view. The content has its pivot at the top.
class ScrollToPosition : public ScrollMover {
public:
    // Points are canvas units from the content's lower left corner.
    void ScrollToTargetX(Vec2 point);
    void ScrollToTargetY(Vec2 point);
    float GetFinalNormalizedPositionY(Vec2 point) const { return shareOfRange(Axis::Vertical, point.y); }
    /// Centres the point horizontally, after a short wait.
    void ScrollToTarget(Vec2 point) { startRoutine(centerOn(point.x)); }

    /// Puts the child a fifth of the way down the viewport.
    void ScrollToChildNoAnimation(const Ref<SceneObject>& child);
    /// The same over time; afterwards the player cannot scroll.
    void AnimateScrollToChild(const Ref<SceneObject>& child, Action<> onComplete = {});

    /// To the top, to the bottom or with the child in the middle: the first that is true, or else the top.
    void AnimateScrollToChildWithOptions(const Ref<SceneObject>& child, bool scrollToTop, bool scrollToBottom,
                                         bool scrollToMiddle, Action<> onComplete = {});
    void AnimateScrollRoutineWithOptionsNoAnim(const Ref<SceneObject>& child, bool scrollToTop, bool scrollToBottom,
                                               bool scrollToMiddle, const Action<>& onComplete = {});

private:
    float positionNearTop(const SceneObject& child) const;
    float positionByOptions(const Ref<SceneObject>& child, bool top, bool bottom, bool middle) const;
    Routine centerOn(float x);
    Routine scrollVertically(float target, bool lockAfterwards, Action<> onComplete);
};

} // namespace quorvel
