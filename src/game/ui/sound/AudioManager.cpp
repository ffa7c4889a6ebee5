/*
 * Keeps a channel, an audio source with its fades, for each known clip and finds it by clip name.
 * Playing, stopping and tempo calls look the channel up and act on its source; an unknown name is
 * harmless. Volume settings are clamped, saved and then written to the sources whose mixer group
 * matches. Fades run as tasks stored in the channel, so that a later request can cancel them.
 */
#include "game/ui/sound/AudioManager.h"

#include "base/Clock.h"
#include "base/Instances.h"
#include "base/Strings.h"
#include "engine/audio/AudioMixer.h"
#include "game/model/player/SettingsManager.h"
#include "game/model/tools/QuorvelLogger.h"

#include <algorithm>

namespace quorvel {

namespace {

constexpr std::string_view musicKey = "backgroundMusic";
constexpr std::string_view effectsKey = "soundEffects";
constexpr std::string_view vibrationKey = "vibration";

std::shared_ptr<AudioMixerGroup> groupFor(const AudioClip& clip) {
    const std::string folder = clip.folder();
    // Subfolders of sfx share a group: a folder such as "sfx/ui" yields "sfx". Other folders use
    // their full name.
    return AudioMixer::group(folder.starts_with("sfx/") ? "sfx" : folder);
}

void playFromStart(AudioSource& source, float volume, bool loop) {
    source.setLoop(loop);
    source.setVolume(volume);
    source.play();
}

} // namespace

AudioManager::AudioManager() {
    for (const AudioClip& clip : AudioClip::all()) {
        AudioSource& source = audioSources[clip.name()].source;
        source.setClip(clip);
        source.setGroup(groupFor(clip));
    }
    // The channels must exist by now, since setting a volume walks through them. The members'
    // initial values serve where no setting has been saved.
    SetBgmVolume(SettingsManager::GetPrefFloat(musicKey, m_BgmVolume));
    SetSfxVolume(SettingsManager::GetPrefFloat(effectsKey, m_sfxVolume));
    SetVibration(SettingsManager::GetPrefFloat(vibrationKey, 1) > 0);
}

AudioManager& AudioManager::Instance() {
    return instanceOf<AudioManager>();
}

AudioManager::Channel* AudioManager::find(std::string_view clipName) {
    const auto found = audioSources.find(clipName);
    if (found != audioSources.end())
        return &found->second;
    Log::warning("Audio clip not found: " + std::string(clipName));
    return nullptr;
}

void AudioManager::Play(std::string_view clipName, float volume, bool loop, bool overlap) {
    // Without overlap, a clip that is already playing keeps its volume and loop setting.
    if (Channel* channel = find(clipName); channel && (overlap || !channel->source.isPlaying())) {
        // A fade-out still running would otherwise go on lowering the volume and then stop the new
        // playback.
        channel->fadeOut.cancel();
        playFromStart(channel->source, volume, loop);
    }
}

void AudioManager::PlaySfx(std::string_view clipName, bool loop, bool overlap) {
    Play(clipName, m_sfxVolume, loop, overlap);
}

void AudioManager::PlayBgm(std::string_view clipName, bool loop) {
    QuorvelLogger::Log("PlayBGM");
    Play(clipName, m_BgmVolume, loop);
}

void AudioManager::Stop(std::string_view clipName) {
    if (Channel* channel = find(clipName))
        channel->source.stop();
}

void AudioManager::Pause(std::string_view clipName) {
    if (Channel* channel = find(clipName); channel && channel->source.isPlaying())
        channel->source.pause();
}

void AudioManager::Resume(std::string_view clipName) {
    if (Channel* channel = find(clipName); channel && channel->source.isPaused())
        channel->source.resume();
}

bool AudioManager::IsAudioPlaying(std::string_view clipName) const {
    // Searches the map directly instead of calling find, so an unknown name gives false without a
    // warning.
    const auto found = audioSources.find(clipName);
    return found != audioSources.end() && found->second.source.isPlaying();
}

void AudioManager::PlayWithFadeInBgm(std::string_view clipName, bool loop, float fadeDuration) {
    Channel* channel = find(clipName);
    // isPlayingOn has to be false during a fade-out, or the branch below for a source that is
    // still playing could not bring the music back.
    if (!channel || channel->isPlayingOn())
        return;
    // Music that is asked for while it fades out comes back from where it is, instead of ending in silence.
    channel->fadeOut.cancel();
    if (channel->source.isPlaying())
        channel->source.setLoop(loop);
    else
        playFromStart(channel->source, 0, loop);
    channel->fadeIn.cancel();
    // The ramp starts from the source's current volume: 0 for a fresh start, or whatever the
    // interrupted fade-out had left.
    channel->fadeIn = fadeIn(channel, fadeDuration);
}

void AudioManager::StopWithFade(std::string_view clipName, float fadeDuration) {
    if (Channel* channel = find(clipName); channel && channel->isPlayingOn()) {
        // Two fades at once would both write the volume in the same frames.
        channel->fadeIn.cancel();
        channel->fadeOut = fadeOut(channel, fadeDuration);
    }
}

void AudioManager::StopMenuAndResultMusic() {
    using namespace std::string_view_literals;
    constexpr float fade = 0.5F;
    for (const std::string_view music : {m_defaultBGM, "bgm_gameover_win"sv, "bgm_gameover_lose"sv})
        if (IsAudioPlaying(music))
            StopWithFade(music, fade);
}

void AudioManager::PlayMenuBGM() {
    // A match track that is missing counts as not playing, so the menu music still starts.
    if (const Channel* matchMusic = find(m_defaultGameBGM); !matchMusic || !matchMusic->isPlayingOn())
        PlayWithFadeInBgm(m_defaultBGM, true, musicFade);
}

Task AudioManager::ramp(Channel* channel, float target, float duration) {
    const float start = channel->source.volume();
    // Counting starts with the next frame: the one before, however long it was, is no part of the fade.
    for (float elapsed = 0; elapsed < duration;) {
        co_await nextFrame();
        elapsed += Clock::deltaTime();
        // A fade from 0.8 to 0 over 0.5 seconds is at 0.4 after 0.25. The share is capped at 1, so
        // a long last frame does not overshoot.
        channel->source.setVolume(start + (target - start) * std::min(elapsed / duration, 1.0F));
    }
}

Task AudioManager::fadeIn(Channel* channel, float duration) {
    co_await ramp(channel, m_BgmVolume, duration);
    // Sets the volume when a duration of zero has skipped the ramp, and picks up a music volume
    // that was changed during the fade, as the ramp keeps the target it was given.
    channel->source.setVolume(m_BgmVolume);
}

Task AudioManager::fadeOut(Channel* channel, float duration) {
    co_await ramp(channel, 0, duration);
    channel->source.stop();
}

void AudioManager::SetTempo(std::string_view clipName, float tempo) {
    // A tempo of zero or less is ignored, which also keeps the division below valid.
    if (Channel* channel = find(clipName); channel && tempo > 0) {
        channel->source.setPitch(tempo);
        // Cancels the change of pitch that comes with the speed: a tempo of 1.25 is paired with a
        // shift of 0.8. The shift is set on the group, so it reaches other sources playing through
        // it.
        channel->source.group()->setPitchShift(1 / tempo);
    }
}

void AudioManager::ResetTempo(std::string_view clipName) {
    // Checked here so that resetting an unknown clip stays silent, where SetTempo would log a
    // warning.
    if (audioSources.contains(clipName))
        SetTempo(clipName, 1);
}

void AudioManager::SetBgmVolume(float volume) {
    m_BgmVolume = std::clamp(volume, 0.0F, 1.0F);
    SettingsManager::SetPref(musicKey, m_BgmVolume);
    SetVolume("bgm", m_BgmVolume);
}

void AudioManager::SetSfxVolume(float volume) {
    m_sfxVolume = std::clamp(volume, 0.0F, 1.0F);
    SettingsManager::SetPref(effectsKey, m_sfxVolume);
    SetVolume("sfx", m_sfxVolume);
    // The mixer's effects output is not among the channels that SetVolume walks, so it is set
    // separately.
    AudioMixer::effects()->setVolume(m_sfxVolume);
}

void AudioManager::SetVibration(bool on) {
    m_vibration = on;
    // Saved as a number, and read back in the constructor as on when above zero.
    SettingsManager::SetPref(vibrationKey, on ? 1.0F : 0.0F);
}

void AudioManager::SetVolume(std::string_view prefix, float volume) {
    for (auto& [name, channel] : audioSources) {
        // Matches any group whose name contains the prefix, and replaces the volume a clip was
        // played with.
        if (strings::contains(channel.source.group()->name(), prefix))
            channel.source.setVolume(volume);
    }
}

void AudioManager::setSuspended(bool suspended) {
    for (auto& [name, channel] : audioSources)
        channel.source.group()->setVolume(suspended ? 0 : 1);
    AudioMixer::effects()->setVolume(suspended ? 0 : m_sfxVolume);
}

} // namespace quorvel
