#include "game/model/player/XPTool.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quorvel {

namespace {

/// Beyond the level that the most points can reach, and low enough for its square to stay in range.
constexpr std::int64_t levelLimit = 1'000'000;

std::int64_t startOfLevel(std::int64_t level) {
    const std::int64_t completed = std::min(level - 1, levelLimit);
    return completed * completed * XPTool::XPFACTOR;
}

int saturated(std::int64_t points) {
    return static_cast<int>(std::min<std::int64_t>(points, std::numeric_limits<int>::max()));
}

} // namespace

int XPTool::getLevel(int xp) {
    const int units = std::max(xp, 0) / XPFACTOR;
    return static_cast<int>(std::sqrt(units)) + 1;
}

int XPTool::getProgression(int xp) {
    return xp < 1 ? 0 : saturated(xp - startOfLevel(getLevel(xp)));
}

int XPTool::getXP(int level, int progression) {
    return level < 1 ? 0 : saturated(startOfLevel(level) + std::max(progression, 0));
}

int XPTool::getProgressionNeededForNextLevel(int currentLevel) {
    return currentLevel < 0 ? 0 : saturated(XPFACTOR * (2 * std::int64_t{currentLevel} - 1));
}

} // namespace quorvel
