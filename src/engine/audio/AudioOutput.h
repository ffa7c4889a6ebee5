#pragma once

#include "engine/audio/WaveStream.h"
#include "files/KeptFile.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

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

    /// Clips longer than this, in seconds, are played from their file through a few buffers in turn instead of being
    /// read whole: music, which would otherwise lie in memory for as long as the game runs.
    static inline double streamedFrom = 4;

    /// Null when there is no sound device.
    static std::unique_ptr<AudioOutput> openDevice();
    /// Null when the file cannot be written, which is said once, as for any file that cannot be saved.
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

    /// The buffers that a streamed clip is played through, each refilled once it has been heard.
    struct Stream {
        WaveStream reader;
        std::vector<Name> buffers;
        /// Those that have been heard and wait to be filled again.
        std::vector<Name> spare;
        bool loop = false;
    };

    struct Recording {
        /// What the file holds: its header counts the frames written.
        WaveFile wave;
        files::KeptFile file;
        double startTime = 0;
        /// Those rendered, which a failed write does not hold back.
        std::int64_t rendered = 0;
    };

    explicit AudioOutput(std::unique_ptr<Library> library);

    void changeSource(Playback playback, const Settings& settings);
    std::optional<Name> takeSource();
    std::optional<Name> sourceOf(Playback playback);
    Name bufferOf(const WaveFile& wave);
    Name pitchShifterOf(const AudioMixerGroup& group);
    void startStream(Playback playback, Name source, const WaveFile& wave, bool loop);
    bool fill(Stream& stream, Name source);
    /// Refills the buffers of the streams that have been heard.
    void refillStreams();
    void keepStreaming(const std::stop_token& stop);
    void endStream(Playback playback);
    void recordUntilNow();

    std::unique_ptr<Library> m_library;
    std::optional<Recording> m_recording;
    std::map<Playback, Name> m_sources;
    std::map<std::filesystem::path, Name> m_buffers;
    std::map<Playback, Stream> m_streams;
    std::vector<std::int16_t> m_streamSamples;
    std::map<const AudioMixerGroup*, Name> m_pitchShifters;
    Playback m_lastPlayback = 0;
    /// Guards all of the above against the device's refills.
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    /// Refills the streams of a device on a clock of its own, so that no frame of the game is too slow for them. A
    /// recording has none: it refills its streams as it renders them, in step with the game's clock.
    std::jthread m_refiller;
};

} // namespace tindral
