#pragma once

#include "simulation/math/FastMath.h"

#include <cstdint>
#include <limits>

namespace pool::fixedpoint {

/// The arithmetic that all peers agree on. Despite the name, every value is a plain double.
///
/// Only div, abs, min and max differ from the built-in operations; sums and products are usually written with
/// operators, in the grouping that the peers use.
struct Fixed {
    static constexpr double nPOSITIVE_INFINITY = std::numeric_limits<double>::infinity();
    static constexpr double nONE = 1.0;
    static constexpr double nHALF = 0.5;
    static constexpr double nPI = 3.141592653589793;
    static constexpr double nPI_DIV_2 = 1.5707963267948966;
    static constexpr double n2PI = 6.283185307179586;
    static constexpr double largest = std::numeric_limits<double>::max();

    static constexpr double intToFixed(int value) { return value; }
    static constexpr double longToFixed(std::int64_t value) { return static_cast<double>(value); }
    static constexpr double floatToFixed(float value) { return value; }
    static constexpr double doubleToFixed(double value) { return value; }
    static constexpr double fixedToDouble(double value) { return value; }
    static constexpr float fixedToFloat(double value) { return static_cast<float>(value); }
    static constexpr int fixedToInt(double value) { return truncate<int>(value); }
    static constexpr std::int64_t fixedToLong(double value) { return truncate<std::int64_t>(value); }

    static constexpr double add(double a, double b) { return a + b; }
    static constexpr double add(double a, double b, double c) { return (a + b) + c; }
    static constexpr double sub(double a, double b) { return a - b; }
    static constexpr double sub(double a, double b, double c) { return (a - b) - c; }
    static constexpr double mul(double a, double b) { return a * b; }
    static constexpr double mul(double a, double b, double c) { return a * (b * c); }
    /// A zero divisor gives the largest double, whatever the dividend.
    static constexpr double div(double a, double b) { return b == 0 ? largest : a / b; }

    static constexpr double abs(double a) { return a < 0 ? -a : (a != 0 ? a : 0.0); }
    static constexpr double min(double a, double b) { return a < b ? a : b; }
    static constexpr double max(double a, double b) { return a > b ? a : b; }

    static double sqrt(double a) { return FastMath::sqrt(a); }
    static double sin(double radians) { return FastMath::sin(radians); }
    static double cos(double radians) { return FastMath::cos(radians); }
    static double atan2(double y, double x) { return FastMath::atan2(y, x); }

    static double rand() { return FastMath::random(); }
    static double rand(double max) { return rand() * max; }

private:
    /// Saturates, because a plain cast of NaN or of a value out of range is undefined.
    template <class Integer>
    static constexpr Integer truncate(double value) {
        using Limits = std::numeric_limits<Integer>;
        if (value >= static_cast<double>(Limits::max()))
            return Limits::max();
        if (value > static_cast<double>(Limits::min()))
            return static_cast<Integer>(value);
        return value < 0 ? Limits::min() : 0;
    }
};

} // namespace pool::fixedpoint

namespace pool::logic {
using fixedpoint::Fixed;
}
