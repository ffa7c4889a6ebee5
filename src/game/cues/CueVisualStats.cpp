/*
 * Reads a cue's raw statistics for its current level, adds the gain of the next one, and asks
 * CueStatTool for those at the highest level. All three sets then pass through the same
 * per-statistic conversion to the bar scale.
 */
#include "game/cues/CueVisualStats.h"

#include "game/model/cues/CueStatTool.h"
#include "game/model/cues/InventoryCue.h"

namespace quorvel {

CueVisualStats CueVisualStats::of(const InventoryCue& cue) {
    constexpr int levelsPerRarity = 5;
    const CueStatTool& tool = CueStatTool::getCueStatTool();
    const Cue& base = cue.getCue();
    const int rarity = static_cast<int>(cue.getRarity());
    // A rarity of 3 gives a highest level of 15.
    const int maxLevel = rarity * levelsPerRarity;

    // The order here and in the two arrays below must follow the Stat enum, because the index
    // alone selects the conversion.
    const std::array<float, Count> now{cue.getPower(), cue.getSpin(), cue.getAccuracy(), cue.getPrecision(),
                                       cue.getTime()};
    const std::array<float, Count> gain{cue.getPowerDelta(), cue.getSpinDelta(), cue.getAccuracyDelta(),
                                        cue.getPrecisionDelta(), cue.getTimeDelta()};
    const std::array<float, Count> top{
        static_cast<float>(tool.getPower(maxLevel, rarity, base.basePower)),
        tool.getSpin(maxLevel, rarity, base.baseSpin), tool.getAccuracy(maxLevel, rarity, base.baseAccuracy),
        tool.getPrecision(maxLevel, rarity, base.basePrecision), tool.getTime(maxLevel, rarity, base.baseTime)};
    const auto visual = [&](int stat, float value) {
        switch (stat) {
        case Power:
            return tool.convertToVisualPower(value, low, high);
        case Spin:
            return tool.convertToVisualSpin(value, low, high);
        case Accuracy:
            return tool.convertToVisualAccuracy(value, low, high);
        case Precision:
            return tool.convertToVisualPrecision(value, low, high);
        default:
            return tool.convertToVisualTime(value, low, high);
        }
    };

    CueVisualStats result;
    for (int stat = 0; stat < Count; ++stat) {
        const auto index = static_cast<std::size_t>(stat);
        // The gain is added to the raw value before the conversion, so next is a position on the
        // scale and not a converted difference.
        result.stats[index] = {visual(stat, now[index]), visual(stat, now[index] + gain[index]),
                               visual(stat, top[index])};
    }
    return result;
}

} // namespace quorvel
