/*
 * Formats bytes and durations as readable text, building each result piece by piece.
 */
#include "protocol/encoding/StringUtil.h"

#include <fmt/core.h>

#include <array>
#include <utility>

namespace network::util::StringUtil {

std::string byteArrayToDelimitedHexString(ByteView bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += fmt::format("[0x{:04X}]", byte);
    return text;
}

std::string millisToTime(std::int64_t millis) {
    constexpr std::array<std::pair<std::int64_t, const char*>, 4> units{
        {{86'400'000, "days"}, {3'600'000, "hours"}, {60'000, "minutes"}, {1000, "seconds"}}};
    std::string text;
    for (const auto& [length, name] : units) {
        if (millis >= length)
            text += fmt::format("{}{} {}", text.empty() ? "" : ", ", millis / length, name);
        // Passes the remainder to the next smaller unit, so the table must run from largest to
        // smallest: 93,600,000 leaves 7,200,000 and gives "1 days, 2 hours". Below 1000 the text
        // stays empty.
        millis %= length;
    }
    return text;
}

} // namespace network::util::StringUtil
