/*
 * Works out where a clip is from the game's clock instead of asking the output: the booked
 * position plus the time since the anchor, multiplied by the pitch. Anything that alters pitch,
 * looping or pause must therefore call `anchor` first. The output is held weakly and merely told
 * of changes, so a voice keeps time without one.
 */
#include "engine/audio/Voice.h"

#include "base/Clock.h"
#include "base/Geometry.h"
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tindral {
namespace {

constexpr float LowestPitch = 0.05F;
constexpr float HighestPitch = 4;

} // namespace

Voice::~Voice() {
    // The device runs a little behind the game's clock, so a voice that has just ended is left to ring out.
    if (!m_output.expired() && state() != State::Stopped)
        stop();
}

Voice::State Voice::state() const {
    // Nothing sets `m_state` when a clip runs out, so the end is noticed here, on asking.
    return !m_settings.loop && position() >= clip.length() ? State::Stopped : m_state;
}

void Voice::change(Settings settings) {
    anchor();
    m_settings = std::move(settings);
    m_settings.volume = clamp01(m_settings.volume);
    // The comparison is false for NaN, which thus also becomes the lowest pitch.
    m_settings.pitch = m_settings.pitch > LowestPitch ? std::min(m_settings.pitch, HighestPitch) : LowestPitch;
    if (const auto output = m_output.lock(); output && m_state != State::Stopped)
        output->change(m_playback, outputSettings());
}

void Voice::play(const std::shared_ptr<AudioOutput>& output) {
    // This must come while `m_output` and `m_playback` still name the previous playback.
    stop();
    if (clip.length() <= 0)
        return;
    m_state = State::Playing;
    m_position = 0;
    m_anchorTime = Clock::time();
    m_output = output;
    if (output)
        m_playback = output->start(*clip.wave(), outputSettings());
}

void Voice::setPaused(bool paused) {
    anchor();
    if (m_state == State::Stopped)
        return;
    m_state = paused ? State::Paused : State::Playing;
    if (const auto output = m_output.lock())
        output->setPaused(m_playback, paused);
}

void Voice::stop() {
    m_state = State::Stopped;
    if (const auto output = std::exchange(m_output, {}).lock())
        output->stop(m_playback);
}

double Voice::position() const {
    if (m_state != State::Playing)
        return m_position;
    // From position 1, 1.5 seconds at pitch 2 lead to 4, which in a looped clip of 3 seconds is 1.
    const double played = m_position + (Clock::time() - m_anchorTime) * m_settings.pitch;
    return m_settings.loop ? std::fmod(played, clip.length()) : played;
}

/// Books the time played so far, before something changes that it depends on.
void Voice::anchor() {
    // Both values are worked out from the old fields before any is overwritten. A clip that has
    // run out is booked as stopped, so turning on looping afterwards does not revive it.
    const State now = state();
    m_position = position();
    m_state = now;
    m_anchorTime = Clock::time();
}

AudioOutput::Settings Voice::outputSettings() const {
    const AudioMixerGroup* group = m_settings.group.get();
    const float gain = clamp01(m_settings.volume * (group != nullptr ? group->volume() : 1));
    return {gain, m_settings.pitch, m_settings.loop, group};
}

} // namespace tindral
