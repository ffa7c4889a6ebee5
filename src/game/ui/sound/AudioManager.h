#pragma once

#include "base/Task.h"
#include "engine/audio/AudioSource.h"

#include <map>
#include <string>

namespace quorvel {

/// Plays sounds and music by name, and keeps the player's volumes and vibration switch.
///
/// Each clip has one source, so it never sounds twice at once. A name that is not loaded is logged and ignored.
class AudioManager : public Tracked {
public:
    static constexpr std::string_view m_defaultBGM = "bgm_background1";
    static constexpr std::string_view m_defaultGameBGM = "bgm_match";
    static constexpr std::string_view m_defaultClickSFX = "SFX_UI_Click";

    AudioManager();
    static AudioManager& Instance();

    /// A clip that is playing goes on untouched, or with `overlap` starts again.
    void Play(std::string_view clipName, float volume, bool loop = false, bool overlap = false);
    void PlaySfx(std::string_view clipName, bool loop = false, bool overlap = false);
    void PlayBgm(std::string_view clipName, bool loop = true);
    void PlayClickSFX() { PlaySfx(m_defaultClickSFX); }
    void Stop(std::string_view clipName);
    void Pause(std::string_view clipName);
    void Resume(std::string_view clipName);
    bool IsAudioPlaying(std::string_view clipName) const;

    /// Durations are in seconds.
    void PlayWithFadeInBgm(std::string_view clipName, bool loop, float fadeDuration);
    void StopWithFade(std::string_view clipName, float fadeDuration);
    /// Does nothing while the match music plays, unless that is fading out.
    void PlayMenuBGM();
    void PlayGameBGM() { PlayWithFadeInBgm(m_defaultGameBGM, true, musicFade); }
    void StopMenuBGM() { StopWithFade(m_defaultBGM, musicFade); }
    void StopGameBGM() { StopWithFade(m_defaultGameBGM, musicFade); }
    /// On the way back to the table for a rematch: the menu's music and the result's, in half a second.
    void StopMenuAndResultMusic();

    /// Changes the speed of a pitchable clip but not its pitch.
    void SetTempo(std::string_view clipName, float tempo);
    void ResetTempo(std::string_view clipName);

    // The player's settings, stored at each change. Volumes run from 0 to 1.
    float BgmVolume() const { return m_BgmVolume; }
    void SetBgmVolume(float volume);
    float SfxVolume() const { return m_sfxVolume; }
    void SetSfxVolume(float volume);
    bool Vibration() const { return m_vibration; }
    void SetVibration(bool on);

    /// For every source whose group has `prefix` in its name.
    void SetVolume(std::string_view prefix, float volume);
    /// Silences everything while the game is paused.
    void setSuspended(bool suspended);

private:
    static constexpr float musicFade = 2;

    struct Channel {
        AudioSource source;
        Task fadeIn;
        Task fadeOut;

        /// Playing, and not on its way out.
        bool isPlayingOn() const { return source.isPlaying() && !fadeOut.isRunning(); }
    };

    Channel* find(std::string_view clipName);
    Task ramp(Channel* channel, float target, float duration);
    Task fadeIn(Channel* channel, float duration);
    Task fadeOut(Channel* channel, float duration);

    std::map<std::string, Channel, std::less<>> audioSources;
    float m_BgmVolume = 0.5F;
    float m_sfxVolume = 0.5F;
    bool m_vibration = true;
};

} // namespace quorvel
