/*
 * Keeps a set of awaited steps and one clock that they share. expect() adds a step and starts the
 * watch() coroutine if it is not running; arrived() removes one, and the coroutine ends by itself
 * once the set is empty. When the clock reaches its limit, runOut() either renews the login or
 * asks the player. The welcome is tracked apart as bits, since its parts come as separate
 * messages.
 */
#include "game/login/StartupWatch.h"

#include "base/Clock.h"
#include "base/Instances.h"
#include "game/login/LoginSystem.h"
#include "game/login/LoginTools.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/MessagePropegator2.h"
#include "game/network/transport/WebSocket.h"
#include "game/shell/CoreManager.h"
#include "game/shell/GameLifecycleManager.h"
#include "game/shell/PreloaderManager.h"
#include "game/shell/ScreenManager.h"
#include "game/ui/popups/PopupManager.h"

namespace quorvel {

namespace {

bool isPlayerAsked() {
    const auto popups = PopupManager::GetInstance();
    return popups && popups->IsDisplayed(PopupId::DisconnectionPopup);
}

/// A match, a search or a purchase under way, which a restart would break off.
bool isPlayerBusy() {
    if (PreloaderManager::Instance().IsInGame || CoreManager::Instance().isPurchasing)
        return true;
    const auto screens = ScreenManager::GetInstance();
    return screens && screens->GetCurrentScreenName() == ScreenNames::MatchMakingScreen;
}

} // namespace

StartupWatch& StartupWatch::Instance() {
    return instanceOf<StartupWatch>();
}

void StartupWatch::loginStarted() {
    listenToWelcome();
    // m_renewing is set only while renew() is calling out, so a login begun within that call keeps
    // the count.
    if (!m_renewing)
        m_failures = 0;
    m_pending.clear();
    loginSent();
}

void StartupWatch::loginSent() {
    // Parts from before this login must not count towards its welcome, which is awaited again only
    // after expectWelcome().
    m_welcomeHeard = 0;
    m_pending.erase(StartupStep::Welcome);
    expect(StartupStep::LoginAnswer);
}

void StartupWatch::listenToWelcome() {
    // The handlers are added once, however many logins follow.
    if (std::exchange(m_listening, true))
        return;
    using Hub = MessagePropegator2;
    Hub::Wallet.add(this, [this] { heard(Wallet); });
    Hub::CueStats.add(this, [this] { heard(CueStats); });
    Hub::CueInventory.add(this, [this] { heard(Cues); });
    Hub::CueCardInventory.add(this, [this] { heard(CueCards); });
    Hub::CueUpgradeTables.add(this, [this] { heard(UpgradeTables); });
    Hub::RoomList.add(this, [this] { heard(Rooms); });
    Hub::FreeCueCaseList.add(this, [this] { heard(FreeCases); });
    Hub::AddShopOffers.add(this, [this] { heard(ShopOffers); });
    Hub::DivisionList.add(this, [this] { heard(Divisions); });
    Hub::LeagueInfo.add(this, [this] { heard(League); });
    Hub::DailyRewards.add(this, [this] { heard(DailyRewards); });
}

void StartupWatch::expectWelcome() {
    // Parts may come before the login is accepted. With all 11 bits set, 2047, nothing is left to
    // wait for.
    if (m_welcomeHeard == WholeWelcome)
        return arrived(StartupStep::Welcome);
    expect(StartupStep::Welcome);
}

void StartupWatch::heard(WelcomePart part) {
    m_welcomeHeard |= part;
    if (m_welcomeHeard == WholeWelcome)
        arrived(StartupStep::Welcome);
}

void StartupWatch::expect(StartupStep step) {
    m_pending.insert(step);
    // Restarts the time of every pending step, not just this one.
    m_waited = 0;
    if (!m_watch.isRunning())
        m_watch = watch();
}

void StartupWatch::arrived(StartupStep step) {
    // An answer nobody waits for leaves the clock alone.
    if (m_pending.erase(step) > 0)
        m_waited = 0;
}

bool StartupWatch::awaitsOnlyWelcome() const {
    return m_pending.size() == 1 && m_pending.contains(StartupStep::Welcome) && isLoggedIn();
}

bool StartupWatch::isHolding() const {
    return isWaiting() && (WebSocket::Instance().isConnected() || isPlayerAsked());
}

// A welcome still pending keeps the failure count, so its next timeout goes on from there.
void StartupWatch::finish() {
    const bool welcome = m_pending.contains(StartupStep::Welcome);
    m_pending.clear();
    if (welcome)
        m_pending.insert(StartupStep::Welcome);
    else
        m_failures = 0;
}

Task StartupWatch::watch() {
    while (isWaiting()) {
        co_await nextFrame();
        // A connection that is down has bounds of its own, and the player's retry after them. What the player is doing
        // is not broken off for what it does without.
        const bool held = awaitsOnlyWelcome() && isPlayerBusy();
        // Time offline or under the popup is not counted: 20 s connected, 60 s offline and 10 s
        // connected make 30.
        if (WebSocket::Instance().isConnected() && !isPlayerAsked() && !held)
            m_waited += Clock::deltaTime();
        // The set is checked again because finish() can empty it during the frame without
        // resetting m_waited.
        if (isWaiting() && m_waited >= answerSeconds)
            runOut();
    }
}

void StartupWatch::runOut() {
    m_waited = 0;
    QuorvelLogger::LogWarning("The server has not answered the start-up for {} s", answerSeconds);
    // The first and second timeouts renew the login; the third opens the popup.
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
    freshLogin();
    m_renewing = false;
}

void StartupWatch::freshLogin() {
    // A player who is in and lacks at most the welcome is past the loader, so the game restarts;
    // otherwise a new connection is enough.
    if (isLoggedIn() && (!isWaiting() || awaitsOnlyWelcome()))
        GameLifecycleManager::Instance().ProcessRestart();
    else
        LoginSystem::Instance().reconnect();
}

void StartupWatch::loginAfresh() {
    // Only a wait under way goes through renew(), which preserves the count.
    if (isWaiting())
        renew();
    else
        freshLogin();
}

} // namespace quorvel
