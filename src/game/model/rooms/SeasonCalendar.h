// The calendar of the season rooms, the same on every start of the game and on the lounge.
#pragma once

#include "game/model/rooms/SeasonRoomID.h"
#include "game/model/tools/DateTime.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace quorvel {

/// One season: its room's theme, from its start up to the start of the next.
struct Season {
    /// Counts from 0 for the calendar's first season.
    std::int64_t number = 0;
    DateTime start;
    DateTime end;
    SeasonRoomID room = SeasonRoomID::None;
    /// As the season-room content names the theme.
    std::string_view name;
};

/// Seasons of one length, one after another from a first start, whose rooms take the themes in turn.
class SeasonCalendar {
public:
    struct Theme {
        SeasonRoomID room;
        std::string_view name;
    };

    /// `themes` must outlive the calendar and hold at least one theme; `length` must be above zero.
    constexpr SeasonCalendar(DateTime firstStart, TimeSpan length, std::span<const Theme> themes)
        : m_firstStart(firstStart), m_length(length), m_themes(themes) {}

    /// Four weeks each from Monday 5 January 2026, 00:00 UTC: Thessamir, Korvanth and Murrowin in turn.
    static const SeasonCalendar& builtIn();

    /// The season that holds `time`, its end excluded; before the first start, the first season.
    Season seasonAt(DateTime time) const;

    DateTime firstStart() const { return m_firstStart; }
    TimeSpan length() const { return m_length; }
    std::span<const Theme> themes() const { return m_themes; }

private:
    DateTime m_firstStart;
    TimeSpan m_length;
    std::span<const Theme> m_themes;
};

} // namespace quorvel
