/*
 * Follows the application's pause and focus reports, and on regained focus asks for full screen,
 * waits for the end of the frame and then broadcasts ApplicationFocus.
 */
#include "game/shell/ApplicationStateMonitor.h"

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/scene/Binder.h"
#include "game/model/ApplicationModel.h"
#include "game/model/tools/QuorvelLogger.h"

namespace quorvel {

REGISTER_COMPONENT(ApplicationStateMonitor);

void ApplicationStateMonitor::onStart() {
    Application::pauseChanged.add(this, &ApplicationStateMonitor::onPause);
    Application::focusChanged.add(this, &ApplicationStateMonitor::onFocus);
}

void ApplicationStateMonitor::onPause(bool paused) {
    QuorvelLogger::Log("ApplicationStateMonitor: App paused:{}", paused);
    m_isPaused = paused;
}

void ApplicationStateMonitor::onFocus(bool focused) {
    QuorvelLogger::Log("ApplicationStateMonitor: Focus:{}, App paused:{}", focused, m_isPaused);
    if (focused) {
        // Focus counts as resumed, whether or not a pause report with false has arrived. Losing
        // the focus leaves the flag as it is.
        m_isPaused = false;
        RefreshUI();
    }
}

Task ApplicationStateMonitor::RefreshUI() {
    Screen::requestFullScreen(true);
    // The frame's layout pass comes just before its end.
    co_await endOfFrame();
    broadcast(LocalEvents::ApplicationFocus);
}

} // namespace quorvel
