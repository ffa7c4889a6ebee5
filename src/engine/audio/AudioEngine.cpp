/*
 * Starts voices on the shared output and tracks them weakly, so that a group's change reaches
 * those still alive; one-shots are also owned here.
 */
#include "engine/audio/AudioEngine.h"

#include "base/Instances.h"

namespace tindral {

AudioEngine& AudioEngine::Instance() {
    return instanceOf<AudioEngine>();
}

void AudioEngine::play(const std::shared_ptr<Voice>& voice) {
    // A replayed voice is taken out first, or a refresh would reach it twice.
    std::erase_if(m_voices, [&](const auto& other) { return other.expired() || other.lock() == voice; });
    m_voices.push_back(voice);
    voice->play(output);
}

void AudioEngine::playOnce(const AudioClip& clip, const Voice::Settings& settings) {
    // Finished one-shots are let go only here, when the next starts.
    std::erase_if(m_oneShots, [](const auto& voice) { return voice->state() == Voice::State::Stopped; });
    play(m_oneShots.emplace_back(std::make_shared<Voice>(clip, settings)));
}

void AudioEngine::refresh(const AudioMixerGroup& group) {
    for (const auto& entry : m_voices)
        if (const auto voice = entry.lock(); voice && voice->settings().group.get() == &group)
            voice->change(voice->settings());
}

} // namespace tindral
