#pragma once

#include "engine/audio/Voice.h"

namespace tindral {

/// What the mixer and the sources share: the groups, the output and the voices that play on it.
class AudioEngine {
public:
    static AudioEngine& Instance();

    std::map<std::string, std::shared_ptr<AudioMixerGroup>, std::less<>> groups;
    /// Null for silence.
    std::shared_ptr<AudioOutput> output;

    void play(const std::shared_ptr<Voice>& voice);
    /// Plays a voice that nobody else holds.
    void playOnce(const AudioClip& clip, const Voice::Settings& settings);
    /// Passes a change of the group on to its voices.
    void refresh(const AudioMixerGroup& group);

private:
    std::vector<std::weak_ptr<Voice>> m_voices;
    std::vector<std::shared_ptr<Voice>> m_oneShots;
};

} // namespace tindral
