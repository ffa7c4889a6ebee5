#pragma once

#include <array>

namespace quorvel {

class InventoryCue;

/// A cue's five statistics as the stat bars show them, on the scale 9 to 99: now, after the next level, and at the
/// cue's highest level (rarity × 5, whatever the rank-up cap).
struct CueVisualStats {
    enum Stat { Power, Spin, Accuracy, Precision, Time, Count };

    struct Values {
        int current = 0;
        int next = 0;
        int max = 0;
    };

    static constexpr int low = 9;
    static constexpr int high = 99;

    static CueVisualStats of(const InventoryCue& cue);

    std::array<Values, Count> stats{};
};

} // namespace quorvel
