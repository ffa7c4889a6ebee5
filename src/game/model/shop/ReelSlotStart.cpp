/*
 * Keeps a slot's start time in the preferences as decimal text and reads it back, turning unusable
 * values into 0.
 */
#include "game/model/shop/ReelSlotStart.h"

#include "platform/Preferences.h"

#include <charconv>
#include <cmath>
#include <string>

namespace quorvel {

namespace {

using tindral::Preferences;

/// Far past any start, and far enough below the 64-bit limit that a duration added to it cannot overflow.
constexpr std::int64_t latest = 1'000'000'000'000'000'000;

std::int64_t withinRange(std::int64_t millis) {
    return millis > -latest && millis < latest ? millis : 0;
}

} // namespace

std::int64_t ReelSlotStart::read(std::string_view startKey) {
    // Kept text always wins: if it cannot be read, the answer is 0 and the older float is not
    // tried.
    if (const std::string text = Preferences::getString(startKey); !text.empty()) {
        std::int64_t millis = 0;
        const char* const end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, millis);
        // The whole text must be a number: "12x" stops before the end and gives 0, as does one too
        // large for 64 bits.
        return error == std::errc{} && stop == end ? withinRange(millis) : 0;
    }
    const float old = Preferences::getFloat(startKey);
    // Checked before the cast, since converting NaN or a float beyond the 64-bit range is
    // undefined.
    return std::isfinite(old) && std::abs(old) < static_cast<float>(latest)
               ? withinRange(static_cast<std::int64_t>(old))
               : 0;
}

void ReelSlotStart::store(std::string_view startKey, std::int64_t utcMillis) {
    Preferences::setString(startKey, std::to_string(utcMillis));
}

} // namespace quorvel
