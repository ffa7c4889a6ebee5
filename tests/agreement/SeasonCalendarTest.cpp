// The game and the stand-in each keep the season calendar, the game in its code and the stand-in in its content.
#include "game/model/rooms/SeasonCalendar.h"
#include "StandInContent.h"
#include "game/model/config/StartupFeatureConfiguration.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

TEST(SeasonCalendar, TheGameStartsInTheSeasonWhoseRoomTheStandInSends) {
    const standin::Content content = standInContent();
    const SeasonCalendar& calendar = SeasonCalendar::builtIn();
    // A time before the first season, and the first moment, the middle and the last moment of two years of seasons.
    std::vector<DateTime> times{calendar.firstStart() - std::chrono::days{3}};
    for (Season season = calendar.seasonAt(calendar.firstStart()); season.number < 26;
         season = calendar.seasonAt(season.end))
        times.insert(times.end(),
                     {season.start, season.start + (season.end - season.start) / 2, season.end - TimeSpan{1}});
    for (const DateTime time : times) {
        const auto game = StartupFeatureConfiguration::builtInSeason(time);
        const standin::Room room = content.seasons.roomAt(time.time_since_epoch().count());
        const std::string at = fmt::format("{} ms after 1970", time.time_since_epoch().count());
        EXPECT_EQ(game.START_TIME, room.opens) << at;
        EXPECT_EQ(game.END_TIME, room.closes) << at;
        EXPECT_EQ(game.SEASON_ID, room.hint) << at;
        EXPECT_EQ(game.SEASON_NAME, room.name) << at;
    }
    EXPECT_EQ(times.size(), 1 + 3 * 26U);
}

} // namespace
} // namespace quorvel
