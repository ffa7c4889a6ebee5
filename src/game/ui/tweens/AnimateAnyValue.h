#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// Animates numbers through callbacks, any number side by side. Deactivating the object drops them unfinished.
///
/// The first value arrives within the call, and the end value once more just before `onComplete`.
class AnimateAnyValue : public Component {
public:
    using Ease = float (*)(float);

    Task AnimateValue(float startValue, float endValue, float duration, Action<float> onValueChanged,
                      Action<> onComplete = {});
    Task AnimateEaseIn(float startValue, float endValue, float duration, Action<float> onValueChanged,
                       Action<> onComplete = {});
    Task AnimateEaseOut(float startValue, float endValue, float duration, Action<float> onValueChanged,
                        Action<> onComplete = {});

    /// The same animations, for a caller that starts or awaits them itself.
    static Routine AnimateRoutine(float startValue, float endValue, float duration, Action<float> onValueChanged,
                                  Action<> onComplete = {});
    static Routine AnimateRoutineWithEase(float startValue, float endValue, float duration, Ease ease,
                                          Action<float> onValueChanged, Action<> onComplete = {});

    static float EaseIn(float t) { return t * t; }
    static float EaseOut(float t) { return 1 - EaseIn(1 - t); }
};

} // namespace quorvel
