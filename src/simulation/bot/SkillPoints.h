#pragma once

#include "simulation/table/PoolCueConstants.h"

namespace pool::logic {

/// Maps a cue's tier and skill points onto real power, spin and accuracy.
struct SkillPoints {
    static constexpr float vMAX_SKILL_POINTS = 25;

    float m_vMaxCueTiers = 10;
    float m_vTierWeightFactor = 1.04f;
    float m_vMaxSkillTotalPoints = 75;
    float m_vMinPower = PoolCueConstants::vMIN_POWER;
    float m_vMaxPower = PoolCueConstants::vMAX_POWER;
    float m_vMinSpin = PoolCueConstants::vMIN_SPIN;
    float m_vMaxSpin = PoolCueConstants::vMAX_SPIN;
    float m_vMinAccuracy = PoolCueConstants::vMIN_ACCURACY;
    float m_vMaxAccuracy = PoolCueConstants::vMAX_ACCURACY;

    static SkillPoints& getSkillPoints();
    /// Replaces the shared instance.
    static void init(const SkillPoints& values) { getSkillPoints() = values; }

    // These three do not limit the tier.
    float convertTierAndSkillPoints(float tier, float points) const;
    float convertToReal(float tier, float points, float min, float max) const;
    float scaledConvertToReal(float tier, float points, float scale, float min, float max) const;

    float convertToRealPowerScale(float tier, float points) const;
    float convertToRealSpinScale(float tier, float points) const;
    float convertToRealAccuracy(float tier, float points) const;

private:
    float convertWithin(float tier, float points, float min, float max) const;
};

} // namespace pool::logic
