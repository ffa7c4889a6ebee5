#pragma once

#include "base/Event.h"

namespace quorvel {

/// The clock of one turn, stepped by its owner. It ticks through the last quarter, faster and faster.
class CountdownPlayer {
public:
    /// Ignored while a countdown runs.
    void StartCountdown(float seconds);
    void Update();
    void Stop();
    /// Begins the running countdown again.
    void Reset();
    void Play() { m_isCountingDown = true; }

    bool Pause() const { return m_pause; }
    void SetPause(bool pause);

    bool isCountingDown() const { return m_isCountingDown; }
    float GetRemainingTime() const { return m_remainingTime; }
    float ElapsedTime() const { return m_elapsedTime; }
    /// From 0 to 1.
    float PercentageElapsed() const { return m_shareElapsed; }

    Event<> OnTimerDone;

private:
    void tick();
    void StopTimerSound();

    double m_startTime = 0;
    float m_countdownTime = 0;
    float m_remainingTime = 0;
    float m_elapsedTime = 0;
    float m_shareElapsed = 0;
    bool m_isCountingDown = false;
    bool m_pause = false;
    /// 0 while silent.
    float m_tempo = 0;
};

} // namespace quorvel
