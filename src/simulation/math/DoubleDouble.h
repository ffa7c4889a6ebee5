#pragma once

namespace pool::fixedpoint {

/// A number carried as the unevaluated sum of two doubles, good for some 100 bits.
///
/// The error terms are exact only if each operation is rounded on its own, without fused multiply-add.
struct DoubleDouble {
    double high = 0;
    double low = 0;

    /// The exact sum (Knuth).
    static constexpr DoubleDouble sum(double a, double b) {
        const double rounded = a + b;
        const double partOfB = rounded - a;
        return {rounded, (a - (rounded - partOfB)) + (b - partOfB)};
    }

    /// The exact product (Dekker), short of overflow and underflow.
    static constexpr DoubleDouble product(double a, double b) {
        const DoubleDouble x = split(a);
        const DoubleDouble y = split(b);
        const double rounded = a * b;
        return {rounded, (((x.high * y.high - rounded) + x.high * y.low) + x.low * y.high) + x.low * y.low};
    }

    constexpr DoubleDouble operator-() const { return {-high, -low}; }

    friend constexpr DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
        const DoubleDouble head = sum(a.high, b.high);
        return sum(head.high, head.low + (a.low + b.low));
    }

    friend constexpr DoubleDouble operator-(DoubleDouble a, DoubleDouble b) { return a + -b; }

    friend constexpr DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
        const DoubleDouble head = product(a.high, b.high);
        return sum(head.high, head.low + (a.high * b.low + a.low * b.high));
    }

    friend constexpr DoubleDouble operator/(DoubleDouble a, DoubleDouble b) {
        const double quotient = a.high / b.high;
        const DoubleDouble back = product(quotient, b.high);
        const double remainder = ((a.high - back.high) - back.low) + (a.low - quotient * b.low);
        return sum(quotient, remainder / b.high);
    }

private:
    /// Two halves of 26 bits, whose products are exact.
    static constexpr DoubleDouble split(double value) {
        const double scaled = value * (0x1p27 + 1);
        const double head = scaled - (scaled - value);
        return {head, value - head};
    }
};

} // namespace pool::fixedpoint
