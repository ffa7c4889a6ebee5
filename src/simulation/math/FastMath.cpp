#include "simulation/math/FastMath.h"

#include "simulation/math/DoubleDouble.h"
#include "simulation/math/RandomSource.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <chrono>
#include <limits>

#if defined(__FAST_MATH__) || FLT_EVAL_METHOD != 0
#error "The simulation needs every operation rounded to IEEE 754 double precision."
#endif

namespace pool::fixedpoint::FastMath {
namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr DoubleDouble halfPi{1.5707963267948966, 6.123233995736766e-17};
constexpr DoubleDouble pi{2 * halfPi.high, 2 * halfPi.low};

struct Knot {
    DoubleDouble sin;
    DoubleDouble cos;
    DoubleDouble tan;
};

constexpr Knot knotByTaylorSeries(double angle) {
    constexpr int terms = 30;
    Knot knot;
    DoubleDouble term{1};
    for (int power = 0; power < terms; ++power) {
        DoubleDouble& series = power % 2 == 0 ? knot.cos : knot.sin;
        series = power % 4 < 2 ? series + term : series - term;
        term = term * DoubleDouble{angle} / DoubleDouble{power + 1.0};
    }
    knot.tan = knot.sin / knot.cos;
    return knot;
}

/// The functions at 0, 1/8, ... 7/8, which covers an eighth of a turn; symmetry gives the rest.
constexpr double knotSpacing = 0.125;
constexpr auto knots = [] {
    std::array<Knot, 8> table;
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = knotByTaylorSeries(static_cast<double>(i) * knotSpacing);
    return table;
}();

int nearestInteger(double nonNegative) {
    return (static_cast<int>(2 * nonNegative) + 1) / 2;
}

/// An angle as whole quarter turns and a rest of at most an eighth of a turn either way.
struct ReducedAngle {
    unsigned quarterTurns;
    DoubleDouble rest;
};

/// Up to here the count of quarter turns has 21 bits, so that its products with the pieces of pi/2 are exact.
constexpr double codyWaiteLimit = 3294198;

ReducedAngle reduceByCodyWaite(double angle) {
    // An angle can lie so close to a multiple of pi/2 that some 80 bits cancel.
    constexpr double halfPiPieces[] = {1.570796251296997, 7.549789948768648e-8, 0x1.1a62633000000p-54,
                                       0x1.45c06e0c00000p-86, 0x1.344a40938222ap-117};
    constexpr double twoOverPi = 0.6366197723675814;
    const int turns = nearestInteger(angle * twoOverPi);
    DoubleDouble rest{angle};
    if (turns != 0) {
        for (const double piece : halfPiPieces)
            rest = rest - DoubleDouble{turns * piece};
    }
    return {static_cast<unsigned>(turns), rest};
}

/// The binary expansion of 2/pi, with 64 zero bits before the point.
constexpr std::uint32_t twoOverPiWords[] = {
    0x00000000, 0x00000000, 0xa2f9836e, 0x4e441529, 0xfc2757d1, 0xf534ddc0, 0xdb629599, 0x3c439041,
    0xfe5163ab, 0xdebbc561, 0xb7246e3a, 0x424dd2e0, 0x06492eea, 0x09d1921c, 0xfe1deb1c, 0xb129a73e,
    0xe88235f5, 0x2ebb4484, 0xe99c7026, 0xb45f7e41, 0x3991d639, 0x835339f4, 0x9c845f8b, 0xbdf9283b,
    0x1ff897ff, 0xde05980f, 0xef2f118b, 0x5a0a6d1f, 0x6d367ecf, 0x27cb09b7, 0x4f463f66, 0x9e5fea2d,
    0x7527bac7, 0xebe5f17b, 0x3d0739f7, 0x8a5292ea, 0x6bfb5fb1, 0x1f8d5d08, 0x56033046};

/// The 32 bits of 2/pi that begin with the one of weight 2^-position.
std::uint64_t twoOverPiBits(int position) {
    const int offset = position + 63;
    const std::uint64_t pair = (std::uint64_t{twoOverPiWords[offset / 32]} << 32) | twoOverPiWords[offset / 32 + 1];
    return (pair << (offset % 32)) >> 32;
}

ReducedAngle reduceByPayneHanek(double angle) {
    constexpr std::uint64_t wordMask = 0xffffffff;
    constexpr int words = 6;
    const auto bits = std::bit_cast<std::uint64_t>(angle);
    const std::uint64_t mantissa = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    const int exponent = static_cast<int>(bits >> 52) - 1075;

    // Earlier bits of 2/pi only add whole turns. The product, highest word first, has two bits before its point.
    std::array<std::uint64_t, words> product{};
    std::uint64_t carry = 0;
    for (int i = words - 1; i >= 0; --i) {
        const std::uint64_t factor = twoOverPiBits(exponent - 1 + 32 * i);
        const std::uint64_t low = factor * (mantissa & wordMask) + (carry & wordMask);
        product[i] = low & wordMask;
        carry = (low >> 32) + (carry >> 32) + factor * (mantissa >> 32);
    }

    // Rounding to the nearest quarter turn in integers leaves no cancellation for the floating-point sum.
    constexpr std::uint64_t halfQuarter = 1U << 29;
    const auto quarterTurns = static_cast<unsigned>((product[0] + halfQuarter) >> 30);
    const bool negative = (product[0] & halfQuarter) != 0;
    DoubleDouble fraction;
    double weight = 0x1p-30;
    for (int i = 0; i < words; ++i, weight *= 0x1p-32) {
        const std::uint64_t word = (negative ? ~product[i] : product[i]) & (i == 0 ? halfQuarter - 1 : wordMask);
        fraction = fraction + DoubleDouble{static_cast<double>(word) * weight};
    }
    return {quarterTurns, (negative ? -fraction : fraction) * halfPi};
}

/// For 0 to pi/4, by the angle-addition formulas from the nearest knot.
SineCosine sinCosOfRest(DoubleDouble angle) {
    const int index = nearestInteger(angle.high / knotSpacing);
    const double e = angle.high - index * knotSpacing;
    const double e2 = e * e;
    const double sinMinusE =
        angle.low +
        e * e2 * (-1.0 / 6 + e2 * (1.0 / 120 + e2 * (-1.0 / 5040 + e2 * (1.0 / 362880 - e2 * (1.0 / 39916800)))));
    const double cosMinusOne =
        e2 * (-0.5 + e2 * (1.0 / 24 + e2 * (-1.0 / 720 + e2 * (1.0 / 40320 - e2 * (1.0 / 3628800))))) - e * angle.low;

    // value * cos(e) + slope * sin(e), with the two large terms exact and a single rounding at the end.
    const auto advance = [&](DoubleDouble value, DoubleDouble slope) {
        const DoubleDouble step = DoubleDouble::product(slope.high, e);
        const DoubleDouble head = DoubleDouble::sum(value.high, step.high);
        const double errors = (head.low + step.low) + (value.low + slope.low * e);
        return head.high + ((errors + slope.high * sinMinusE) + value.high * cosMinusOne);
    };
    const Knot& knot = knots[index];
    return {advance(knot.sin, knot.cos), advance(knot.cos, -knot.sin)};
}

/// The arctangent of opposite / adjacent, for 0 <= opposite <= adjacent.
DoubleDouble atanOfRatio(double opposite, double adjacent) {
    if (opposite == 0)
        return {};
    if (opposite == adjacent)
        return {halfPi.high / 2, halfPi.low / 2};
    const double estimate = opposite / adjacent;
    if (estimate < 0x1p-60)
        return {estimate};

    // Keeps the exact products away from overflow and underflow.
    const double scale = adjacent > 0x1p500 ? 0x1p-500 : (adjacent < 0x1p-500 ? 0x1p500 : 1);
    const DoubleDouble ratio = DoubleDouble{opposite * scale} / DoubleDouble{adjacent * scale};

    // A rough arctangent, good to 0.005, picks the knot; the tangent of the difference is then small.
    const int index = nearestInteger(estimate / (1 + 0.28 * (estimate * estimate)) / knotSpacing);
    const DoubleDouble tangent = knots[index].tan;
    const DoubleDouble e = (ratio - tangent) / (DoubleDouble{1} + ratio * tangent);
    const double e2 = e.high * e.high;
    const double series =
        -1.0 / 3 + e2 * (1.0 / 5 + e2 * (-1.0 / 7 + e2 * (1.0 / 9 + e2 * (-1.0 / 11 + e2 * (1.0 / 13 - e2 / 15)))));
    return DoubleDouble{index * knotSpacing} + DoubleDouble{e.high, e.low + e.high * e2 * series};
}

RandomSource& generator() {
    thread_local RandomSource source(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return source;
}

} // namespace

SineCosine sinCos(double radians) {
    if (!std::isfinite(radians))
        return {notANumber, notANumber};
    const double size = std::fabs(radians);
    const auto [quarterTurns, rest] = size > codyWaiteLimit ? reduceByPayneHanek(size) : reduceByCodyWaite(size);

    SineCosine result = sinCosOfRest(rest.high < 0 ? -rest : rest);
    if (rest.high < 0)
        result.sin = -result.sin;
    if (quarterTurns & 1)
        result = {result.cos, -result.sin};
    if (quarterTurns & 2)
        result = {-result.sin, -result.cos};
    if (std::signbit(radians))
        result.sin = -result.sin;
    return result;
}

double sin(double radians) {
    return sinCos(radians).sin;
}

double cos(double radians) {
    return sinCos(radians).cos;
}

double atan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y))
        return notANumber;
    const double rise = std::fabs(y);
    const double run = std::fabs(x);
    DoubleDouble angle = atanOfRatio(std::min(rise, run), std::max(rise, run));
    if (rise > run)
        angle = halfPi - angle;
    if (std::signbit(x))
        angle = pi - angle;
    return std::copysign(angle.high, y);
}

double random() {
    return generator().next();
}

void seedRandom(std::uint64_t seed) {
    generator() = RandomSource(seed);
}

RandomSource randomSource() {
    return generator();
}

void useRandomSource(RandomSource source) {
    generator() = source;
}

} // namespace pool::fixedpoint::FastMath
