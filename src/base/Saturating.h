#pragma once

#include <concepts>
#include <limits>

/// Sums that stop at the ends of their type's range: for totals built from numbers that come from outside.
namespace tindral {

/// The sum, stopped at the ends of the type's range.
template <std::signed_integral T>
constexpr T addSaturating(T value, T change) {
    constexpr T max = std::numeric_limits<T>::max();
    constexpr T min = std::numeric_limits<T>::min();
    if (change > 0)
        return value > max - change ? max : value + change;
    return value < min - change ? min : value + change;
}

/// The value in a narrower type, stopped at the ends of its range.
template <std::signed_integral T, std::signed_integral From>
constexpr T saturatingCast(From value) {
    if (value > std::numeric_limits<T>::max())
        return std::numeric_limits<T>::max();
    return value < std::numeric_limits<T>::min() ? std::numeric_limits<T>::min() : static_cast<T>(value);
}

} // namespace tindral
