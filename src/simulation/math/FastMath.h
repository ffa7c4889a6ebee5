#pragma once

#include "simulation/math/RandomSource.h"

#include <cmath>
#include <cstdint>

/// Elementary functions that give the same bits on every machine, unlike those of the C library.
namespace pool::fixedpoint::FastMath {

struct SineCosine {
    double sin;
    double cos;
};

/// IEEE 754 rounds the square root correctly, so the processor's own is already portable.
inline double sqrt(double value) {
    return std::sqrt(value);
}

double sin(double radians);
double cos(double radians);
/// The same bits as sin() and cos(), for one argument reduction.
SineCosine sinCos(double radians);
double atan2(double y, double x);

/// Uniform in [0, 1). Each thread has its own generator, seeded from the clock until seedRandom() is called.
double random();
/// Makes every later rack and random shot of this thread repeatable.
void seedRandom(std::uint64_t seed);
/// The generator of this thread as it stands, and taking one over: work handed to another thread draws what it
/// would have drawn here, and hands the generator back when it is done.
RandomSource randomSource();
void useRandomSource(RandomSource source);

} // namespace pool::fixedpoint::FastMath
