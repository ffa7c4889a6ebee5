/*
 * Plays sounds while the scheduler steps the game's clock, and checks both the state of the source
 * and what is heard. The fixture writes its wave files and their index into a temporary folder and
 * makes that the root of the resources. A test that listens records the mix to a file in the same
 * folder, stops, reads the samples back and measures the strength of one frequency at chosen
 * times. Stopping is what fills the samples, so it must come before any measuring.
 */
#include "base/Scheduler.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WaveFile.h"
#include "support/Faults.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <complex>
#include <numbers>

namespace tindral {
namespace {

// Used both to write the clips and to find a time in the recording, so the two must run at the
// same rate.
constexpr int Rate = 44100;
constexpr double ToneHertz = 440;
constexpr double Tau = 2 * std::numbers::pi;

/// A clip that never repeats itself within, so that any sample out of place changes what is heard.
std::string writeChirp(int channels, double seconds) {
    std::ostringstream file;
    const auto frames = static_cast<std::uint32_t>(seconds * Rate);
    WaveFile{.channels = channels, .sampleRate = Rate, .frames = frames}.writeHeader(file);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const double time = double(frame) / Rate;
        for (int channel = 0; channel < channels; ++channel) {
            // The factor (1 + time) makes the pitch climb: the first channel starts at 200 Hz and
            // would pass 600 Hz after one second. The second starts at 500 Hz, so swapped channels
            // would show as well.
            const auto sample =
                static_cast<std::int16_t>(6000 * std::sin(Tau * (200 + 300 * channel) * time * (1 + time)));
            file.write(reinterpret_cast<const char*>(&sample), sizeof sample);
        }
    }
    return file.str();
}

/// The game's sounds are "tone", one second of a sine, and two chirps, a short and a long one.
class Audio : public testing::Test {
protected:
    Audio() {
        std::ostringstream file;
        WaveFile{.channels = 1, .sampleRate = Rate, .frames = Rate}.writeHeader(file);
        for (int frame = 0; frame < Rate; ++frame) {
            // A peak of 8000 leaves room for overlap: two tones in step reach 16000, well inside
            // the 16-bit limit of 32767.
            const auto sample = static_cast<std::int16_t>(8000 * std::sin(Tau * ToneHertz * frame / Rate));
            file.write(reinterpret_cast<const char*>(&sample), sizeof sample);
        }
        folder.write("sounds/tone.wav", file.str());
        folder.write("sounds/short.wav", writeChirp(1, 0.3));
        folder.write("sounds/long.wav", writeChirp(2, 1.3));
        folder.write("sounds/index.json",
                     R"({"tone": {"folder": "sfx/app"}, "short": {"folder": "bgm"}, "long": {"folder": "bgm"}})");
        // The files and their index are in place before the root is set, and the root is set
        // before a clip is looked up by name.
        Resources::setRoot(folder.path());
        source.setClip(AudioClip::named("tone"));
    }

    // The times given to level() count from this call.
    void startRecording() { ASSERT_TRUE(AudioMixer::openFile(folder.path() / "heard.wav")); }

    void stopRecording() {
        // The output is closed first, so that the file is finished when it is read.
        AudioMixer::closeOutput();
        heard = WaveFile::open(folder.path() / "heard.wav").value().readSamples();
    }

    /// The amplitude of one frequency in the left channel, over the twentieth of a second that begins at `start`.
    double level(double start, double hertz = ToneHertz) const {
        // These 2205 frames hold 22 whole cycles of the 440 Hz tone and 33 of 660 Hz, so neither
        // leaks into the measure of the other.
        constexpr int Frames = Rate / 20;
        std::complex<double> sum;
        // Turns the samples against a rotating unit vector and adds them up. A sine of amplitude A
        // sums to A * Frames / 2 whatever its phase, which the return below scales back to A. The
        // recording interleaves two channels, hence the factor 2 in the index; a window beyond its
        // end makes at() throw.
        for (int frame = 0; frame < Frames; ++frame)
            sum += std::polar(1.0, Tau * hertz * frame / Rate) * double(heard.at(2 * (int(start * Rate) + frame)));
        return 2 * std::abs(sum) / Frames;
    }

