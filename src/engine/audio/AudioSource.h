#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

namespace tindral {

class AudioMixerGroup;
class Voice;

/// A player of one clip, plus any number of overlapping one-shots. Its state follows the game's clock, not the sound
/// device, so it is the same with any output or none. Destroying it stops its clip.
class AudioSource {
public:
    explicit AudioSource(AudioClip clip = {}, std::shared_ptr<AudioMixerGroup> group = nullptr);

    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const AudioClip& clip() const;
    /// Also stops the source.
    void setClip(AudioClip clip);
    /// Null when the source plays through no group.
    const std::shared_ptr<AudioMixerGroup>& group() const;
    void setGroup(std::shared_ptr<AudioMixerGroup> group);
    /// From 0 to 1.
    float volume() const;
    void setVolume(float volume);
    /// The speed of playback; 1 is the clip's own.
    float pitch() const;
    void setPitch(float pitch);
    bool loop() const;
    void setLoop(bool loop);

    /// Plays the clip from its start.
    void play();
    void stop();
    void pause();
    void resume();
    /// False while paused.
    bool isPlaying() const;
    bool isPaused() const;

    /// Moves the volume to `volume` in a straight line. A later fade, `setVolume` or `stop` ends it.
    void fadeTo(float volume, double seconds);
    /// Fades to silence and then stops.
    void fadeOut(double seconds);

    /// Plays `clip` once, at `volumeScale` times this source's volume, without disturbing what is playing.
    void playOneShot(const AudioClip& clip, float volumeScale = 1) const;

private:
    std::shared_ptr<Voice> m_voice;
};

} // namespace tindral
