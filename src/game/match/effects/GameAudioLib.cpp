/*
 * Plays a random clip for each table sound, choosing an impact's clips by its force. Impacts pass
 * through tierOf first; rack and respot sounds go straight to playOneOf.
 */
#include "game/match/effects/GameAudioLib.h"

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(GameAudioLib);

GameAudioLib::GameAudioLib() : m_cAudioSource({}, AudioMixer::effects()) {}

void GameAudioLib::bind(Binder& scene) {
    scene.field("m_acCueOnCueBall", m_acCueOnCueBall);
    scene.field("m_acBreak", m_acBreak);
    scene.field("m_acBallOnBall", m_acBallOnBall);
    scene.field("m_acBallOnRail", m_acBallOnRail);
    scene.field("m_acBallInPocket", m_acBallInPocket);
    scene.field("m_acBallRespot", m_acBallRespot);
    scene.field("m_acRackSound", m_acRackSound);
}

GameAudioLib::Tier GameAudioLib::tierOf(float volume) {
    constexpr float soft = 0.333F;
    constexpr float medium = 0.666F;
    // The two lower tiers stretch their third of the range to nearly full volume, and the top one
    // keeps the volume as it is: 0.2 gives tier 0 at 0.6, 0.5 gives tier 1 at about 0.5, and 0.8
    // gives tier 2 at 0.8.
    if (volume <= soft)
        return {0, 3 * volume};
    if (volume <= medium)
        return {1, 3 * (volume - soft)};
    return {2, std::min(volume, 1.0F)};
}

void GameAudioLib::playImpact(const Tiers& tiers, float volume) {
    // Written as a negation so that NaN is turned away along with zero and negative volumes.
    if (!(volume > 0))
        return;
    const Tier tier = tierOf(volume);
    // A sound needs an entry for each tier it can reach, even an empty one, because at throws on a
    // missing index.
    playOneOf(tiers.at(tier.index), tier.volumeScale);
}

void GameAudioLib::playOneOf(const Clips& clips, float volume) {
    if (!(volume > 0) || clips.empty())
        return;
    const auto choice = static_cast<std::size_t>(m_random.range(0, static_cast<int>(clips.size())));
    m_cAudioSource.playOneShot(clips[choice], std::min(volume, 1.0F));
}

} // namespace quorvel
