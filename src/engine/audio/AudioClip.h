#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tindral {

struct WaveFile;

/// A cheap, copyable, possibly empty handle to one of the game's sounds, whose samples are read when first heard.
class AudioClip {
public:
    AudioClip() = default;

    /// The sound of that name, which must exist: an unknown name is reported as a fault and gives an empty handle.
    static AudioClip named(std::string_view name);
    /// The sound of that name, or an empty handle.
    static AudioClip find(std::string_view name);
    /// Every sound of the game, ordered by name.
    static std::vector<AudioClip> all();

    explicit operator bool() const { return m_wave != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string name() const;
    /// In seconds.
    double length() const;
    /// Null for an empty handle.
    const WaveFile* wave() const { return m_wave.get(); }

private:
    std::shared_ptr<const WaveFile> m_wave;
};

} // namespace tindral
