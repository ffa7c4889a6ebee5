#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace quorvel {

/// The name of an enumeration member in a table that starts at value 0; empty for a value outside the table.
template <class Enum>
constexpr std::string_view nameAt(std::span<const std::string_view> names, Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view{};
}

/// The member whose `nameOf` is exactly `name`, for enumerations whose values count up from 0 or 1.
template <class Enum>
Enum ToEnum(std::string_view name, Enum defaultValue) {
    for (int value = 0;; ++value) {
        const std::string_view candidate = nameOf(static_cast<Enum>(value));
        if (candidate.empty() && value > 0)
            return defaultValue;
        if (!candidate.empty() && candidate == name)
            return static_cast<Enum>(value);
    }
}

} // namespace quorvel
