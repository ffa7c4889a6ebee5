#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace quorvel {

/// Moves its own object in a straight line, in world space, to a point or after a moving target.
class PositionTweener : public Component {
public:
    /// Towards `targetTransform`.
    void StartTween() { begin(std::nullopt, false); }
    /// With `hasUpdate` every frame raises `UpdateTween`.
    void StartTween(Vec2 endPos, bool hasUpdate = false) { begin(endPos, hasUpdate); }
    /// A running tween overrides this in its next frame.
    void CapToPosition(Vec2 position) { object()->setWorldPosition(position); }
    /// The world distance of the last frame's step.
    float GetMovementValue() const { return m_movementValue; }

    Ref<SceneObject> targetTransform;
    float duration = 2;
    Event<Ref<SceneObject>> TweenDone;
    Event<Ref<PositionTweener>> UpdateTween;

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    void begin(std::optional<Vec2> end, bool hasUpdate);

    Vec2 startPosition;
    std::optional<Vec2> endPosition;
    float elapsedTime = 0;
    bool isTweening = false;
    bool m_hasUpdate = false;
    float m_movementValue = 0;
};

} // namespace quorvel
