// A number of a kept JSON text, as the field that it goes into holds it.
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace quorvel {

/// `value` as a `T`, a fraction cut towards zero; none for a value that is no number or lies past the field, which a
/// cast would wrap or make undefined.
template <class T, class JsonType>
std::optional<T> wholeIn(const JsonType& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.template get<std::uint64_t>();
        return std::in_range<T>(number) ? std::optional<T>(static_cast<T>(number)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.template get<std::int64_t>();
        return std::in_range<T>(number) ? std::optional<T>(static_cast<T>(number)) : std::nullopt;
    }
    if (!value.is_number_float())
        return std::nullopt;
    const double number = std::trunc(value.template get<double>());
    // Both bounds are powers of two, and so exact as doubles; the upper one is the first past the field.
    constexpr double least = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double past = -2.0 * static_cast<double>(std::numeric_limits<T>::min() / 2);
    if (!(number >= least && number < past))
        return std::nullopt;
    return static_cast<T>(number);
}

} // namespace quorvel
