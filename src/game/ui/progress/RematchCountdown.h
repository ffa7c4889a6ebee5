#pragma once

#include "game/ui/progress/Countdown.h"

#include <cmath>
#include <optional>

namespace quorvel {

/// The time left to ask for a rematch, which a result view steps once a frame.
class RematchCountdown {
public:
    void start(float seconds) {
        m_timer.emplace().StartCountdown(seconds);
        m_running = true;
    }

    void stop() {
        if (m_timer)
            m_timer->Stop();
        m_running = false;
    }

    /// The whole seconds left, rounded up, while it runs; at 0 it stops by itself.
    std::optional<int> tick() {
        if (!m_running || !m_timer)
            return std::nullopt;
        m_timer->Update();
        const int seconds = static_cast<int>(std::ceil(m_timer->RemainingTime));
        m_running = seconds > 0;
        return seconds;
    }

private:
    std::optional<Countdown> m_timer;
    bool m_running = false;
};

} // namespace quorvel
