#pragma once

#include "simulation/math/Point2D.h"

#include <cstdint>

namespace pool::logic {

/// The clock of a timed game.
class GetGlobalTimeCallback_i {
public:
    virtual ~GetGlobalTimeCallback_i() = default;
    /// Milliseconds since any fixed moment.
    virtual std::int64_t getTimer() = 0;
};

/// Told what happens in a timed game.
class HalbrinRulesCallback_i {
public:
    virtual ~HalbrinRulesCallback_i() = default;
    virtual void awardScore(int scoreAwarded, int scoreType, Point2D scorePosition) = 0;
    virtual void foul() = 0;
    virtual void rackChanged(int rack) = 0;
    virtual void scoreChanged(int score) = 0;
    virtual void timeLeftChanged(std::int64_t timeLeft) = 0;
    virtual void bonusMultiplierChanged(int multiplier) = 0;
};

} // namespace pool::logic
