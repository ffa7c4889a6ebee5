/*
 * Checks the sound settings, the music fades and the rules for replaying clips, all through the
 * shared AudioManager. Time moves only when a test steps the scheduler or the clock. The fades are
 * judged from a recording that the mixer writes to a wave file, the rest from the manager's and
 * the mixer's own state.
 */
#include "game/ui/sound/AudioManager.h"

#include "base/Clock.h"
#include "base/Instances.h"
#include "base/Scheduler.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/WaveFile.h"
#include "platform/AppPaths.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cmath>

namespace quorvel {

namespace {

// Looks the instance up on each call, so a test that resets the instances goes on with the new
// one.
AudioManager& audio() {
    return AudioManager::Instance();
}

/// The loudness of the half second that begins at `start`.
double loudness(const std::vector<std::int16_t>& stereo, int rate, double start) {
    // Stereo samples are interleaved, so `rate` values make half a second and a second is 2 * rate
    // values long. At a rate of 44,100, a start of 3 begins at index 264,600. The result is the
    // root mean square, and at() throws if the recording is too short.
    double sum = 0;
    for (int i = 0; i < rate; ++i)
        sum += std::pow(stereo.at(static_cast<std::size_t>(2 * start * rate + i)), 2);
    return std::sqrt(sum / rate);
}

TEST(AudioManager, KeepsItsSettingsOverARestart) {
    const TemporaryFolder folder;
    AppPaths::useFolder(folder.path());
    EXPECT_EQ(audio().BgmVolume(), 0.5F);
    EXPECT_TRUE(audio().Vibration());
    // Both volumes lie outside 0 to 1 and must be kept as the nearest limit, 1 and 0.
    audio().SetBgmVolume(1.7F);
    audio().SetSfxVolume(-0.3F);
    audio().SetVibration(false);

    // Plays the restart. The folder is named again before the first call to audio(), so the new
    // manager reads what the old one stored.
    resetInstances();
    AppPaths::useFolder(folder.path());
    EXPECT_EQ(audio().BgmVolume(), 1);
    EXPECT_EQ(audio().SfxVolume(), 0);
    EXPECT_EQ(AudioMixer::effects()->volume(), 0);
    EXPECT_FALSE(audio().Vibration());
}

TEST(AudioManager, MusicFadesInAndOutWithoutClipping) {
    // A long frame just before must not make the fade jump.
    Clock::advance(60);
    const TemporaryFolder folder;
    const auto file = folder.path() / "heard.wav";
    ASSERT_TRUE(AudioMixer::openFile(file));
    audio().SetBgmVolume(1);
    audio().PlayMenuBGM();
    // Four seconds of music and three after the stop make seven. The windows measured below are
    // the fade in at 0, full level at 3, 1.5 seconds into the fade out at 5.5, and near silence at
    // 6.2.
    Scheduler::stepSeconds(4);
    audio().StopMenuBGM();
    Scheduler::stepSeconds(3);
    AudioMixer::closeOutput();

    const WaveFile wave = WaveFile::open(file).value();
    const auto heard = wave.readSamples();
    const double playing = loudness(heard, wave.sampleRate, 3);
    EXPECT_GT(playing, 500);
    EXPECT_LT(loudness(heard, wave.sampleRate, 0), playing / 3);
    EXPECT_LT(loudness(heard, wave.sampleRate, 5.5), playing / 3);
    EXPECT_LT(loudness(heard, wave.sampleRate, 6.2), 2);
    // Samples of 16 bits end at 32,767 and -32,768, so staying within 32,000 shows that no peak
    // was cut off.
    EXPECT_LT(std::ranges::max(heard), 32'000);
    EXPECT_GT(std::ranges::min(heard), -32'000);
}

TEST(AudioManager, MenuMusicYieldsToTheMatchAndReturnsAfterIt) {
    audio().PlayGameBGM();
    audio().PlayMenuBGM();
    EXPECT_FALSE(audio().IsAudioPlaying(AudioManager::m_defaultBGM));

    audio().StopGameBGM();
    audio().PlayMenuBGM();
    Scheduler::stepSeconds(1);
    // A change of mind in mid-fade must not end in silence.
    audio().StopMenuBGM();
    // Leaves the fade out unfinished when the music is asked for again. The three seconds after
    // that give the old fade time to end, and it must not stop the music.
    Scheduler::stepSeconds(1);
    audio().PlayMenuBGM();
    Scheduler::stepSeconds(3);
    EXPECT_TRUE(audio().IsAudioPlaying(AudioManager::m_defaultBGM));
    EXPECT_FALSE(audio().IsAudioPlaying(AudioManager::m_defaultGameBGM));
}

TEST(AudioManager, OnlyOverlapRestartsAClip) {
    const std::string clip = "SFX_UI_Reward";
    const double length = AudioClip::named(clip).length();
    for (const bool overlap : {false, true}) {
        audio().PlaySfx(clip);
        // The second request comes at 0.7 of the clip and the check at 1.4. Without overlap the
        // first play has ended at 1.0; with it the clip began again at 0.7 and runs until 1.7.
        Scheduler::stepSeconds(length * 0.7);
        audio().PlaySfx(clip, false, overlap);
        Scheduler::stepSeconds(length * 0.7);
        EXPECT_EQ(audio().IsAudioPlaying(clip), overlap);
    }
}

} // namespace

} // namespace quorvel
