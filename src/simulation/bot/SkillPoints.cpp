/*
 * Turns a cue's tier and skill points into a value between a minimum and a maximum. The tier
 * becomes a weight, the weighted points become a share of the point total, and the share
 * interpolates the range. The power, spin and accuracy conversions all go through convertWithin,
 * which adds the limits.
 */
#include "simulation/bot/SkillPoints.h"

#include <cmath>

namespace pool::logic {
namespace {

/// Power, spin and accuracy share the total of points.
constexpr float statisticCount = 3;

/// NaN counts as the upper limit.
float limited(float value, float low, float high) {
    return std::fmax(std::fmin(value, high), low);
}

} // namespace

SkillPoints& SkillPoints::getSkillPoints() {
    static SkillPoints shared;
    return shared;
}

float SkillPoints::convertTierAndSkillPoints(float tier, float points) const {
    const float weight = std::pow(tier / m_vMaxCueTiers, m_vTierWeightFactor);
    // With the default values, tier 10 and 25 points give 25 * 1 * 3 = 75, the full total and so a
    // share of 1.
    return limited(points, 0, vMAX_SKILL_POINTS) * weight * statisticCount;
}

float SkillPoints::convertToReal(float tier, float points, float min, float max) const {
    return scaledConvertToReal(tier, points, 1, min, max);
}

float SkillPoints::scaledConvertToReal(float tier, float points, float scale, float min, float max) const {
    const float share = limited(scale, 0, 1) * convertTierAndSkillPoints(tier, points) / m_vMaxSkillTotalPoints;
    return (max - min) * share + min;
}

float SkillPoints::convertToRealPowerScale(float tier, float points) const {
    return convertWithin(tier, points, m_vMinPower, m_vMaxPower);
}

float SkillPoints::convertToRealSpinScale(float tier, float points) const {
    return convertWithin(tier, points, m_vMinSpin, m_vMaxSpin);
}

float SkillPoints::convertToRealAccuracy(float tier, float points) const {
    return convertWithin(tier, points, m_vMinAccuracy, m_vMaxAccuracy);
}

float SkillPoints::convertWithin(float tier, float points, float min, float max) const {
    // The tier is limited first: a negative one under a fractional exponent gives NaN, which the
    // outer limit would turn into max.
    return limited(convertToReal(limited(tier, 0, m_vMaxCueTiers), points, min, max), min, max);
}

} // namespace pool::logic
