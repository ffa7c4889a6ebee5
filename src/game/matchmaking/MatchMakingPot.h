#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

namespace quorvel {

class ParticleCollisionDetector;

/// The prize pot of the matchmaking screen, which counts up when the players' coins reach it: both stakes in one go,
/// or with `m_separateGoldPotAnimation` one stake for each player.
class MatchMakingPot : public Component {
public:
    /// Empties the pot for a new search.
    Task begin();
    /// The opponent is known: the coins fly.
    void payIn();
    void ResetParticleSequence();

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onUpdate() override;

private:
    void OnWagerUpdate();
    void OnParticleCollided();
    void UpdatePrizePot(std::int64_t value) const;

    Ref<Animator> m_prizePotControl;
    Ref<Text> prizePotLabel;
    Ref<SceneObject> m_prizePotRotatingGlow;
    Ref<ParticleCollisionDetector> m_particlePlayer;
    Ref<ParticleCollisionDetector> m_particleOpponent;
    bool m_separateGoldPotAnimation = false;

    /// Stakes in the separate pot, counting the one that is filling.
    int m_goldAnimationCount = 0;
    bool m_scoreIsFilling = false;
    float m_elapsedTime = 0;
};

} // namespace quorvel
