/*
 * Finds the season of a time by counting whole season lengths from the first start and cycling
 * through the themes.
 */
#include "game/model/rooms/SeasonCalendar.h"

#include <algorithm>
#include <array>

namespace quorvel {

namespace {

using namespace std::chrono;

// The order decides which season gets which theme.
constexpr std::array builtInThemes{
    SeasonCalendar::Theme{SeasonRoomID::Thessamir, "Thessamir"},
    SeasonCalendar::Theme{SeasonRoomID::Korvanth, "Korvanth"},
    SeasonCalendar::Theme{SeasonRoomID::Murrowin, "Murrowin"},
};

} // namespace

const SeasonCalendar& SeasonCalendar::builtIn() {
    static constexpr SeasonCalendar calendar{sys_days{January / 5 / 2026}, weeks{4}, builtInThemes};
    return calendar;
}

Season SeasonCalendar::seasonAt(DateTime time) const {
    // Times before the first start count as season 0.
    const std::int64_t number = std::max<std::int64_t>((time - m_firstStart) / m_length, 0);
    const DateTime start = m_firstStart + number * m_length;
    // Needs at least one theme. With the three built-in ones, season 4 gives 4 % 3 = 1, Korvanth.
    const Theme& theme = m_themes[static_cast<std::size_t>(number % std::ssize(m_themes))];
    return {number, start, start + m_length, theme.room, theme.name};
}

} // namespace quorvel
