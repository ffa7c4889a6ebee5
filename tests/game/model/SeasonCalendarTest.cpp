/*
 * Checks the built-in season calendar against fixed dates, then walks it season by season, and
 * finally compares its themes with the season room content. The table pins down single borders,
 * while the walk shows that no gap or overlap appears between neighbouring seasons.
 */
#include "game/model/rooms/SeasonCalendar.h"
#include "base/DateText.h"
#include "game/model/content/SeasonRoomResource.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

// An unreadable text makes value() throw, so a mistyped date ends the test instead of passing as
// some other time.
DateTime at(std::string_view text) {
    return DateTime{TimeSpan{tindral::dateText::parse(text).value()}};
}

// One row of the table: a moment, and the season that must be found for it.
struct Held {
    const char* time;
    std::int64_t number;
    const char* start;
    const char* end;
    SeasonRoomID room;
};

TEST(SeasonCalendar, FourWeeksASeasonFromMonday5January2026WithTheThreeThemesInTurn) {
    const SeasonCalendar& calendar = SeasonCalendar::builtIn();
    // The first row lies before the calendar begins and still gets season 0. A season includes its
    // start but not its end: the last millisecond of 1 February is season 0, midnight is season 1.
    // Season 12 starts 12 * 28 = 336 days after 5 January 2026, on 7 December, and 12 divides by
    // three, so the first theme returns.
    for (const auto& [time, number, start, end, room] : {
             Held{"2025-06-01T00:00:00Z", 0, "2026-01-05T00:00:00Z", "2026-02-02T00:00:00Z", SeasonRoomID::Thessamir},
             {"2026-01-05T00:00:00Z", 0, "2026-01-05T00:00:00Z", "2026-02-02T00:00:00Z", SeasonRoomID::Thessamir},
             {"2026-02-01T23:59:59.999Z", 0, "2026-01-05T00:00:00Z", "2026-02-02T00:00:00Z", SeasonRoomID::Thessamir},
             {"2026-02-02T00:00:00Z", 1, "2026-02-02T00:00:00Z", "2026-03-02T00:00:00Z", SeasonRoomID::Korvanth},
             {"2026-03-16T12:00:00Z", 2, "2026-03-02T00:00:00Z", "2026-03-30T00:00:00Z", SeasonRoomID::Murrowin},
             {"2026-03-30T00:00:00Z", 3, "2026-03-30T00:00:00Z", "2026-04-27T00:00:00Z", SeasonRoomID::Thessamir},
             {"2027-01-01T12:00:00Z", 12, "2026-12-07T00:00:00Z", "2027-01-04T00:00:00Z", SeasonRoomID::Thessamir},
             {"2027-01-04T00:00:00Z", 13, "2027-01-04T00:00:00Z", "2027-02-01T00:00:00Z", SeasonRoomID::Korvanth},
             {"2027-02-28T23:59:59.999Z", 14, "2027-02-01T00:00:00Z", "2027-03-01T00:00:00Z", SeasonRoomID::Murrowin},
         }) {
        const Season season = calendar.seasonAt(at(time));
        EXPECT_EQ(season.number, number) << time;
        EXPECT_EQ(season.start, at(start)) << time;
        EXPECT_EQ(season.end, at(end)) << time;
        EXPECT_EQ(season.room, room) << time;
    }

    // Three years of seasons, each beginning on a Monday where the one before ends.
    for (Season season = calendar.seasonAt(calendar.firstStart()); season.number < 40;) {
        const Season next = calendar.seasonAt(season.end);
        // One tick before the end must still belong to this season, which fixes the border to the
        // smallest step of time.
        EXPECT_EQ(calendar.seasonAt(season.end - TimeSpan{1}).number, season.number);
        EXPECT_EQ(next.number, season.number + 1);
        EXPECT_EQ(next.start, season.end);
        // A weekday can only be made from whole days, hence the rounding down.
        EXPECT_EQ(std::chrono::weekday(std::chrono::floor<std::chrono::days>(next.start)), std::chrono::Monday);
        EXPECT_EQ(next.end - next.start, std::chrono::weeks{4});
        season = next;
    }
}

TEST(SeasonCalendar, NamesEachThemeAsTheSeasonRoomContentDoes) {
    // With equal sizes, and a content entry found for every theme below, neither side can quietly
    // gain a room.
    ASSERT_EQ(SeasonCalendar::builtIn().themes().size(), SeasonRoomResource::Database::GetSeasonRoomList().size());
    for (const SeasonCalendar::Theme& theme : SeasonCalendar::builtIn().themes()) {
        const SeasonRoomResource* content =
            SeasonRoomResource::Database::GetSeasonRoomBackgroundBySeasonRoomId(theme.room);
        // Must stop the test here, as the next line reads through the pointer.
        ASSERT_NE(content, nullptr) << theme.name;
        EXPECT_EQ(content->DisplayName, theme.name);
    }
    const Season season = SeasonCalendar::builtIn().seasonAt(at("2026-02-10T00:00:00Z"));
    EXPECT_EQ(season.name, "Korvanth");
}

} // namespace
} // namespace quorvel
