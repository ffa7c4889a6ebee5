#pragma once

#include "simulation/math/Vector2.h"

#include <cstddef>
#include <span>
#include <vector>

namespace pool::logic {

class LogicalBall;

/// The few pairs of balls that are close enough to be worth an exact contact test (a Verlet list).
///
/// Each ball is given a disc to roam in, and the list holds until a ball might leave its disc. It only ever leaves out
/// pairs that cannot touch, so it changes no result; and it looks at the balls on every call, so anyone may move them.
class NearPairs {
public:
    struct Pair {
        std::size_t first;
        std::size_t second;
    };

    /// At least every pair in play that can touch within the horizon, ordered by first and then by second index.
    std::span<const Pair> within(std::span<const LogicalBall> balls, double horizon);

private:
    struct Disc {
        Vector2 centre;
        /// Negative for a ball that was not in play.
        double radius = -1;
    };

    bool holds(std::span<const LogicalBall> balls, double horizon) const;
    void rebuild(std::span<const LogicalBall> balls, double horizon);

    std::vector<Disc> m_discs;
    std::vector<Pair> m_pairs;
};

} // namespace pool::logic
