#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

class MiniVisualPoolBall;

/// What the rails have in common: small balls that take a row of places in order.
class BallRail : public Component {
public:
    /// The numbers of the balls shown.
    const std::vector<int>& baggedBalls() const { return m_baggedBalls; }

protected:
    void bind(Binder& scene) override;

    /// Each of these adds nothing when all places are taken.
    void placeBall(int ballValue);
    void rollBallIn(int ballValue, Vec2 entrance, float speed);
    void clearBalls();

    Ref<SceneObject> spawnPoint(int index) const { return m_spawnPoints->child(index); }
    int placeCount() const { return m_spawnPoints->childCount(); }

private:
    /// Empty when there is no room.
    Ref<MiniVisualPoolBall> addBall(int ballValue);
    Ref<SceneObject> lastTakenPlace() const { return spawnPoint(static_cast<int>(m_baggedBalls.size()) - 1); }

    /// Two objects over the same rectangle: the parent of the places, and that of the balls.
    Ref<SceneObject> m_spawnPoints;
    Ref<SceneObject> m_ballContainer;
    /// A ball's diameter as a share of its place's width.
    float m_ballShare = 1;

    std::vector<int> m_baggedBalls;
};

} // namespace quorvel
