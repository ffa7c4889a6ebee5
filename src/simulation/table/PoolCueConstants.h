/*
 * Turns cue statistics into power, spin and accuracy by linear interpolation between fixed limits.
 * A statistic of 0 gives the minimum and 1 the maximum; 0.5 gives a power of 0.5 * 85 + 600 =
 * 642.5. Nothing is clamped, so a statistic outside 0 to 1 lands outside the limits.
 */
#pragma once

namespace pool::logic {

/// Maps a cue statistic from 0 to 1 onto its physical range.
struct PoolCueConstants {
    static constexpr float vMIN_POWER = 600;
    static constexpr float vMAX_POWER = 685;
    static constexpr float vDELTA_POWER = vMAX_POWER - vMIN_POWER;
    static constexpr float vMIN_SPIN = 0.6f;
    static constexpr float vMAX_SPIN = 1;
    static constexpr float vDELTA_SPIN = vMAX_SPIN - vMIN_SPIN;
    static constexpr float vMIN_ACCURACY = 1;
    static constexpr float vMAX_ACCURACY = 20;
    static constexpr float vDELTA_ACCURACY = vMAX_ACCURACY - vMIN_ACCURACY;

    static constexpr float scalePower(float statistic) { return statistic * vDELTA_POWER + vMIN_POWER; }
    static constexpr float scaleSpin(float statistic) { return statistic * vDELTA_SPIN + vMIN_SPIN; }
    static constexpr float scaleAccuracy(float statistic) { return statistic * vDELTA_ACCURACY + vMIN_ACCURACY; }
};

} // namespace pool::logic
