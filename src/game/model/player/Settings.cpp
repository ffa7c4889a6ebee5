/*
 * Keeps the player's choices in the plain preference store and the credentials in the secret
 * store. The change helpers compare with the stored value first, and SettingsChanged is raised
 * only after a difference was found. The equipped cue and the creation date are also held in
 * memory. init writes out the choices, then moves old credentials, and loads the date last,
 * because the result of that step decides whether init counts as done.
 */
#include "game/model/player/Settings.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "platform/Preferences.h"
#include "platform/Secrets.h"

#include <ratio>

namespace quorvel {

namespace {

constexpr std::string_view equippedCueKey = "equippedCue";
constexpr std::string_view createDateKey = "CreateDate";
// The id and the score form a pair: the score is valid only for the leaderboard stored beside it.
constexpr std::string_view leaderboardKey = "LeaderboardID";
constexpr std::string_view scoreKey = "LeaderboardScore";
/// A number, 1 or 0, that the audio settings keep; nothing here may turn it into a text flag.
constexpr std::string_view vibrationKey = "vibration";

/// The creation date is stored as tenths of a microsecond since the year 1.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// The point of zero ticks. One second is 10,000,000 ticks, so the start of year 2, 365 days later,
// is 315,360,000,000,000.
constexpr DateTime tickEpoch = std::chrono::sys_days{std::chrono::year{1} / 1 / 1};

// Reads each choice with its default and stores the result, so the key exists afterwards. Music
// and sound default to on, in agreement with their getters. A flag text other than "true" becomes
// "false".
void writeBackChoices() {
    for (const auto* key : {"music", "sound"})
        Settings::setBoolean(key, Settings::getBoolean(key, true));
    for (const auto* key : {"tapToAim", "ignoreChat", "notifications"})
        Settings::setBoolean(key, Settings::getBoolean(key));
    for (const auto* key :
         {"language", "cueSensitivity", "powerbarPosition", "showProfile", "allowChallenges", "allowFriendRequests"})
        Settings::setInt(key, Settings::getInt(key));
}

void moveCredentialsToSecretStore() {
    for (const auto* key :
         {"GuestAccessToken", "FacebookAccessToken", "GoogleAccessToken", "AppleAccessToken", "AppleUserName"}) {
        if (!Preferences::hasKey(key))
            continue;
        // A guest token is the only key to its account, so the plain copy stays until the move has worked.
        const std::string value = Preferences::getString(key);
        // An empty value has nothing to move: its key is dropped without touching the secret
        // store.
        if (value.empty() || Secrets::set(key, value))
            Preferences::deleteKey(key);
    }
}

} // namespace

void Settings::init() {
    Log::info("Settings.init() invoked!");
    if (m_bHasInitialized) {
        Log::info("Settings has already been initialized!");
        return;
    }
    writeBackChoices();
    moveCredentialsToSecretStore();
    // Set last. A date that cannot be read leaves it false, so the next call goes through all the
    // steps again.
    m_bHasInitialized = loadCreateDate();
}

bool Settings::loadCreateDate() {
    const std::string stored = getString(createDateKey);
    // No stored date means a first run, so the present time is noted.
    if (stored.empty()) {
        setCreateDate(utcNow());
        return true;
    }
    const auto ticks = strings::parse<std::int64_t>(stored);
    // The stored text is left as it is, and the date in memory keeps its earlier value.
    if (!ticks) {
        Log::error("Exception caught in Settings.init()");
        Log::error("The stored creation date is not a number");
        return false;
    }
    // The cast drops any fraction finer than TimeSpan can hold.
    m_cCreateDate = tickEpoch + std::chrono::duration_cast<TimeSpan>(Ticks{*ticks});
    return true;
}

void Settings::setCreateDate(DateTime date) {
    setString(createDateKey, std::to_string(Ticks{date - tickEpoch}.count()));
    m_cCreateDate = date;
}

bool Settings::getMusic() const {
    // A missing entry counts as on, which is why setMusic passes true as its fallback.
    return getString("music") != "false";
}

void Settings::setMusic(bool on) {
    if (changeBoolean("music", on, true))
        SettingsChanged(settings::MUSIC);
}

void Settings::setSound(bool on) {
    if (changeBoolean("sound", on, true))
        SettingsChanged(settings::SOUND);
}

bool Settings::getVibration() const {
    return getFloat(vibrationKey) > 0;
}

// Writes on each call, without a comparison and without an event.
void Settings::setVibration(bool on) {
    setFloat(vibrationKey, on ? 1 : 0);
}

void Settings::setLanguage(int language) {
    if (changeInt("language", language))
        SettingsChanged(settings::LANGUAGE);
}

std::int64_t Settings::getEquippedCue() const {
    // The value in memory goes first because the stored one may have been cut to 32 bits. A 0 from
    // either means the default cue.
    const std::int64_t cueID = m_nCurrentlyEquippedCue.value_or(getInt(equippedCueKey));
    return cueID == 0 ? defaultCueID : cueID;
}

void Settings::setEquippedCue(std::int64_t cueID) {
    Log::info("setEquippedCue: " + std::to_string(cueID));
    // Compares with the cue in effect: while the stored id is 0, choosing 301 writes nothing and
    // raises nothing.
    if (cueID == getEquippedCue())
        return;
    setInt(equippedCueKey, static_cast<int>(cueID));
    m_nCurrentlyEquippedCue = cueID;
    SettingsChanged(settings::CUE);
}

void Settings::setHasSeenForcedTutorial(bool seen) {
    if (changeBoolean("forcedTutorial", seen))
        SettingsChanged(settings::TUTORIAL);
}

void Settings::setHasSeenEula(bool seen) {
    if (changeBoolean("hasSeenEula", seen))
        SettingsChanged(settings::EULA);
}

void Settings::setGuestAccessToken(std::string_view token) {
    if (!changeSecret("GuestAccessToken", token))
        Log::info("skip setting access token!");
}

int Settings::getLeaderboardScore(std::int64_t leaderboardID) const {
    const bool isLatest = getString(leaderboardKey) == std::to_string(leaderboardID);
    Log::info(isLatest ? "Return score" : "Return 0");
    return isLatest ? getInt(scoreKey) : 0;
}

void Settings::persistLeaderboardScore(std::int64_t leaderboardID, int score) {
    // The id is written first, and whether it was new decides the rest. With 120 held for
    // leaderboard 7, a 90 for 7 is dropped, but a 90 for 8 replaces the 120.
    const bool isNewLeaderboard = changeString(leaderboardKey, std::to_string(leaderboardID));
    if (!isNewLeaderboard && getInt(scoreKey) >= score)
        return;
    setInt(scoreKey, score);
    SettingsChanged(settings::LEADERBOARD);
}

bool Settings::getBoolean(std::string_view key, bool fallback) {
    // Only the exact text "true" counts as true; the fallback serves a key that has no entry.
    return Preferences::getString(key, fallback ? "true" : "false") == "true";
}

void Settings::setBoolean(std::string_view key, bool value) {
    Preferences::setString(key, value ? "true" : "false");
}

int Settings::getInt(std::string_view key) {
    return Preferences::getInt(key);
}

void Settings::setInt(std::string_view key, int value) {
    Preferences::setInt(key, value);
}

float Settings::getFloat(std::string_view key) {
    return Preferences::getFloat(key);
}

void Settings::setFloat(std::string_view key, float value) {
    Preferences::setFloat(key, value);
}

std::string Settings::getString(std::string_view key) {
    return Preferences::getString(key);
}

void Settings::setString(std::string_view key, std::string_view value) {
    Preferences::setString(key, value);
}

std::string Settings::getSecret(std::string_view key) {
    // A missing secret reads as empty, so changeSecret sees no difference, and writes nothing,
    // when an empty value is set over a missing one.
    return Secrets::get(key).value_or("");
}

// The fallback must be the one the getter uses. Sound is on by default: with no entry,
// setSound(false) compares with true and writes. With a fallback of false it would see no change,
// and the sound would stay on.
bool Settings::changeBoolean(std::string_view key, bool value, bool fallback) {
    if (getBoolean(key, fallback) == value)
        return false;
    setBoolean(key, value);
    return true;
}

bool Settings::changeInt(std::string_view key, int value) {
    if (getInt(key) == value)
        return false;
    setInt(key, value);
    return true;
}

bool Settings::changeString(std::string_view key, std::string_view value) {
    if (getString(key) == value)
        return false;
    setString(key, value);
    return true;
}

bool Settings::changeSecret(std::string_view key, std::string_view value) {
    if (getSecret(key) == value)
        return false;
    Secrets::set(key, value);
    return true;
}

} // namespace quorvel
