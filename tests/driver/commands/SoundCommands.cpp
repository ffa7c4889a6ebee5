/*
 * Records the mixer's output to a WAV file and judges it by loudness rather than by comparing
 * samples. One command opens the file and keeps its path in a variable that the other command
 * reads, so recording has to come first. The second closes the output, reads the file back and
 * reduces it to one RMS level for each tenth of a second plus the highest sample, on which the
 * named checks work.
 */
#include "driver/Command.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/WaveFile.h"

#include <cmath>

namespace drive {

using namespace tindral;

namespace {

/// The loudness of a recording in steps of a tenth of a second.
struct Envelope {
    static constexpr double step = 0.1;
    std::vector<double> levels;
    int peak = 0;

    double seconds(std::size_t index) const { return static_cast<double>(index) * step; }

    /// The level that music keeps up: clicks and knocks are louder, but brief.
    double fullLevel() const {
        if (levels.empty())
            return 0;
        // Sorted as a copy, since firstAbove needs the levels in time order. Of 20 levels this
        // takes index 18, so a single loud window does not set the result.
        std::vector<double> sorted = levels;
        std::ranges::sort(sorted);
        return sorted[sorted.size() * 9 / 10];
    }

    /// Where the level first reaches this share of the full level.
    std::optional<std::size_t> firstAbove(double share, std::size_t from = 0) const {
        const double level = share * fullLevel();
        for (std::size_t index = from; index < levels.size(); ++index) {
            if (levels[index] >= level)
                return index;
        }
        return std::nullopt;
    }
};

Envelope measure(const WaveFile& wave) {
    const auto samples = wave.readSamples();
    // Counts samples of all channels together: 48,000 Hz in stereo gives 4,800 * 2 = 9,600. A
    // shorter rest at the end gets no level, but still counts towards the peak.
    const auto windowSize = static_cast<std::size_t>(wave.sampleRate * Envelope::step) * wave.channels;
    Envelope envelope;
    for (std::size_t start = 0; start + windowSize <= samples.size(); start += windowSize) {
        double sum = 0;
        for (std::size_t i = start; i < start + windowSize; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        envelope.levels.push_back(std::sqrt(sum / static_cast<double>(windowSize)));
    }
    for (const std::int16_t sample : samples)
        envelope.peak = std::max(envelope.peak, std::abs(int{sample}));
    return envelope;
}

/// Music fades in when it rises from near silence to its full level over some time, rather than starting at once.
void expectFadeIn(const Envelope& envelope) {
    const auto begins = envelope.firstAbove(0.05);
    const auto full = begins ? envelope.firstAbove(0.8, *begins) : std::nullopt;
    if (!full)
        throw Failure("nothing was heard");
    // With a full level of 1000, the time runs from the first window at 50 or more to the first at
    // 800 or more. Three windows apart (0.3 s) fails, four passes.
    if (envelope.seconds(*full - *begins) < 0.4)
        throw Failure(fmt::format("the sound starts at full level at {:.1f} s", envelope.seconds(*begins)));
}

std::filesystem::path recording;

} // namespace

DRIVER_COMMAND(Record, "record FILE", "write the sounds that start from now on to a WAV file") {
    // Made absolute, even a bare file name has a parent directory to create, and the path stays
    // valid if the working directory changes before the check.
    recording = absolute(std::filesystem::path(arguments.text()));
    create_directories(recording.parent_path());
    if (!AudioMixer::openFile(recording))
        throw Failure("cannot write " + recording.string());
}

DRIVER_COMMAND(ExpectRecording, "expect-recording heard|unclipped|fades-in...",
               "end the recording, and check what it holds") {
    AudioMixer::closeOutput();
    const auto wave = WaveFile::open(recording);
    if (!wave)
        throw Failure("nothing was recorded (try record FILE)");
    const Envelope envelope = measure(*wave);
    for (const std::string& aspect : arguments.remainingTexts()) {
        // A check that passes falls through to the last branch, which therefore has to exclude its
        // name again.
        if (aspect == "heard" && envelope.fullLevel() < 300)
            throw Failure(fmt::format("the recording is nearly silent, at most {:.0f}", envelope.fullLevel()));
        else if (aspect == "unclipped" && envelope.peak >= 32'000)
            throw Failure(fmt::format("a sample reaches {}", envelope.peak));
        else if (aspect == "fades-in")
            expectFadeIn(envelope);
        else if (aspect != "heard" && aspect != "unclipped")
            throw Failure(fmt::format("'{}' is not something to hear", aspect));
    }
}

} // namespace drive
