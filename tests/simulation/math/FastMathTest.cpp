/*
 * Compares the library's sine, cosine and arctangent with MPFR. For each input, a 200-bit
 * reference is computed and the result's distance from it is measured in units in the last place.
 * The two expect functions hold that comparison, while the tests choose the inputs: random values,
 * each binary exponent of a double, angles beside quarter turns, and the IEEE 754 special values.
 */
#include "simulation/math/Fixed.h"
#include "simulation/math/RandomSource.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>

namespace pool::fixedpoint {
namespace {

constexpr double infinity = Fixed::nPOSITIVE_INFINITY;

/// A number of 200 bits, as the reference.
class Exact {
public:
    explicit Exact(double value = 0) {
        mpfr_init2(m_value, 200);
        mpfr_set_d(m_value, value, MPFR_RNDN);
    }
    // A copied mpfr_t would share its digits with the original, and both destructors would then
    // free them.
    Exact(const Exact&) = delete;
    ~Exact() { mpfr_clear(m_value); }

    mpfr_ptr get() { return m_value; }
    double rounded() { return mpfr_get_d(m_value, MPFR_RNDN); }

    // The gap between doubles is taken at the reference, not at the result. Rounding toward zero
    // finds the double just below the exact magnitude: for a reference slightly under 2 the gap is
    // 2^-52, where rounding to nearest could reach 2 and double it. For an exact zero the gap is
    // the smallest subnormal, so the division still works.
    double ulpsFrom(double value) {
        const double below = std::fabs(mpfr_get_d(m_value, MPFR_RNDZ));
        Exact error(value);
        mpfr_sub(error.get(), error.get(), m_value, MPFR_RNDN);
        mpfr_div_d(error.get(), error.get(), std::nextafter(below, infinity) - below, MPFR_RNDN);
        return std::fabs(error.rounded());
    }

private:
    mpfr_t m_value;
};

/// The promise is one ulp; the method does better, and a slip in a low-order term should show.
constexpr double tolerance = 0.51;

// An ASSERT here leaves just this function, so a calling loop goes on to its next angle. The
// hexfloat output gives the failing input bit for bit.
void expectSineAndCosine(double angle) {
    Exact sine;
    Exact cosine;
    mpfr_sin_cos(sine.get(), cosine.get(), Exact(angle).get(), MPFR_RNDN);
    ASSERT_LE(sine.ulpsFrom(FastMath::sin(angle)), tolerance) << std::hexfloat << angle;
    ASSERT_LE(cosine.ulpsFrom(FastMath::cos(angle)), tolerance) << std::hexfloat << angle;
}

void expectArctangent(double y, double x) {
    Exact angle;
    mpfr_atan2(angle.get(), Exact(y).get(), Exact(x).get(), MPFR_RNDN);
    const double result = FastMath::atan2(y, x);
    ASSERT_LE(angle.ulpsFrom(result), tolerance) << std::hexfloat << y << ", " << x;
    // The distance in ulps cannot tell -0.0 from 0.0, so the sign is compared separately.
    ASSERT_EQ(std::signbit(result), std::signbit(angle.rounded())) << std::hexfloat << y << ", " << x;
}

TEST(FastMath, SineAndCosineMatchMpfrAtEveryMagnitude) {
    RandomSource random(1);
    for (int i = 0; i < 10'000; ++i) {
        expectSineAndCosine(random.between(-7, 7));
        expectSineAndCosine(random.between(-7e6, 7e6));
    }
    // Runs from the smallest subnormal, 2^-1074, to the top binade of the finite doubles.
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        for (int i = 0; i < 4; ++i)
            expectSineAndCosine(std::ldexp(random.between(1, 2), exponent));
    }
    for (const double angle : {3294198.0, 3294199.0, Fixed::largest})
        expectSineAndCosine(angle);
}

TEST(FastMath, ReductionSurvivesAnglesNextToAQuarterTurn) {
    // Takes consecutive turns up to 500, then steps that grow by about 0.2 percent, which keeps
    // the loop short.
    for (long turns = 1; turns < 50'000'000; turns += 1 + turns / 500) {
        Exact angle;
        mpfr_const_pi(angle.get(), MPFR_RNDN);
        mpfr_mul_si(angle.get(), angle.get(), turns, MPFR_RNDN);
        // Halving is exact, so this is the double nearest to turns * pi/2. Sine or cosine is
        // almost zero there, and bits lost in the reduction would become a large relative error.
        expectSineAndCosine(angle.rounded() / 2);
    }
    // Of all doubles, this one is nearest to a multiple of pi/2.
    expectSineAndCosine(std::ldexp(6381956970095103.0, 797));
}

TEST(FastMath, ArctangentMatchesMpfrAtEveryMagnitude) {
    RandomSource random(2);
    const auto near = [&](int exponent) { return std::ldexp(random.between(-1, 1), exponent); };
    for (int i = 0; i < 10'000; ++i)
        expectArctangent(near(8), near(8));
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        expectArctangent(near(exponent), near(exponent));
        // An offset of 55 exponents makes one argument tiny beside the other. For the lowest
        // exponents it underflows to a signed zero.
        expectArctangent(near(exponent), near(exponent - 55));
        expectArctangent(near(exponent - 55), near(exponent));
        expectArctangent(near(exponent), near(0));
    }
}

TEST(FastMath, SpecialValuesFollowIeee754) {
    for (const double y : {0.0, -0.0, 1.0, -1.0, infinity, -infinity}) {
        for (const double x : {0.0, -0.0, 1.0, -1.0, infinity, -infinity})
            expectArctangent(y, x);
        EXPECT_TRUE(std::isnan(FastMath::atan2(y, NAN)) && std::isnan(FastMath::atan2(NAN, y)));
    }
    for (const double angle : {infinity, -infinity, double{NAN}})
        EXPECT_TRUE(std::isnan(FastMath::sin(angle)) && std::isnan(FastMath::cos(angle)));
    // Compared as bits, since 0.0 == -0.0 would hide a lost sign.
    for (const double zero : {0.0, -0.0}) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(FastMath::sin(zero)), std::bit_cast<std::uint64_t>(zero));
        EXPECT_EQ(FastMath::cos(zero), 1);
    }
}

} // namespace
} // namespace pool::fixedpoint
