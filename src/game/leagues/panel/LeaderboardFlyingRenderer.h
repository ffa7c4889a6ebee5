// The copy of the player's row that flies from its old place in the leaderboard to its new one.
#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Animator;
}

namespace quorvel {

class PositionTweener;

/// "intro" lifts the row and calls `StartMove`; "done" sets it down again.
class LeaderboardFlyingRenderer : public Component {
public:
    /// Fires "intro" for a flight of that many seconds.
    void StartExpand(float offsetTime);
    /// Puts the row there at once; the next flight starts there.
    void CapToPosition(Vec2 position);
    bool IsFlying() const { return m_flight.isRunning(); }
    /// Stops a flight where it is, without its end events.
    void Cancel();

    Vec2 EndPosition;
    Event<> StartedToMove;
    Event<> MoveFinished;

protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    void StartMove();
    void onAnimationDone() {}
    Task Fly();
    void OnTweenDone();

    Ref<Animator> m_animator;
    Ref<PositionTweener> m_outsideFlyer;
    bool m_isFirstPass = true;
    Vec2 m_flyingRendererLastPos;
    float offsetTime = 0;
    Task m_flight;
};

} // namespace quorvel
