#pragma once

#include "engine/scene/Component.h"
#include "game/ui/tweens/TweenClock.h"

#include <optional>

namespace quorvel {

/// Moves several objects at once in straight lines, in world space.
class TweenHelper : public Component {
public:
    void StartTween(const Ref<SceneObject>& objectToMove, Vec2 endPos, float duration);
    /// Towards wherever the target is in each frame.
    void StartTween(const Ref<SceneObject>& objectToMove, const Ref<SceneObject>& dynamicTarget, float duration);

    /// Stops every tween where it is, without their events.
    void Cancel() { activeTweens.clear(); }

    Event<Ref<SceneObject>> TweenDone;
    Event<> AllTweensComplete;

protected:
    void onUpdate() override;

private:
    struct TweenData {
        Ref<SceneObject> ObjectToMove;
        Vec2 StartPosition;
        std::optional<Vec2> EndPosition;
        Ref<SceneObject> DynamicTarget;
        TweenClock Time;

        void advance();
    };

    std::vector<TweenData> activeTweens;
};

} // namespace quorvel
