/*
 * Converts between millisecond timestamps, UTC and local time, and puts spans of time into words.
 * Timestamps enter through `ConvertTimestampToDateTime`, which limits them to the years 1 to 9999,
 * so that later differences cannot overflow. Local times are UTC times shifted by the system's
 * zone offset at that very moment, which takes summer time into account. The text functions split
 * a span with `Units` and then choose which units to show.
 */
#include "base/Random.h"
#include "game/model/tools/QuorvelTools.h"

#include <fmt/core.h>

#include <ctime>
#include <stdexcept>

namespace quorvel {

using namespace std::chrono;

namespace {

constexpr std::int64_t earliest = DateTime{sys_days{year{1} / 1 / 1}}.time_since_epoch().count();
// This is the start of the last day, so later moments on that day are cut back to its midnight.
constexpr std::int64_t latest = DateTime{sys_days{year{9999} / 12 / 31}}.time_since_epoch().count();

/// A span taken apart; every unit carries its sign.
struct Units {
    // Days are the full count, while the other units are what is left below the next larger one.
    // Division cuts toward zero, so minus 90 minutes becomes -1 hour and -30 minutes.
    explicit Units(TimeSpan span)
        : days(span / 24h), hours(span / 1h % 24), minutes(span / 1min % 60), seconds(span / 1s % 60) {}

    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

/// "1d 5h", or "1d" when the smaller unit is zero.
std::string twoUnits(std::int64_t large, char largeUnit, std::int64_t small, char smallUnit) {
    return small > 0 ? fmt::format("{}{} {}{}", large, largeUnit, small, smallUnit)
                     : fmt::format("{}{}", large, largeUnit);
}

// Seconds to add to UTC, positive east of Greenwich. If the system cannot convert the moment, the
// offset is zero and local time equals UTC.
seconds zoneOffsetAt(DateTime time) {
    const std::time_t moment = floor<seconds>(time).time_since_epoch().count();
    std::tm local{};
    return seconds{localtime_r(&moment, &local) ? local.tm_gmtoff : 0};
}

LocalDateTime toLocal(DateTime time) {
    return LocalDateTime{time.time_since_epoch() + zoneOffsetAt(time)};
}

} // namespace

std::int64_t QuorvelTools::GetTimestamp(DateTime time) {
    return time.time_since_epoch().count();
}

std::int64_t QuorvelTools::GetTimestamp(LocalDateTime time) {
    // The offset depends on the moment that is being looked for, so a first guess finds the offset to use.
    const DateTime wallClock{time.time_since_epoch()};
    // Suppose a zone moves from +1 to +2 at 01:00 UTC and the wall clock shows 01:30 that day.
    // Read as UTC, 01:30 already has +2, which leads to 23:30 the day before; the offset there is
    // +1, so the result is 00:30 UTC.
    return GetTimestamp(wallClock - zoneOffsetAt(wallClock - zoneOffsetAt(wallClock)));
}

DateTime QuorvelTools::ConvertTimestampToDateTime(std::int64_t timestamp) {
    return DateTime{TimeSpan{std::clamp(timestamp, earliest, latest)}};
}

LocalDateTime QuorvelTools::TranslateTimestamp(std::int64_t timestamp) {
    return toLocal(ConvertTimestampToDateTime(timestamp));
}

DateTime QuorvelTools::GetDateTimeFromTimestamp(std::int64_t timestamp) {
    constexpr std::int64_t mostSeconds = 1'000'000'000'000;
    // Accepts seconds as well as milliseconds: 1,700,000,000 is multiplied by 1000, while
    // 1,700,000,000,000 is taken as it is. The lower limit is applied before multiplying, so that
    // a hugely negative number cannot overflow.
    return ConvertTimestampToDateTime(timestamp > mostSeconds ? timestamp : std::max(timestamp, earliest) * 1000);
}

double QuorvelTools::GetSecondsDifference(DateTime from, DateTime to) {
    return duration<double>(to - from).count();
}

TimeSpan QuorvelTools::GetTimeSpanDifference(DateTime source, DateTime target) {
    return abs(target - source);
}

TimeSpan QuorvelTools::GetRemainingTime(std::int64_t endTime, DateTime now) {
    // A moment that has passed gives zero, never a negative span.
    return std::max(ConvertTimestampToDateTime(endTime) - now, TimeSpan::zero());
}

DateTime QuorvelTools::GetUTCMidnight(DateTime time) {
    // `floor` goes back to the earlier midnight even before 1970, where a plain cast would move
    // forward.
    return floor<days>(time);
}

DateTime QuorvelTools::GenerateRandomDate(DateTime start, DateTime end) {
    if (end < start)
        throw std::invalid_argument("The end date lies before the start date");
    // Only whole days are added, so the result keeps the time of day of `start`. A part of a day
    // at the end of the span is dropped.
    return start + days{Random::shared().range(0, static_cast<int>((end - start) / 24h))};
}

LocalDateTime QuorvelTools::GetDeliveryTime(float seconds) {
    return toLocal(utcNow()) + round<TimeSpan>(duration<double>(seconds));
}

float QuorvelTools::GetMillisToSecs(std::int64_t millis) {
    return static_cast<float>(millis) / 1000;
}

int QuorvelTools::ConvertSecondsToWholeDays(int seconds) {
    return static_cast<int>(std::chrono::seconds{seconds} / 24h);
}

std::string QuorvelTools::GetRemainingTimeFormat(std::int64_t timestamp) {
    const TimeSpan left = ConvertTimestampToDateTime(timestamp) - utcNow();
    const Units units(left);
    return left < 0ms ? "" : fmt::format("{}D {}H", units.days, units.hours);
}

// Shows the largest unit that isn't zero and the one right below it. One day and 30 minutes gives
// just "1d", because the hours are zero. Spans below one second, negative ones included, give an
// empty string.
std::string QuorvelTools::GetRemainingTimeFormat(TimeSpan span) {
    const Units units(span);
    if (units.days > 0)
        return twoUnits(units.days, 'd', units.hours, 'h');
    if (units.hours > 0)
        return twoUnits(units.hours, 'h', units.minutes, 'm');
    if (units.minutes > 0)
        return twoUnits(units.minutes, 'm', units.seconds, 's');
    return units.seconds > 0 ? fmt::format("{}s", units.seconds) : "";
}

std::string QuorvelTools::GetStringRemainingTime(std::int64_t millis) {
    const Units units{TimeSpan{millis}};
    return fmt::format("{:02}h {:02}m {:02}s", units.hours, units.minutes, units.seconds);
}

std::string QuorvelTools::FormatTimeSpan(TimeSpan span) {
    const Units units(span);
    // Days are folded into the hours, so 25 hours reads "25h 0m 0s".
    return fmt::format("{}h {}m {}s", span / 1h, units.minutes, units.seconds);
}

std::string QuorvelTools::GetTimeMessage(std::int64_t startTimeMs, std::int64_t endTimeMs) {
    // The start has to be tested first: before the event both moments lie ahead, and the end would
    // hide the start.
    if (const TimeSpan untilStart = GetRemainingTime(startTimeMs); untilStart > 0ms)
        return "starts in: " + FormatTimeSpan(untilStart);
    if (const TimeSpan untilEnd = GetRemainingTime(endTimeMs); untilEnd > 0ms)
        return "ends in: " + FormatTimeSpan(untilEnd);
    return "event ended";
}

std::string QuorvelTools::FormatAgo(std::int64_t timestampMs, std::optional<std::int64_t> nowMs) {
    const DateTime now = nowMs ? ConvertTimestampToDateTime(*nowMs) : utcNow();
    // Cutting to whole minutes keeps seconds out of the text: 5 minutes 40 seconds gives "5m ago".
    // Less than a minute, or a timestamp in the future, gives an empty string.
    const TimeSpan elapsed = floor<minutes>(now - ConvertTimestampToDateTime(timestampMs));
    return elapsed < 1min ? "" : GetRemainingTimeFormat(elapsed) + " ago";
}

int QuorvelTools::GetGemValue(TimeSpan wait) {
    using SixMinutes = duration<double, std::ratio<6 * 60>>;
    constexpr double limit = std::numeric_limits<int>::max();
    // One for each six minutes begun: 13 minutes is about 2.17 and gives 3. The limits are applied
    // before the cast, because casting a double outside the range of int is undefined.
    return static_cast<int>(std::clamp(std::ceil(SixMinutes{wait}.count()), -limit, limit));
}

} // namespace quorvel
