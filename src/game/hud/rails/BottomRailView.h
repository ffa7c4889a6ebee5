#pragma once

#include "game/hud/rails/BallRail.h"

#include <deque>

namespace quorvel {

/// The balls pocketed while the groups are still open. They roll in one after the other.
class BottomRailView : public BallRail {
public:
    void AddBallToRail(int ballValue);
    /// Also forgets the balls that wait.
    void Clear();
    void Show() { setActive(true); }
    void Hide() { setActive(false); }

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    void admitNextBall();

    Ref<SceneObject> spawnTransform;
    /// Canvas units a second, and the seconds between two entries.
    float speed = 250;
    float duration = 0.8F;

    std::deque<int> m_waiting;
    double m_nextEntryTime = 0;
};

} // namespace quorvel
