#pragma once

#include "engine/audio/WaveFile.h"

#include <fstream>
#include <map>
#include <memory>

namespace tindral {

class AudioMixerGroup;

/// The OpenAL back end, which makes voices heard on a device or in a file. Only one may exist at a time.
class AudioOutput {
public:
    /// Names one playback; once that has ended, calls that name it do nothing.
    using Playback = std::uint64_t;

    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        const AudioMixerGroup* group = nullptr;
    };

    /// Null when there is no sound device.
    static std::unique_ptr<AudioOutput> openDevice();
    /// Null when the file cannot be written.
    static std::unique_ptr<AudioOutput> openFile(const std::filesystem::path& path);

    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    Playback start(const WaveFile& wave, const Settings& settings);
    void change(Playback playback, const Settings& settings);
    void setPaused(Playback playback, bool paused);
    void stop(Playback playback);

private:
    /// An OpenAL object.
    using Name = unsigned;
    struct Library;

    struct Recording {
        WaveFile wave;
        std::ofstream stream;
        double startTime = 0;
    };

    explicit AudioOutput(std::unique_ptr<Library> library);

    std::optional<Name> takeSource();
    std::optional<Name> sourceOf(Playback playback);
    Name bufferOf(const WaveFile& wave);
    Name pitchShifterOf(const AudioMixerGroup& group);
    void recordUntilNow();

    std::unique_ptr<Library> m_library;
    std::optional<Recording> m_recording;
    std::map<Playback, Name> m_sources;
    std::map<std::filesystem::path, Name> m_buffers;
    std::map<const AudioMixerGroup*, Name> m_pitchShifters;
    Playback m_lastPlayback = 0;
};

} // namespace tindral
