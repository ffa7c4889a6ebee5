#pragma once

#include <cstdint>

namespace pool::logic {

/// The physical constants of balls, cloth and cushions, in centimetres, grams, seconds and radians.
struct PoolConstants_i {
    static constexpr double vALMOST_ZERO = 1e-11;
    static constexpr double vHALF_PI = 1.5707963267948966;
    static constexpr double vSQRT3 = 1.7320508075688772;
    /// The inverse of the 2/5 in a solid sphere's moment of inertia.
    static constexpr double vFIVE_DIV_TWO = 2.5;
    static constexpr double vTWO_DIV_NINE = 2.0 / 9.0;
    /// One ulp above 980, and peers use exactly this product.
    static constexpr double vGRAVITATIONAL_FORCE = 9.8 * 100;
    static constexpr double vMASS_DENSITY = 1.6677858233839087;

    static constexpr double vCOEFFICIENT_OF_SLIDING_FRICTION = 0.2;
    static constexpr double vCOEFFICIENT_OF_SLIDING_FRICTION_TIMES_2 = 0.4;
    static constexpr double vCOEFFICIENT_OF_ROLLING_FRICTION = 0.0111;
    static constexpr double vCOEFFICIENT_OF_SPINNING_FRICTION = 0.03;
    static constexpr double vCOEFFICIENT_OF_RESTITUTION = 0.804;
    static constexpr double vCOEFFICIENT_OF_SLIDING_FRICTION_TIMES_GRAVITATIONAL_FORCE = 196.00000000000003;
    static constexpr double vCOEFFICIENT_OF_ROLLING_FRICTION_TIMES_GRAVITATIONAL_FORCE = 10.878000000000002;
    static constexpr double vCOEFFICIENT_OF_SPINNING_FRICTION_DIV_FIVE_DIV_TWO_TIMES_GRAVITATIONAL_FORCE =
        11.760000000000002;
    static constexpr double vCUSHION_SPIN_RATIO = 0.54;

    /// Scales collision forces to sound volumes.
    static constexpr double vCUE_DEFAULT_PROPERTIES_MAX_POWER = 1000;
    static constexpr double vCUE_PROPERTIES_MAX_POWER = 1000;

    static constexpr std::int64_t nTIME_SLICE_IN_MILLIS = 5;
    static constexpr double vTIME_SLICE = 0.005;

    static constexpr double vBALL_IN_POCKET_SPEED = 1.5;
    static constexpr double vBALL_TOWARDS_POCKET_SPEED = 120;
};

} // namespace pool::logic
