// The kinds of number that the stand-in passes around, as wide as they are on the wire.
#pragma once

#include <cstdint>
#include <vector>

namespace standin {

using Id = std::int64_t;
/// A span, or a moment counted from 1970 in UTC.
using Millis = std::int64_t;
using Bytes = std::vector<std::uint8_t>;

enum class Currency : std::int16_t { Gold = 1, Gems = 2 };

constexpr std::int16_t wireId(Currency currency) {
    return static_cast<std::int16_t>(currency);
}

} // namespace standin
