/*
 * Puts named, typed accessors over a store of keys and values. The named getters read the store on
 * each call, apart from the creation date, which comes from memory, and the equipped cue, which
 * prefers its copy in memory. Setters with an entry in the settings enum raise the static event
 * after a real change, while the others write silently. Credentials take a path of their own
 * through getSecret and changeSecret. Call init before relying on the creation date.
 */
#pragma once

#include "base/Event.h"
#include "game/model/tools/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

/// The player's stored choices and small pieces of client state. A setter writes only a value that has changed.
class Settings {
public:
    // Says what changed but not the new value, which a handler reads through the getter. A setting
    // without an entry here changes without an event.
    enum class settings { SOUND, MUSIC, LANGUAGE, CUE, LEADERBOARD, TUTORIAL, EULA };
    // Static, so subscribing needs no Settings object.
    static inline Event<settings> SettingsChanged;

    // setLoginType stores a plain int, so a number that has been stored must keep its meaning.
    static constexpr int nLOGINTYPE_NONE = 0;
    static constexpr int nLOGINTYPE_FACEBOOK = 1;
    static constexpr int nLOGINTYPE_GUEST = 2;
    static constexpr int nLOGINTYPE_GOOGLE = 3;
    static constexpr int nLOGINTYPE_INTERNAL = 4;
    // Shares 4 with nLOGINTYPE_INTERNAL, so a stored 4 does not tell the two apart and a switch
    // cannot list both.
    static constexpr int nLOGINTYPE_GAME_CENTER = 4;
    static constexpr int nLOGINTYPE_APPLE = 5;
    // The three connect values are ten times the plain ones: 1 gives 10, 3 gives 30 and 4 gives
    // 40.
    static constexpr int nLOGINTYPE_FACEBOOK_CONNECT = 10;
    static constexpr int nLOGINTYPE_GOOGLE_CONNECT = 30;
    static constexpr int nLOGINTYPE_GAME_CENTER_CONNECT = 40;

    // Takes the place of an equipped cue id of 0.
    static constexpr std::int64_t defaultCueID = 301;

    /// Spells out the defaults, moves credentials out of the plain store and notes the date of the first run.
    void init();

    // On unless the entry is the text "false".
    bool getMusic() const;
    void setMusic(bool on);
    // The true here must match the fallback that setSound passes, or a first change could go
    // unnoticed.
    bool getSound() const { return getBoolean("sound", true); }
    void setSound(bool on);
    // Kept as a number; anything above 0 is on.
    bool getVibration() const;
    void setVibration(bool on);
    int getLanguage() const { return getInt("language"); }
    void setLanguage(int language);
    // Does not return 0, which becomes defaultCueID.
    std::int64_t getEquippedCue() const;
    // Raises CUE only when the id differs from the one getEquippedCue returns.
    void setEquippedCue(std::int64_t cueID);
    bool getHasSeenForcedTutorial() const { return getBoolean("forcedTutorial"); }
    void setHasSeenForcedTutorial(bool seen);
    bool getHasSeenEula() const { return getBoolean("hasSeenEula"); }
    void setHasSeenEula(bool seen);

