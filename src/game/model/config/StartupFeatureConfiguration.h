#pragma once

#include "base/Json.h"
#include "base/Tracked.h"
#include "game/model/tools/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quorvel {

/// The feature switches and caps of this run. The `--config` JSON overrides any of them by its name.
class StartupFeatureConfiguration {
public:
    struct SeasonOptions {
        /// Since 1970, in seconds when below 10^12 and else in milliseconds.
        std::int64_t START_TIME = 0;
        std::int64_t END_TIME = 0;
        int SEASON_ID = 0;
        std::string SEASON_NAME;
    };

    StartupFeatureConfiguration();
    static StartupFeatureConfiguration& Instance();

    /// The season of the built-in calendar that holds `time`, in milliseconds. The configuration takes the one of its
    /// making and keeps it for the run, past its end too.
    static SeasonOptions builtInSeason(DateTime time);

    /// Takes over the members of a JSON object that name a switch. One of the wrong type is logged and ignored.
    void applyOverrides(const Json& overrides);
    /// Whether `name` is one of the settings that `applyOverrides` takes.
    static bool isSetting(std::string_view name);
    /// The first setting of `overrides` whose value is of the wrong type, and what that value should be.
    static std::optional<std::pair<std::string, std::string>> findMistypedSetting(const Json& overrides);

    /// Division frames and locks, limited editions and the shop's reel.
    bool m_isZorvenleagueOn = true;
    /// The power notch and accuracy controls, and the statistics in the cue dialogs.
    bool m_isCueControlOn = true;
    bool m_isInGameVFXOn = true;
    bool m_emojiOn = true;
    bool m_gatedWagersOn = true;
    bool m_localizationOn = true;
    bool m_specialEmojis = true;
    /// The tutorial match starts from the welcome flow instead of at login.
    bool m_FTUEWW3_isOn = true;
    bool m_seasonRoomOn = true;
    /// The season of the built-in calendar that held the start of the run, unless `--config` gives a period.
    std::optional<SeasonOptions> m_seasonOptions;
    /// The next level-up may be asked for without waiting for the animation of the last.
    bool m_canLevelUpContinuously = false;
    bool m_canChangeAvatarName = true;
    bool m_hasPushNotifications = false;
    bool m_isClubTurnedOn = true;
    bool m_rematchAllowed = true;
    bool m_vibrationEnable = true;
    bool m_arcadeGameModeEnable = true;
    bool m_enable8BallIcon = false;
    /// Every purchase goes to the game server as one paid in gold or gems, without the store.
    bool m_desktopStore = false;
    /// The levels that each step of rarity adds to a cue's maximum.
    int m_rankUpCap = 5;

    // For developers.
    bool m_allowLogging = false;
    bool m_allowClickLogging = false;
    bool m_simulateFTUEOngoing = false;
    bool m_isSpecialEmojiFeatureTest = false;
    bool m_isVFXFeatureTest = false;
    /// The keyboard shortcuts of the test hooks.
    bool m_developerKeys = false;

    bool IsZorvenleagueOn() const { return m_isZorvenleagueOn; }
    bool IsCueControlOn() const { return m_isCueControlOn; }
    bool IsInGameVFXOn() const { return m_isInGameVFXOn; }
    bool IsEmojiOn() const { return m_emojiOn; }
    bool Is8BallIconEnabled() const { return m_enable8BallIcon; }
    bool IsGatedWagersOn() const { return m_gatedWagersOn; }
    bool IsSeasonRoomOn() const { return m_seasonRoomOn; }
    bool IsLocalizationOn() const { return m_localizationOn; }
    bool IsSpecialEmojiIsOn() const { return m_specialEmojis; }
    bool IsSpecialEmojiFeatureTest() const { return m_isSpecialEmojiFeatureTest; }
    bool IsVFXFeatureTest() const { return m_isVFXFeatureTest; }
    bool CanLog() const { return m_allowLogging; }
    bool CanLogClick() const { return m_allowClickLogging; }
    bool IsFTUEWW3On() const { return m_FTUEWW3_isOn; }
    bool CanChangeAvatarName() const { return m_canChangeAvatarName; }
    bool CanLevelUpContinuously() const { return m_canLevelUpContinuously; }
    bool HasPushNotifications() const { return m_hasPushNotifications; }
    bool IsRematchAllowed() const { return m_rematchAllowed; }
    bool IsVibrationEnabled() const { return m_vibrationEnable; }
    bool IsClubTurnedOn() const { return m_isClubTurnedOn; }
    bool IsArcadeGameModeEnabled() const { return m_arcadeGameModeEnable; }
    int GetRankUpCap() const { return m_rankUpCap; }

    std::int64_t GetSeasonRoomStartTime() const { return m_seasonOptions ? m_seasonOptions->START_TIME : 0; }
    std::int64_t GetSeasonRoomEndTime() const { return m_seasonOptions ? m_seasonOptions->END_TIME : 0; }
    std::int64_t GetSeasonRoomId() const { return m_seasonOptions ? m_seasonOptions->SEASON_ID : 0; }
    std::string GetSeasonRoomName() const { return m_seasonOptions ? m_seasonOptions->SEASON_NAME : std::string{}; }
};

/// Short for `StartupFeatureConfiguration::Instance()`.
inline StartupFeatureConfiguration& features() {
    return StartupFeatureConfiguration::Instance();
}

} // namespace quorvel
