/*
 * Fills the bar by elapsed time in two phases: a slow rise until Finalize, then a short run to the
 * end that closes the popup.
 */
#include "game/ui/loader/WaitingPopupAsLoader.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(WaitingPopupAsLoader);

void WaitingPopupAsLoader::bind(Binder& scene) {
    WaitingPopup::bind(scene);
    m_bar.bind(scene);
}

void WaitingPopupAsLoader::Show() {
    WaitingPopup::Show();
    m_bar.clear();
    m_finalizing = false;
    m_elapsedTime = 0;
}

void WaitingPopupAsLoader::Finalize() {
    m_finalizing = true;
    // The closing phase is timed from here.
    m_elapsedTime = 0;
}

void WaitingPopupAsLoader::onUpdate() {
    m_elapsedTime += Clock::deltaTime();
    if (!m_finalizing) {
        // No longer updated once finalizing, so it stays the starting point of the last phase.
        // Finalize after 7.5 seconds runs the bar from 37.5 to 100 in one second.
        m_currentValue = mix(m_startValue, m_midValue, m_elapsedTime / m_duration);
        showValue(m_currentValue);
        return;
    }
    showValue(mix(m_currentValue, m_finalValue, m_elapsedTime / m_finalDuration));
    if (m_elapsedTime >= m_finalDuration)
        OnClose();
}

void WaitingPopupAsLoader::showValue(float value) {
    // Below 1 nothing is written, so the bar stays cleared instead of showing a zero.
    if (const int whole = static_cast<int>(value); whole > 0)
        m_bar.show(std::to_string(whole), value / m_finalValue);
}

} // namespace quorvel
