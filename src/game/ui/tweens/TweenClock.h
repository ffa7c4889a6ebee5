#pragma once

#include "base/Clock.h"

namespace quorvel {

/// The time that one tween has run.
struct TweenClock {
    float duration = 0;
    float elapsed = 0;

    bool isOver() const { return elapsed >= duration; }

    /// Adds this frame, and gives the share of the duration that has passed: 1 or more in the last frame.
    float advance() {
        elapsed += tindral::Clock::deltaTime();
        return duration > 0 ? elapsed / duration : 1;
    }
};

} // namespace quorvel
