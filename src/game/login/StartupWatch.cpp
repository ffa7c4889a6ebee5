#include "game/login/StartupWatch.h"

#include "base/Clock.h"
#include "base/Instances.h"
#include "game/login/LoginSystem.h"
#include "game/login/LoginTools.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/transport/WebSocket.h"
#include "game/shell/GameLifecycleManager.h"
#include "game/ui/popups/PopupManager.h"

namespace quorvel {

namespace {

bool isPlayerAsked() {
    const auto popups = PopupManager::GetInstance();
    return popups && popups->IsDisplayed(PopupId::DisconnectionPopup);
}

} // namespace

StartupWatch& StartupWatch::Instance() {
    return instanceOf<StartupWatch>();
}

void StartupWatch::loginStarted() {
    if (!m_renewing)
        m_failures = 0;
    m_pending.clear();
    expect(StartupStep::LoginAnswer);
}

void StartupWatch::expect(StartupStep step) {
    m_pending.insert(step);
    m_waited = 0;
    if (!m_watch.isRunning())
        m_watch = watch();
}

void StartupWatch::arrived(StartupStep step) {
    if (m_pending.erase(step) > 0)
        m_waited = 0;
}

bool StartupWatch::isHolding() const {
    return isWaiting() && (WebSocket::Instance().isConnected() || isPlayerAsked());
}

void StartupWatch::finish() {
    m_pending.clear();
    m_failures = 0;
}

Task StartupWatch::watch() {
    while (isWaiting()) {
        co_await nextFrame();
        // A connection that is down has bounds of its own, and the player's retry after them.
        if (WebSocket::Instance().isConnected() && !isPlayerAsked())
            m_waited += Clock::deltaTime();
        if (isWaiting() && m_waited >= answerSeconds)
            runOut();
    }
}

void StartupWatch::runOut() {
    m_waited = 0;
    QuorvelLogger::LogWarning("The server has not answered the start-up for {} s", answerSeconds);
    if (++m_failures <= freshLoginsUnasked)
        return renew();
    PopupManager::GetInstance()->OpenPopup(PopupId::DisconnectionPopup, guarded(this, &StartupWatch::retry), {});
}

void StartupWatch::retry() {
    m_failures = 0;
    renew();
}

void StartupWatch::renew() {
    m_renewing = true;
    LoginSystem::Instance().reconnect();
    m_renewing = false;
}

void StartupWatch::loginAfresh() {
    if (isWaiting() || !isLoggedIn())
        renew();
    else
        GameLifecycleManager::Instance().ProcessRestart();
}

} // namespace quorvel
