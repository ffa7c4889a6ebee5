/*
 * Runs number animations as coroutines that report each value through a callback. The three
 * starting methods hand a routine to the component, and all of them end in the same loop,
 * differing only in the easing function.
 */
#include "game/ui/tweens/AnimateAnyValue.h"

#include "engine/scene/Binder.h"
#include "game/ui/tweens/TweenClock.h"

namespace quorvel {

REGISTER_COMPONENT(AnimateAnyValue);

Task AnimateAnyValue::AnimateValue(float startValue, float endValue, float duration, Action<float> onValueChanged,
                                   Action<> onComplete) {
    return startRoutine(
        AnimateRoutine(startValue, endValue, duration, std::move(onValueChanged), std::move(onComplete)));
}

Task AnimateAnyValue::AnimateEaseIn(float startValue, float endValue, float duration, Action<float> onValueChanged,
                                    Action<> onComplete) {
    return startRoutine(AnimateRoutineWithEase(startValue, endValue, duration, EaseIn, std::move(onValueChanged),
                                               std::move(onComplete)));
}

Task AnimateAnyValue::AnimateEaseOut(float startValue, float endValue, float duration, Action<float> onValueChanged,
                                     Action<> onComplete) {
    return startRoutine(AnimateRoutineWithEase(startValue, endValue, duration, EaseOut, std::move(onValueChanged),
                                               std::move(onComplete)));
}

Routine AnimateAnyValue::AnimateRoutine(float startValue, float endValue, float duration, Action<float> onValueChanged,
                                        Action<> onComplete) {
    // The loop clamps the share before easing it, so clamping again changes nothing and the
    // animation runs evenly.
    return AnimateRoutineWithEase(startValue, endValue, duration, clamp01, std::move(onValueChanged),
                                  std::move(onComplete));
}

// The callbacks are taken by value because the coroutine keeps its parameters across each wait,
// long after the caller's own have gone.
Routine AnimateAnyValue::AnimateRoutineWithEase(float startValue, float endValue, float duration, Ease ease,
                                                Action<float> onValueChanged, Action<> onComplete) {
    for (TweenClock clock{duration}; !clock.isOver();) {
        // Halfway from 0 to 100, EaseIn gives 25 and EaseOut 75. The clamp keeps a long frame from
        // overshooting.
        const float share = ease(clamp01(clock.advance()));
        if (onValueChanged)
            onValueChanged(mix(startValue, endValue, share));
        co_await nextFrame();
    }
    // Delivers the exact end value, whatever share the last frame reached, before completion is
    // reported.
    if (onValueChanged)
        onValueChanged(endValue);
    if (onComplete)
        onComplete();
}

} // namespace quorvel
