/*
 * Turns raw progress counts into a whole percentage and into bar shares held between 0 and 1.
 */
#include "game/rooms/card/RewardProgress.h"

#include <algorithm>
#include <cstdint>

namespace quorvel {

int RewardProgress::percent() const {
    if (progression <= 0 || requirement <= 0)
        return 0;
    // Multiplied in 64 bits so that a large progression cannot overflow. 1 of 300 gives 0 and is
    // raised to 1; 350 of 300 gives 116 and is cut to 100.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{100} * progression / requirement, 1, 100));
}

float RewardProgress::shareAfter(double gain) const {
    return static_cast<float>(std::clamp(shareOf(gain), 0.0, 1.0));
}

} // namespace quorvel
