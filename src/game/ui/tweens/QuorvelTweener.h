#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// Eases its own object between two local positions.
class QuorvelTweener : public Component {
public:
    /// Replaces a running move, whose callback is dropped.
    void MoveGameObject(Vec2 from, Vec2 to, Action<Ref<SceneObject>> callback = {});
    void StopMoving();

    static float EaseInOut(float t) { return smoothStep(t); }

    /// The share of the way that a second covers.
    float speed = 0.86F;

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    Vec2 startPoint;
    Vec2 endPoint;
    float lerpProgress = 0;
    bool isMoving = false;
    Action<Ref<SceneObject>> TweenCallback;
};

} // namespace quorvel
