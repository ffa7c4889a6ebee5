#pragma once

#include "base/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace quorvel {

/// The table's sounds: for each kind of impact, clips in three tiers of force. Volumes run from 0 to 1.
class GameAudioLib : public Component {
public:
    struct Tier {
        std::size_t index;
        float volumeScale;
    };

    GameAudioLib();

    /// For a volume above 0.
    static Tier tierOf(float volume);

    void playCueOnBallSound(float volume) { playImpact(m_acCueOnCueBall, volume); }
    void playBreakFirstBallSound(float volume) { playImpact(m_acBreak, volume); }
    void playBallOnBallSound(float volume) { playImpact(m_acBallOnBall, volume); }
    void playBallOnRailSound(float volume) { playImpact(m_acBallOnRail, volume); }
    void playBallInPocketSound(float volume) { playImpact(m_acBallInPocket, volume); }
    void playRandomRackSound(float volume) { playOneOf(m_acRackSound, volume); }
    void playRandomCueBallRespotSound(float volume) { playOneOf(m_acBallRespot, volume); }

protected:
    void bind(Binder& scene) override;

private:
    using Clips = std::vector<AudioClip>;
    using Tiers = std::vector<Clips>;

    void playImpact(const Tiers& tiers, float volume);
    void playOneOf(const Clips& clips, float volume);

    Tiers m_acCueOnCueBall;
    Tiers m_acBreak;
    Tiers m_acBallOnBall;
    Tiers m_acBallOnRail;
    Tiers m_acBallInPocket;
    Clips m_acBallRespot;
    Clips m_acRackSound;
    AudioSource m_cAudioSource;
    /// Its own dice, so that sounds never shift the game's seeded sequence.
    Random m_random{1};
};

} // namespace quorvel