    // Declared before the source, so that the source is destroyed before the folder with its files
    // goes.
    TemporaryFolder folder;
    AudioSource source;
    std::vector<std::int16_t> heard;
};

TEST_F(Audio, PlayingFollowsTheGamesClockThroughPausesAndPitch) {
    source.play();
    Scheduler::stepSeconds(0.5);
    source.pause();
    Scheduler::stepSeconds(5);
    EXPECT_FALSE(source.isPlaying());

    source.resume();
    // Half of the clip is left, which takes 0.25 seconds at pitch 2: still playing after 0.2
    // seconds, over after 0.3.
    source.setPitch(2);
    Scheduler::stepSeconds(0.2);
    EXPECT_TRUE(source.isPlaying());
    Scheduler::stepSeconds(0.1);
    EXPECT_FALSE(source.isPlaying());

    source.setLoop(true);
    source.resume();
    EXPECT_FALSE(source.isPlaying()) << "only play() starts a clip that has ended";
    source.play();
    // At pitch 2 a round lasts 0.5 seconds, so 3.1 seconds end 0.1 seconds into the seventh round.
    // With looping off, the remaining 0.4 seconds play out and the source stops.
    Scheduler::stepSeconds(3.1);
    source.setLoop(false);
    EXPECT_TRUE(source.isPlaying());
    Scheduler::stepSeconds(0.5);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Audio, ARecordingReplacesAFifoInItsPlaceAndIsRefusedInOnesPlaceThatCannotBeReplaced) {
    struct Case {
        std::string name;
        std::function<void(const std::filesystem::path&)> make;
        std::string said;
    };
    // An empty reason marks the row whose file is replaced; for the others openFile() must return
    // false and log one line. Opening a FIFO for writing waits for a reader, so a recording opened
    // in its place would hang.
    const std::vector<Case> cases{
        {"a FIFO", [](const std::filesystem::path& file) { mkfifo(file.c_str(), 0600); }, ""},
        {"a folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
         "Is a directory"},
        {"a folder for its draft",
         [](const std::filesystem::path& file) { std::filesystem::create_directory(file.string() + ".new"); },
         "a folder stands at the name of its draft"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const auto file = folder.path() / (row.name + ".wav");
        row.make(file);
        const LogCapture log;
        EXPECT_EQ(AudioMixer::openFile(file), row.said.empty());
        if (row.said.empty()) {
            source.play();
            Scheduler::stepSeconds(0.5);
            AudioMixer::closeOutput();
            EXPECT_EQ(WaveFile::open(file).value().frames, Rate / 2);
            EXPECT_THAT(log.lines, testing::ElementsAre());
        } else {
            EXPECT_THAT(log.lines,
                        testing::ElementsAre(testing::AllOf(testing::StartsWith("Cannot save " + file.string()),
                                                            testing::HasSubstr(row.said))));
        }
    }
}

TEST_F(Audio, ALaterFadeReplacesAnEarlierOne) {
    source.setLoop(true);
    source.play();
    source.fadeOut(1);
    Scheduler::stepSeconds(0.5);
    // Comes halfway through the fade-out. The two seconds that follow run past the end of both
    // fades, so a fade-out still at work would have stopped the source.
    source.fadeTo(0.8F, 1);
    Scheduler::stepSeconds(2);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume(), 0.8F);
}

TEST_F(Audio, ALoopIsHeardFadingOut) {
    startRecording();
    source.setLoop(true);
    source.play();
    Scheduler::stepSeconds(1.5);
    source.fadeOut(1);
    Scheduler::stepSeconds(1.5);
    EXPECT_FALSE(source.isPlaying());
    stopRecording();

    // At 1.2 seconds the one-second clip is in its second round. The fade runs from 1.5 to 2.5
    // seconds, so it is half done at 2 and leaves silence at 2.7.
    EXPECT_GT(level(1.2), 3000);
    EXPECT_NEAR(level(2) / level(1.2), 0.5, 0.05);
    EXPECT_LT(level(2.7), 10);
}

TEST_F(Audio, OneShotsOverlapAndFollowTheirGroup) {
    startRecording();
    playSound("tone");
    Scheduler::stepSeconds(0.25); // A whole number of cycles, so that the two add up.
    playSound("tone");
    Scheduler::stepSeconds(0.25);
    AudioMixer::effects()->setVolume(0.25F);
    Scheduler::stepSeconds(0.25);
    stopRecording();

    // One tone sounds at 0.1 seconds and two at 0.35. At 0.6 both still play, at a quarter of the
    // volume: 2 * 0.25 = 0.5.
    EXPECT_NEAR(level(0.35) / level(0.1), 2, 0.1);
    EXPECT_NEAR(level(0.6) / level(0.1), 0.5, 0.05);
}

TEST_F(Audio, TheTempoChangesWithoutThePitch) {
    startRecording();
    source.setGroup(AudioMixer::group("tick"));
    source.play();
    Scheduler::stepSeconds(1.5);
    source.setPitch(1.5F);
    // Pitch 1.5 alone would raise 440 Hz to 660 Hz; the group's shift brings it back, and the
    // shorter playing time stays. The second play lasts from 1.5 to about 2.17 seconds, so 1.8
    // falls within it and 2.3 after it.
    source.group()->setPitchShift(1 / 1.5F);
    source.play();
    Scheduler::stepSeconds(1);
    stopRecording();

    EXPECT_NEAR(level(1.8) / level(0.3), 1, 0.4);
    EXPECT_LT(level(1.8, 1.5 * ToneHertz), level(1.8) / 10);
    EXPECT_LT(level(2.3), 10) << "over after two thirds of a second";
}

TEST_F(Audio, AStreamedClipIsHeardAsTheWholeClip) {
    struct Case {
        const char* clip;
        bool loop;
    };
    // The short clip is shorter than one of the stream's buffers; the long one goes past the end of its ring.
    for (const Case& clip : {Case{"short", true}, Case{"short", false}, Case{"long", true}, Case{"long", false}}) {
        const auto hear = [&](double streamedFrom) {
            // The threshold is shared beyond this test, so the old value is kept and put back at
            // the end.
            const auto streamed = std::exchange(AudioOutput::streamedFrom, streamedFrom);
            startRecording();
            source.setClip(AudioClip::named(clip.clip));
            // The first run leaves half volume, a higher pitch and a finished fade behind, so
            // these are set again for both runs to start alike.
            source.setLoop(clip.loop);
            source.setVolume(1);
            source.setPitch(1);
            source.play();
            Scheduler::stepSeconds(1.7);
            source.pause();
            Scheduler::stepSeconds(0.4);
            source.resume();
            source.setVolume(0.5F);
            source.setPitch(1.25F);
            Scheduler::stepFrames(1);
            Scheduler::stepSeconds(3.2); // longer than the ring, without a change that would render the recording
            source.fadeOut(1);
            Scheduler::stepSeconds(1.2);
            stopRecording();
            AudioOutput::streamedFrom = streamed;
            return heard;
        };
        // The clips last 0.3 and 1.3 seconds, so a threshold of 1000 lies above both and one of 0
        // below both. Nothing else differs between the two runs.
        const auto whole = hear(1000);
        const auto streamed = hear(0);

        ASSERT_EQ(streamed.size(), whole.size()) << clip.clip;
        EXPECT_TRUE(streamed == whole) << clip.clip << (clip.loop ? " looped" : "");
        // Two silent recordings would also be equal, so something must be heard.
        EXPECT_GT(*std::ranges::max_element(streamed), 1000) << clip.clip;
    }
}

TEST_F(Audio, AnUnknownSoundIsAFault) {
    // The call returns as usual, and the fault that it leaves carries the name asked for.
    playSound("gong");
    EXPECT_THAT(takeFaults(), testing::ElementsAre(testing::HasSubstr("gong")));
}

} // namespace
} // namespace tindral
