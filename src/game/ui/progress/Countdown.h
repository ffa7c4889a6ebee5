#pragma once

#include "base/Event.h"

namespace quorvel {

/// A timer in seconds of game time that its owner steps once a frame.
class Countdown {
public:
    /// Ignored while a count runs.
    void StartCountdown(float seconds);
    void Update();
    /// The check for the end that `Update` makes.
    void CountDown();
    /// Runs on without touching the times.
    void Play() { m_isCountingDown = true; }
    /// A running count begins its full length again.
    void Reset();
    void Stop();

    bool Pause() const { return m_pause; }
    void SetPause(bool pause);

    float ElapsedTime = 0;
    /// 0 to 1 while counting, and 100 after the end.
    float PercentageElapsed = 0;
    /// One step behind `ElapsedTime`: 0 until the first step, which gives the full length.
    float RemainingTime = 0;
    Event<> OnTimerDone;

private:
    bool m_isCountingDown = false;
    bool m_pause = false;
    float m_countdownTime = 0;
    double m_startTime = 0;
};

} // namespace quorvel
