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

    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string name() const;
    /// The folder that the sound is filed under, such as "sfx/app" or "bgm".
    std::string folder() const;
    /// In seconds.
    double length() const;
    /// Null for an empty handle.
    const WaveFile* wave() const;

private:
    struct Data;
    struct Catalog;

    std::shared_ptr<const Data> m_data;
};

} // namespace tindral
