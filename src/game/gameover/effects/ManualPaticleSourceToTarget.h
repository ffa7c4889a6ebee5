#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace quorvel {

class ParticleTravel;

/// Coins that fly one after another on an arc from a source to the winner's or the loser's side, or back.
class ManualPaticleSourceToTarget : public Component {
public:
    /// Builds the pool once.
    void Initialize();
    /// `duration` in seconds; each coin starts `delay` milliseconds later than the gap before it.
    void Show(bool didWin, float duration, int delay, bool reverse);
    /// Stops and hides every coin; a flight then needs a new `Show`.
    void Reset();
    int PoolSize() const { return static_cast<int>(particles.size()); }

    /// The last coin of the pool has arrived.
    Event<> AnimationDone;
    /// One coin has arrived; the flag is the flight's `didWin`.
    Event<bool> AnimationSngleUnitDone;

protected:
    void bind(Binder& scene) override;
    void onStart() override { Initialize(); }

private:
    Task launch(int delay);
    void OnDoneAnimation(ParticleTravel* particle);

    Template m_particle;
    int m_particleCount = 10;
    Ref<SceneObject> m_source;
    Ref<SceneObject> m_targetPlayer;
    Ref<SceneObject> m_targetOpponent;
    std::vector<Ref<ParticleTravel>> particles;
    bool m_didInitialized = false;
    Vec2 m_currentTargetLocation;
    Vec2 m_mainDirection;
    Vec2 m_sourceLocation;
    bool m_playerWin = false;
    bool m_isReversed = false;
    Task m_launch;
};

} // namespace quorvel
