/*
 * Changes the groups and the output that the audio engine holds, and passes each new group setting
 * on to that group's voices at once.
 */
#include "engine/audio/AudioMixer.h"

#include "base/Geometry.h"
#include "base/Log.h"
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>

namespace tindral {

void AudioMixerGroup::setVolume(float volume) {
    m_volume = clamp01(volume);
    AudioEngine::Instance().refresh(*this);
}

void AudioMixerGroup::setPitchShift(float factor) {
    // Clamping would let NaN through, so it becomes 1, no shift; 3 becomes 2 and 0.1 becomes 0.5.
    m_pitchShift = std::isnan(factor) ? 1 : std::clamp(factor, 0.5F, 2.0F);
    AudioEngine::Instance().refresh(*this);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::group(std::string_view name) {
    auto& group = AudioEngine::Instance().groups[std::string(name)];
    // A new name leaves a null entry, filled here through the reference, so later calls share one
    // group.
    if (!group)
        group = std::make_shared<AudioMixerGroup>(std::string(name));
    return group;
}

bool AudioMixer::openDevice() {
    // Closed before the next opens: an output's destructor clears the current context, which would
    // otherwise be the new one's.
    closeOutput();
    const auto& output = AudioEngine::Instance().output = AudioOutput::openDevice();
    if (!output)
        Log::warning("There is no sound device; playing silently");
    return output != nullptr;
}

bool AudioMixer::openFile(const std::filesystem::path& file) {
    closeOutput();
    const auto& output = AudioEngine::Instance().output = AudioOutput::openFile(file);
    return output != nullptr;
}

void AudioMixer::closeOutput() {
    AudioEngine::Instance().output.reset();
}

void playSound(std::string_view name, float volume) {
    AudioEngine::Instance().playOnce(AudioClip::named(name), {.volume = volume, .group = AudioMixer::effects()});
}

} // namespace tindral
