/*
 * Measures engine time from a start moment and stops itself once the requested length has passed;
 * both public steps run the same routine and differ only in whether the percentage is refreshed.
 */
#include "game/devtools/CountdownTest.h"

#include "base/Clock.h"

#include <cmath>

namespace quorvel {

void CountdownTest::StartCountdown(float seconds) {
    if (m_isCountingDown)
        return;
    m_countdownTime = seconds;
    m_startTime = static_cast<float>(tindral::Clock::time());
    m_isCountingDown = true;
}

void CountdownTest::Update() {
    step(true);
}

void CountdownTest::CountDown() {
    step(false);
}

void CountdownTest::step(bool withShare) {
    if (!m_isCountingDown)
        return;
    ElapsedTime = static_cast<float>(tindral::Clock::time()) - m_startTime;
    // With a length of 0 the division has no meaning, so the share keeps its earlier value.
    if (withShare && m_countdownTime > 0)
        PercentageElapsed = ElapsedTime / m_countdownTime * 100;
    if (std::abs(ElapsedTime) >= m_countdownTime) {
        m_countdownTime = 0;
        ElapsedTime = 0;
        m_isCountingDown = false;
    }
}

} // namespace quorvel
