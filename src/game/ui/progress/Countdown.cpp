/*
 * Measures a count from a stored start time, so uneven frames add no drift. Update first derives
 * the remaining time and share from the last step's elapsed time, then CountDown measures anew and
 * ends the count if it is due.
 */
#include "game/ui/progress/Countdown.h"

#include "base/Clock.h"

namespace quorvel {

void Countdown::StartCountdown(float seconds) {
    if (m_isCountingDown)
        return;
    PercentageElapsed = RemainingTime = 0;
    m_countdownTime = seconds;
    m_startTime = Clock::time();
    m_isCountingDown = true;
}

void Countdown::Update() {
    if (m_pause || !m_isCountingDown)
        return;
    RemainingTime = std::max(m_countdownTime - ElapsedTime, 0.0F);
    // For 10 seconds with 4 elapsed, 6 remain and the share is 0.4.
    if (RemainingTime > 0)
        PercentageElapsed = (m_countdownTime - RemainingTime) / m_countdownTime;
    CountDown();
}

void Countdown::CountDown() {
    ElapsedTime = static_cast<float>(Clock::time() - m_startTime);
    if (ElapsedTime < m_countdownTime)
        return;
    m_countdownTime = RemainingTime = ElapsedTime = 0;
    // Cleared before OnTimerDone, so that a listener can call StartCountdown without being
    // ignored.
    m_isCountingDown = false;
    PercentageElapsed = 100;
    OnTimerDone();
}

void Countdown::Reset() {
    RemainingTime = ElapsedTime = PercentageElapsed = 0;
    m_startTime = Clock::time();
}

void Countdown::Stop() {
    m_isCountingDown = false;
    Reset();
}

void Countdown::SetPause(bool pause) {
    // Moves the start so that the pause does not count: with 4 seconds elapsed and the clock now
    // at 20, the start becomes 16.
    if (m_pause && !pause)
        m_startTime = Clock::time() - ElapsedTime;
    m_pause = pause;
}

} // namespace quorvel
