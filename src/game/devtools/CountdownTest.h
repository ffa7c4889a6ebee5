// A plain countdown of engine time, with the share that has passed.
#pragma once

namespace quorvel {

class CountdownTest {
public:
    /// Ignored while it counts.
    void StartCountdown(float seconds);
    /// Steps it, with the share; `CountDown` steps it without.
    void Update();
    void CountDown();

    bool m_isCountingDown = false;
    float m_countdownTime = 0;
    float m_startTime = 0;
    float ElapsedTime = 0;
    float PercentageElapsed = 0;

private:
    void step(bool withShare);
};

} // namespace quorvel