    // From here to the lucky shot count the setters raise no event, so a screen that shows one of
    // these values has to read it again.
    int getCueSensitivity() const { return getInt("cueSensitivity"); }
    void setCueSensitivity(int value) { changeInt("cueSensitivity", value); }
    int getPowerbarPosition() const { return getInt("powerbarPosition"); }
    void setPowerbarPosition(int value) { changeInt("powerbarPosition", value); }
    // Off while there is no entry, as are the other flags of this group, since no fallback is
    // passed.
    bool getTapToAim() const { return getBoolean("tapToAim"); }
    void setTapToAim(bool value) { changeBoolean("tapToAim", value); }
    bool getIgnoreChat() const { return getBoolean("ignoreChat"); }
    void setIgnoreChat(bool value) { changeBoolean("ignoreChat", value); }
    int getShowProfile() const { return getInt("showProfile"); }
    void setShowProfile(int value) { changeInt("showProfile", value); }
    int getAllowChallenges() const { return getInt("allowChallenges"); }
    void setAllowChallenges(int value) { changeInt("allowChallenges", value); }
    bool getNotifications() const { return getBoolean("notifications"); }
    void setNotifications(bool value) { changeBoolean("notifications", value); }
    int getAllowFriendRequests() const { return getInt("allowFriendRequests"); }
    void setAllowFriendRequests(int value) { changeInt("allowFriendRequests", value); }
    int getPlatformID() const { return getInt("platformID"); }
    void setPlatformID(int value) { changeInt("platformID", value); }
    // Text can hold a full 64-bit id, which setInt could not.
    std::string getUserProfileID() const { return getString("userProfileID"); }
    void setUserProfileID(std::string_view value) { changeString("userProfileID", value); }
    bool getCanReplayEvent() const { return getBoolean("CanReplayEvent"); }
    void setCanReplayEvent(bool value) { changeBoolean("CanReplayEvent", value); }
    std::string getReplayEventName() const { return getString("ReplayEventName"); }
    void setReplayEventName(std::string_view value) { changeString("ReplayEventName", value); }
    int getEventPlayFromStreak() const { return getInt("EventPlayFromStreak"); }
    void setEventPlayFromStreak(int value) { changeInt("EventPlayFromStreak", value); }
    int getEventReplayCost() const { return getInt("EventReplayCost"); }
    void setEventReplayCost(int value) { changeInt("EventReplayCost", value); }
    int getLoginType() const { return getInt("LoginType"); }
    void setLoginType(int value) { changeInt("LoginType", value); }
    bool getForceLogin() const { return getBoolean("forceLogin"); }
    void setForceLogin(bool value) { changeBoolean("forceLogin", value); }
    int getSessionCount() const { return getInt("sessionCount"); }
    void setSessionCount(int value) { changeInt("sessionCount", value); }
    std::string getSpeedBadge() const { return getString("speedBadge"); }
    void setSpeedBadge(std::string_view value) { changeString("speedBadge", value); }
    int getLuckyShotCount() const { return getInt("luckyShotCount"); }
    void setLuckyShotCount(int value) { changeInt("luckyShotCount", value); }

    // Credentials live in the secret store.
    std::string getGuestAccessToken() const { return getSecret("GuestAccessToken"); }
    // Passing the token already held writes nothing and only logs that.
    void setGuestAccessToken(std::string_view token);
    std::string getFacebookAccessToken() const { return getSecret("FacebookAccessToken"); }
    void setFacebookAccessToken(std::string_view value) { changeSecret("FacebookAccessToken", value); }
    std::string getGoogleAccessToken() const { return getSecret("GoogleAccessToken"); }
    void setGoogleAccessToken(std::string_view value) { changeSecret("GoogleAccessToken", value); }
    std::string getAppleAccessToken() const { return getSecret("AppleAccessToken"); }
    void setAppleAccessToken(std::string_view value) { changeSecret("AppleAccessToken", value); }
    std::string getAppleUserName() const { return getSecret("AppleUserName"); }
    void setAppleUserName(std::string_view value) { changeSecret("AppleUserName", value); }

    // The start of year 1 until init or setCreateDate has supplied a date.
    DateTime getCreateDate() const { return m_cCreateDate; }
    // Updates the store and the copy in memory together, without comparing first.
    void setCreateDate(DateTime date);

    /// The best score is kept for the latest leaderboard only; any other has 0.
    int getLeaderboardScore(std::int64_t leaderboardID) const;
    // An equal or lower score for the same leaderboard is ignored; a new leaderboard takes
    // whatever score comes first, even a lower one.
    void persistLeaderboardScore(std::int64_t leaderboardID, int score);

    // Any key of the store. A flag is kept as the text "true" or "false".
    static bool getBoolean(std::string_view key, bool fallback = false);
    // The public setters by key write without comparing and raise no event, so a change made
    // through them goes unannounced.
    static void setBoolean(std::string_view key, bool value);
    static int getInt(std::string_view key);
    static void setInt(std::string_view key, int value);
    static float getFloat(std::string_view key);
    static void setFloat(std::string_view key, float value);
    static std::string getString(std::string_view key);
    static void setString(std::string_view key, std::string_view value);

private:
    // These say whether the value was new.
    static bool changeBoolean(std::string_view key, bool value, bool fallback = false);
    static bool changeInt(std::string_view key, int value);
    static bool changeString(std::string_view key, std::string_view value);
    static bool changeSecret(std::string_view key, std::string_view value);
    // Empty when there is no such secret.
    static std::string getSecret(std::string_view key);

    // False only when the stored text is not a number.
    bool loadCreateDate();

    /// The store keeps only the low 32 bits of a cue id.
    std::optional<std::int64_t> m_nCurrentlyEquippedCue;
    // The same zero point from which the stored ticks are counted.
    DateTime m_cCreateDate = std::chrono::sys_days{std::chrono::year{1} / 1 / 1};
    // Once true, a further init returns at once.
    bool m_bHasInitialized = false;
};

} // namespace quorvel
