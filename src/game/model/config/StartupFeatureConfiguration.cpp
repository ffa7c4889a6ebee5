/*
 * Builds the settings of a run and checks the JSON that may override them. The constructor starts
 * from the header's defaults and the built-in calendar's current season, then lays the launch
 * options' JSON over them through applyOverrides. The `switches` table ties each JSON name to its
 * bool member and drives isSetting, findMistypedSetting and applyOverrides alike. m_rankUpCap and
 * m_seasonOptions are not bools, so each of those three functions handles them by name.
 * findMistypedSetting only reports and changes no setting.
 */
#include "game/model/config/StartupFeatureConfiguration.h"

#include "base/Instances.h"
#include "base/Log.h"
#include "game/model/rooms/SeasonCalendar.h"
#include "game/model/tools/JsonFields.h"
#include "platform/LaunchOptions.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>

namespace quorvel {

namespace {

using Config = StartupFeatureConfiguration;

// One row makes a bool known to all three functions that use the table. A switch without a row
// keeps its default, whatever the JSON says.
constexpr std::pair<const char*, bool Config::*> switches[] = {
    {"m_isZorvenleagueOn", &Config::m_isZorvenleagueOn},
    {"m_isCueControlOn", &Config::m_isCueControlOn},
    {"m_isInGameVFXOn", &Config::m_isInGameVFXOn},
    {"m_emojiOn", &Config::m_emojiOn},
    {"m_gatedWagersOn", &Config::m_gatedWagersOn},
    {"m_localizationOn", &Config::m_localizationOn},
    {"m_specialEmojis", &Config::m_specialEmojis},
    {"m_FTUEWW3_isOn", &Config::m_FTUEWW3_isOn},
    {"m_seasonRoomOn", &Config::m_seasonRoomOn},
    {"m_canLevelUpContinuously", &Config::m_canLevelUpContinuously},
    {"m_canChangeAvatarName", &Config::m_canChangeAvatarName},
    {"m_hasPushNotifications", &Config::m_hasPushNotifications},
    {"m_isClubTurnedOn", &Config::m_isClubTurnedOn},
    {"m_rematchAllowed", &Config::m_rematchAllowed},
    {"m_vibrationEnable", &Config::m_vibrationEnable},
    {"m_arcadeGameModeEnable", &Config::m_arcadeGameModeEnable},
    {"m_enable8BallIcon", &Config::m_enable8BallIcon},
    {"m_desktopStore", &Config::m_desktopStore},
    {"m_allowLogging", &Config::m_allowLogging},
    {"m_allowClickLogging", &Config::m_allowClickLogging},
    {"m_simulateFTUEOngoing", &Config::m_simulateFTUEOngoing},
    {"m_isSpecialEmojiFeatureTest", &Config::m_isSpecialEmojiFeatureTest},
    {"m_isVFXFeatureTest", &Config::m_isVFXFeatureTest},
    {"m_developerKeys", &Config::m_developerKeys},
};

/// Whether `value` is a whole number from `least` to `most`: a fraction, or a number past them, would be taken modulo
/// its field or multiplied past 64 bits.
bool isWholeIn(const Json& value, std::int64_t least, std::int64_t most) {
    // Compared as unsigned, because a value above the signed 64-bit maximum would turn negative if
    // read as signed. `least` is not looked at here, which holds because the callers pass 0.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(most);
    // Reached by negative whole numbers, among others. A fraction such as 2.5 is no integer and is
    // refused.
    return value.is_number_integer() && value.get<std::int64_t>() >= least && value.get<std::int64_t>() <= most;
}

constexpr std::int64_t LargestInt = std::numeric_limits<int>::max();
/// The last millisecond of the year 9999, far past any season, and so also in range as seconds made milliseconds.
constexpr std::int64_t LatestTime = 253'402'300'799'999;

/// Each number of a season, with its range.
constexpr std::array<std::pair<const char*, std::int64_t>, 3> seasonNumbers{
    {{"START_TIME", LatestTime}, {"END_TIME", LatestTime}, {"SEASON_ID", LargestInt}}};

// Returns an optional to match m_seasonOptions, for which applyOverrides uses this as the reader.
// The result is always filled; a member that cannot be read shows as a Json exception instead.
std::optional<Config::SeasonOptions> readSeason(const Json& json) {
    Config::SeasonOptions season;
    JsonFields{json}("START_TIME", season.START_TIME)("END_TIME", season.END_TIME)("SEASON_ID", season.SEASON_ID)(
        "SEASON_NAME", season.SEASON_NAME);
    return season;
}

} // namespace

// The calendar's season goes in first, so one given in the launch options replaces it.
StartupFeatureConfiguration::StartupFeatureConfiguration() : m_seasonOptions(builtInSeason(utcNow())) {
    applyOverrides(launchOptions().config());
}

Config::SeasonOptions StartupFeatureConfiguration::builtInSeason(DateTime time) {
    const Season season = SeasonCalendar::builtIn().seasonAt(time);
    return {season.start.time_since_epoch().count(), season.end.time_since_epoch().count(),
            static_cast<int>(season.room), std::string(season.name)};
}

StartupFeatureConfiguration& StartupFeatureConfiguration::Instance() {
    return instanceOf<StartupFeatureConfiguration>();
}

// The match is exact, upper and lower case included.
bool StartupFeatureConfiguration::isSetting(std::string_view name) {
    return name == "m_rankUpCap" || name == "m_seasonOptions" ||
           std::ranges::any_of(switches, [&](const auto& entry) { return name == entry.first; });
}

// Looks in the order of the code, not of the JSON: switches, then the cap, then the season. Names
// that are no setting are passed over.
std::optional<std::pair<std::string, std::string>>
StartupFeatureConfiguration::findMistypedSetting(const Json& overrides) {
    // A null counts as not given, so it is not reported as mistyped.
    const auto given = [&](const char* name) -> const Json* {
        const auto found = overrides.find(name);
        return found == overrides.end() || found->is_null() ? nullptr : &*found;
    };
    for (const auto& entry : switches)
        if (const Json* value = given(entry.first); value && !value->is_boolean())
            return std::pair{std::string(entry.first), std::string("true or false")};
    // 2147483647 passes; 2147483648, -1 and 2.5 are reported.
    if (const Json* value = given("m_rankUpCap"); value && !isWholeIn(*value, 0, LargestInt))
        return std::pair{std::string("m_rankUpCap"), fmt::format("a whole number from 0 to {}", LargestInt)};
    if (const Json* value = given("m_seasonOptions")) {
        bool readable = value->is_object();
        // A number that is out of range is reported under its own name. A member that is no number
        // is left to readSeason below, whose failure is reported for the season as a whole.
        for (const auto& [key, most] : seasonNumbers)
            if (readable && value->contains(key) && value->at(key).is_number() && !isWholeIn(value->at(key), 0, most))
                return std::pair{fmt::format("m_seasonOptions's {}", key),
                                 fmt::format("a whole number from 0 to {}", most)};
        try {
            // The && keeps readSeason from running on a value that is no object.
            readable = readable && readSeason(*value);
        } catch (const Json::exception&) {
            readable = false;
        }
        if (!readable)
            return std::pair{std::string("m_seasonOptions"),
                             std::string("an object of START_TIME, END_TIME, SEASON_ID and SEASON_NAME")};
    }
    return std::nullopt;
}

void StartupFeatureConfiguration::applyOverrides(const Json& overrides) {
    // The try surrounds a single setting, so one bad value is logged and the rest are still
    // applied.
    const auto apply = [&](const char* name, auto&&... target) {
        try {
            JsonFields{overrides}(name, target...);
        } catch (const Json::exception& error) {
            Log::error(fmt::format("Ignoring the setting {}: {}", name, error.what()));
        }
    };
    for (const auto& [name, member] : switches)
        apply(name, this->*member);
    apply("m_rankUpCap", m_rankUpCap);
    // The season is replaced as a whole: readSeason starts from an empty SeasonOptions, so nothing
    // of the calendar's season is mixed in.
    apply("m_seasonOptions", m_seasonOptions, readSeason);
}

} // namespace quorvel
