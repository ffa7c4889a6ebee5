/*
 * Plays a clip through one voice that the source shares with the engine and with its fades. A
 * setting is changed by copying the voice's settings, altering one field and handing the copy to
 * `Voice::change`, which books the position first. Fades are tasks that step once a frame and hold
 * the voice weakly, so they do not keep it alive. The voice's `fadeNumber` settles which fade may
 * act: starting a fade, setting the volume or stopping raises it, and a fade with an older number
 * ends at its next step.
 */
#include "engine/audio/AudioSource.h"

#include "base/Clock.h"
#include "base/Task.h"
#include "engine/audio/AudioEngine.h"

#include <cmath>

namespace tindral {
namespace {

template <class Value>
void set(Voice& voice, Value Voice::Settings::*member, Value value) {
    Voice::Settings settings = voice.settings();
    settings.*member = std::move(value);
    voice.change(std::move(settings));
}

struct Fade {
    unsigned number;
    float from;
    float to;
    double startTime;
    double seconds;
    bool stopAtEnd;

    /// False once the fade is over.
    bool step(const std::shared_ptr<Voice>& voice) const {
        if (!voice || voice->fadeNumber != number)
            return false;
        const double elapsed = Clock::time() - startTime;
        // A length of 0 is over at once, so the division is not reached and the volume jumps to
        // `to`. One second into a two-second fade from 1 to 0, the volume is 0.5.
        const bool running = elapsed < seconds;
        set(*voice, &Voice::Settings::volume,
            running ? std::lerp(from, to, static_cast<float>(elapsed / seconds)) : to);
        // `Voice::stop` leaves the settings alone, so the volume stays at `to` afterwards.
        if (!running && stopAtEnd)
            voice->stop();
        return running;
    }
};

Task runFade(std::weak_ptr<Voice> voice, Fade fade) {
    while (fade.step(voice.lock()))
        co_await nextFrame();
}

void startFade(const std::shared_ptr<Voice>& voice, float volume, double seconds, bool stopAtEnd) {
    // The fade starts from the present volume, so one that replaces another carries on without a
    // jump.
    runFade(voice, {++voice->fadeNumber, voice->settings().volume, volume, Clock::time(), seconds, stopAtEnd});
}

} // namespace

AudioSource::AudioSource(AudioClip clip, std::shared_ptr<AudioMixerGroup> group)
    : m_voice(std::make_shared<Voice>(std::move(clip), Voice::Settings{.group = std::move(group)})) {}

const AudioClip& AudioSource::clip() const {
    return m_voice->clip;
}

void AudioSource::setClip(AudioClip clip) {
    // The voice works out its state from the clip's length, so it must be stopped before the clip
    // is exchanged.
    stop();
    m_voice->clip = std::move(clip);
}

const std::shared_ptr<AudioMixerGroup>& AudioSource::group() const {
    return m_voice->settings().group;
}

void AudioSource::setGroup(std::shared_ptr<AudioMixerGroup> group) {
    set(*m_voice, &Voice::Settings::group, std::move(group));
}

float AudioSource::volume() const {
    return m_voice->settings().volume;
}

void AudioSource::setVolume(float volume) {
    // Without this, a running fade would overwrite the new volume at its next step.
    ++m_voice->fadeNumber;
    set(*m_voice, &Voice::Settings::volume, volume);
}

float AudioSource::pitch() const {
    return m_voice->settings().pitch;
}

void AudioSource::setPitch(float pitch) {
    set(*m_voice, &Voice::Settings::pitch, pitch);
}

bool AudioSource::loop() const {
    return m_voice->settings().loop;
}

void AudioSource::setLoop(bool loop) {
    set(*m_voice, &Voice::Settings::loop, loop);
}

void AudioSource::play() {
    AudioEngine::Instance().play(m_voice);
}

void AudioSource::stop() {
    ++m_voice->fadeNumber;
    m_voice->stop();
}

void AudioSource::pause() {
    m_voice->setPaused(true);
}

void AudioSource::resume() {
    m_voice->setPaused(false);
}

bool AudioSource::isPlaying() const {
    return m_voice->state() == Voice::State::Playing;
}

bool AudioSource::isPaused() const {
    return m_voice->state() == Voice::State::Paused;
}

void AudioSource::fadeTo(float volume, double seconds) {
    startFade(m_voice, volume, seconds, false);
}

void AudioSource::fadeOut(double seconds) {
    startFade(m_voice, 0, seconds, true);
}

void AudioSource::playOneShot(const AudioClip& clip, float volumeScale) const {
    // The settings are taken as they stand now: a source at volume 0.5 with a scale of 0.5 gives
    // 0.25.
    AudioEngine::Instance().playOnce(clip, {.volume = volume() * volumeScale, .pitch = pitch(), .group = group()});
}

} // namespace tindral
