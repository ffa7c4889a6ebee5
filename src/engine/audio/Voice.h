#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"

namespace tindral {

/// One clip being played: its state on the game's clock, mirrored to the output when there is one.
class Voice {
public:
    enum class State { Stopped, Playing, Paused };

    struct Settings {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        std::shared_ptr<AudioMixerGroup> group;
    };

    Voice(AudioClip clip, Settings settings) : clip(std::move(clip)), m_settings(std::move(settings)) {}
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Change it only while stopped.
    AudioClip clip;
    /// Raised to end the fade that is running.
    unsigned fadeNumber = 0;

    State state() const;
    const Settings& settings() const { return m_settings; }
    void change(Settings settings);

    void play(const std::shared_ptr<AudioOutput>& output);
    void setPaused(bool paused);
    void stop();

private:
    double position() const;
    void anchor();
    AudioOutput::Settings outputSettings() const;

    Settings m_settings;
    /// The state, and the seconds into the clip, as of `m_anchorTime`.
    State m_state = State::Stopped;
    double m_position = 0;
    double m_anchorTime = 0;

    std::weak_ptr<AudioOutput> m_output;
    AudioOutput::Playback m_playback = 0;
};

} // namespace tindral
