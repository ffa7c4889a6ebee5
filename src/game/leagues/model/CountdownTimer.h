// Counts down the running league cycle between the server's reports, rolling over into the next one by itself.
#pragma once

#include "base/Task.h"

#include <cstdint>

namespace quorvel {

class CountdownTimer : public Tracked {
public:
    static CountdownTimer& Instance();

    void StartCountdown(std::int64_t remainingMs, std::int64_t cycleMs);
    std::int64_t GetRemainingTimeMs() const { return remainingTimeMs; }

private:
    Task UpdateTimer();

    std::int64_t remainingTimeMs = 0;
    std::int64_t cycleLengthMs = 0;
    Task m_ticking;
};

} // namespace quorvel
