/*
 * Computes a cue's statistics in two stages and then scales them for display. factor() turns level
 * and rarity into a share of potential, and Range::at() applies that share and the base points to
 * a range that setBaseStats() stored. Range::map() goes the other way, from a statistic to its
 * position within the range. The ranges start at zero, so the statistics are 0 until
 * setBaseStats() has run.
 */
#include "game/model/cues/CueStatTool.h"

#include "base/Instances.h"
#include "base/Log.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvel {

namespace {

constexpr int levelsPerTier = 5;
constexpr int stepsPerTier = 3;

/// The steps that a statistic has taken at each level within a tier; staggered, so that every level improves something.
using Steps = std::array<int, levelsPerTier>;
// Indexed by level % levelsPerTier. Entry 0 belongs to a level that completes a tier, whose three
// steps factor() counts by division: power has 1 step at level 4 and 3 at level 5.
constexpr Steps powerSteps{0, 1, 1, 1, 1};
constexpr Steps spinSteps{0, 1, 2, 2, 2};
constexpr Steps accuracySteps{0, 0, 1, 2, 2};
constexpr Steps timeSteps{0, 0, 0, 1, 2};
constexpr Steps precisionSteps{0, 0, 0, 0, 1};

/// The share of its potential that a cue has reached: `start` at first, and `start + gain` at its highest level.
double factor(const Steps& steps, int level, int rarity, double start, double gain) {
    level = std::clamp(level, CueStatTool::nMIN_CUE_LEVEL, CueStatTool::nMAX_CUE_LEVEL);
    rarity = std::clamp(rarity, CueStatTool::nMIN_RARITY_LEVEL, CueStatTool::nMAX_RARITY_LEVEL);
    // The division has to come first, since it drops the levels of the unfinished tier. Level 7 of
    // rarity 2 has 1 * 3 + 1 = 4 of 6 power steps, so a start of 0.25 and a gain of 0.75 give
    // 0.75.
    const int taken = level / levelsPerTier * stepsPerTier + steps.at(level % levelsPerTier);
    return taken * gain / (rarity * stepsPerTier) + start;
}

double factor(const Steps& steps, int level, int rarity, double start) {
    return factor(steps, level, rarity, start, 1 - start);
}

/// The ranges are the server's, so a result may be anything.
int truncated(double value) {
    constexpr double limit = 1e9;
    // NaN passes through clamp, and casting it or a number beyond int is undefined, so both are
    // dealt with before the cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -limit, limit));
}

} // namespace

double CueStatTool::Range::at(int points, double factor) const {
    const float span = max - min;
    // The double divisor keeps the fraction; in integers, points below 20 would count as none. In
    // a range of 600 to 685, 2 points at a factor of 1 give 608.5, which getPower() cuts to 608.
    return min + std::clamp(points, nMIN_POINTS, nMAX_POINTS) / double{nMAX_POINTS} * span * factor;
}

float CueStatTool::Range::map(float value, int low, int high) const {
    // Equal ends would divide by zero. A power of 608 between 600 and 685 lands at 17.47 on the
    // scale from 9 to 99 and shows as 17.
    const float share = max == min ? 0 : (value - min) / (max - min);
    return share * static_cast<float>(high - low) + static_cast<float>(low);
}

int CueStatTool::Range::visual(float value, int low, int high) const {
    // Halves go to the even neighbour.
    return truncated(std::nearbyint(map(value, low, high)));
}

CueStatTool& CueStatTool::getCueStatTool() {
    return instanceOf<CueStatTool>();
}

void CueStatTool::setBaseStats(float minPower, float maxPower, float minSpin, float maxSpin, float minAccuracy,
                               float maxAccuracy, float minTime, float maxTime, float minPrecision, float maxPrecision,
                               float startingStats) {
    m_power = {minPower, maxPower};
    m_spin = {minSpin, maxSpin};
    m_accuracy = {minAccuracy, maxAccuracy};
    m_time = {minTime, maxTime};
    m_precision = {minPrecision, maxPrecision};
    m_vStartingStats = startingStats;
}

int CueStatTool::getPower(int level, int rarity, int points) const {
    return truncated(m_power.at(points, factor(powerSteps, level, rarity, m_vStartingStats)));
}

float CueStatTool::getSpin(int level, int rarity, int points) const {
    return static_cast<float>(m_spin.at(points, factor(spinSteps, level, rarity, m_vStartingStats)));
}

float CueStatTool::getAccuracy(int level, int rarity, int points) const {
    // Accuracy alone rounds its gain to single precision.
    const float gain = 1 - m_vStartingStats;
    return static_cast<float>(m_accuracy.at(points, factor(accuracySteps, level, rarity, m_vStartingStats, gain)));
}

float CueStatTool::getTime(int level, int rarity, int points) const {
    return static_cast<float>(m_time.at(points, factor(timeSteps, level, rarity, m_vStartingStats)));
}

float CueStatTool::getPrecision(int level, int rarity, int points) const {
    return static_cast<float>(m_precision.at(points, factor(precisionSteps, level, rarity, m_vStartingStats)));
}

// The samples stay in the object afterwards, so real statistics need another setBaseStats().
void CueStatTool::test() {
    constexpr int rarity = 2;
    constexpr int points = 2;
    setBaseStats(600, 685, 0.6F, 1, 1, 20, 20, 40, 0, 1, 0.25F);
    // Ends at level 10, the top of rarity 2, where the factor reaches 1; power climbs from 603 to
    // 608.
    for (int level = 1; level <= rarity * levelsPerTier; ++level) {
        const auto log = [&](const char* name, auto value) {
            Log::info(fmt::format("{} at level={}, rarity={} and Points={}: {}", name, level, rarity, points, value));
        };
        log("Power", getPower(level, rarity, points));
        log("Spin", getSpin(level, rarity, points));
        log("Accuracy", getAccuracy(level, rarity, points));
        log("Time", getTime(level, rarity, points));
    }
}

} // namespace quorvel
