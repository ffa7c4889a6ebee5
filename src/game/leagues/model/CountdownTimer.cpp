/*
 * Counts the remaining time down frame by frame in a coroutine, which reads fields that a later
 * report may overwrite while it runs.
 */
#include "game/leagues/model/CountdownTimer.h"

#include "base/Clock.h"
#include "base/Instances.h"

namespace quorvel {

CountdownTimer& CountdownTimer::Instance() {
    return instanceOf<CountdownTimer>();
}

void CountdownTimer::StartCountdown(std::int64_t remainingMs, std::int64_t cycleMs) {
    remainingTimeMs = remainingMs;
    cycleLengthMs = cycleMs;
    // One loop serves all reports; a second would subtract the time of a frame twice.
    if (!m_ticking.isRunning())
        m_ticking = UpdateTimer();
}

Task CountdownTimer::UpdateTimer() {
    while (true) {
        if (remainingTimeMs <= 0 && cycleLengthMs > 0)
            remainingTimeMs = cycleLengthMs;
        if (remainingTimeMs > 0)
            remainingTimeMs -= static_cast<std::int64_t>(Clock::deltaTime() * 1000);
        co_await nextFrame();
    }
}

} // namespace quorvel
