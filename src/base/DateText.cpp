/*
 * Converts between moments in milliseconds and ISO 8601 text. Both writers share `clockFace`;
 * `parse` goes from front to back through date and time, fraction and zone, each step starting
 * where the last one stopped.
 */
#include "base/DateText.h"

#include "base/Strings.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <ctime>

namespace tindral::dateText {
namespace {

constexpr std::int64_t lastWritable = 253'402'214'400'000; // The last day that has a four-digit year.

std::string clockFace(std::int64_t millis, bool onDeviceClock) {
    // The upper limit is the start of that last day in UTC, so an offset ahead of UTC still leaves
    // a four-digit year. Moments before 1970 become 0.
    const std::int64_t moment = std::clamp<std::int64_t>(millis, 0, lastWritable);
    const std::time_t seconds = moment / 1000;
    const std::tm fields = onDeviceClock ? fmt::localtime(seconds) : fmt::gmtime(seconds);

    std::string fraction = fmt::format(".{:03}", moment % 1000);
    // ".250" becomes ".25"; for ".000" nothing is found, and `npos + 1` is 0, so the whole text is
    // erased.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    const long offsetMinutes = std::labs(fields.tm_gmtoff) / 60;
    const std::string zone = onDeviceClock ? fmt::format("{}{:02}:{:02}", fields.tm_gmtoff < 0 ? '-' : '+',
                                                         offsetMinutes / 60, offsetMinutes % 60)
                                           : "Z";
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}{}{}", fields, fraction, zone);
}

/// Takes ".25" off the front of `rest`, as milliseconds.
int takeFraction(std::string_view& rest) {
    if (!rest.starts_with('.'))
        return 0;
    const std::size_t end = std::min(rest.find_first_not_of("0123456789", 1), rest.size());
    std::string digits(rest.substr(1, end - 1));
    // Pads or cuts to milliseconds: "25" becomes 250, and "123456" becomes 123.
    digits.resize(3, '0');
    rest.remove_prefix(end);
    return strings::parse<int>(digits).value_or(0);
}

} // namespace

std::string utc(std::int64_t millis) {
    return clockFace(millis, false);
}

std::string local(std::int64_t millis) {
    return clockFace(millis, true);
}

std::optional<std::int64_t> parse(std::string_view text) {
    // `strptime` needs a terminated string, which a view does not promise. `end` and `zone` point
    // into this copy.
    const std::string terminated(text);
    std::tm fields{};
    const char* end =
        strptime(terminated.c_str(), strings::contains(text, "T") ? "%Y-%m-%dT%H:%M:%S" : "%Y-%m-%d", &fields);
    if (!end)
        return std::nullopt;

    std::string_view zone = end;
    const int fraction = takeFraction(zone);
    if (zone.empty()) {
        // Lets `mktime` work out whether daylight saving time applies.
        fields.tm_isdst = -1;
        return std::int64_t{std::mktime(&fields)} * 1000 + fraction;
    }
    std::tm offset{};
    end = strptime(zone.data(), "%z", &offset);
    if (!end || *end != '\0')
        return std::nullopt;
    // `timegm` reads the fields as UTC, so the offset is taken off: 10:30 at +01:00 is 09:30 UTC.
    return (std::int64_t{timegm(&fields)} - offset.tm_gmtoff) * 1000 + fraction;
}

} // namespace tindral::dateText
