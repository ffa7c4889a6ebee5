#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace tindral {

/// A bus that sources play through.
class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }

    /// Multiplies the volume of every source in the group.
    float volume() const { return m_volume; }
    void setVolume(float volume);

    /// Multiplies the pitch, but not the speed, of every source in the group; from 0.5 to 2. A source at pitch p in a
    /// group that shifts by 1 / p changes its tempo only.
    float pitchShift() const { return m_pitchShift; }
    void setPitchShift(float factor);

private:
    std::string m_name;
    float m_volume = 1;
    float m_pitchShift = 1;
};

/// The groups, and where their sound goes: nowhere until an output is opened, though sources behave just the same.
class AudioMixer {
public:
    /// The group of that name, created on first use.
    static std::shared_ptr<AudioMixerGroup> group(std::string_view name);
    /// The group that `playSound` plays through; its volume should follow the player's setting for effects.
    static std::shared_ptr<AudioMixerGroup> effects() { return group("effects"); }

    /// Plays through the default sound device. False, and silence, when there is none.
    static bool openDevice();
    /// Writes what would be heard to a WAV file, in step with the game's clock, until the output is closed.
    static bool openFile(const std::filesystem::path& file);
    static void closeOutput();
};

/// Plays a sound once, over whatever else is playing.
void playSound(std::string_view name, float volume = 1);

} // namespace tindral
