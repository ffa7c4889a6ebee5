/*
 * Turns network, maintenance and application events into pauses, popups and restarts. `Initialize`
 * subscribes the handlers. A closed connection pauses the game; `CheckPauseDuration` then measures
 * the time since the pause began and either resumes or restarts. A restart resumes first,
 * reconnects the login, leaves the match and sends the player home; the login reply that follows
 * clears the dialogs and popups.
 */
#include "game/shell/GameLifecycleManager.h"

#include "base/Instances.h"
#include "engine/app/Application.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/login/LoginSystem.h"
#include "game/login/LoginTools.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/MessagePropegator2.h"
#include "game/network/transport/WebSocket.h"
#include "game/shell/CoreManager.h"
#include "game/shell/UnplayedMatch.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/sound/AudioManager.h"
#include "platform/Reachability.h"

#include <array>

namespace quorvel {

namespace {

/// Seconds.
constexpr double pauseThreshold = 60;

/// By reason, from 1.
constexpr std::array<std::string_view, 7> refusals{
    "Timeout",
    "Unknown message.",
    "Fist message must be login.",
    "Wrong message format.",
    "Wrong protocol version.",
    "Unknown user.",
    "Client version.",
};
// The last entry of `refusals`, counted from 1, and the only reason that opens a popup; the others
// are at most logged.
constexpr std::uint8_t clientTooOld = 7;

} // namespace

GameLifecycleManager& GameLifecycleManager::Instance() {
    return instanceOf<GameLifecycleManager>();
}

void GameLifecycleManager::Initialize() {
    MessagePropegator2::LoungeLoginFailed.addUnique(this, &GameLifecycleManager::loungeLoginFailed);
    MessagePropegator2::ScheduledMaintenance.addUnique(this, &GameLifecycleManager::scheduledMaintenance);
    WebSocket::GaveUp.addUnique(this, &GameLifecycleManager::connectionGivenUp);
    WebSocket::Restored.addUnique(this, &GameLifecycleManager::connectionRestored);
    Application::quitting.addUnique(this, &GameLifecycleManager::onQuit);
    Application::lowMemory.addUnique(this, &GameLifecycleManager::HandleLowMemory);
}

void GameLifecycleManager::loungeLoginFailed(std::uint8_t reason) {
    finishLoginProgress();
    // Reasons count from 1 and the array from 0, so reason 3 reads entry 2. Reason 0 and those
    // above 7 have no text and are not logged.
    if (reason >= 1 && reason <= refusals.size())
        QuorvelLogger::LogError("Login Denied, {}", refusals.at(reason - 1U));
    if (reason == clientTooOld) {
        PopupManager::GetInstance()->OpenPopup(PopupId::GameUpdatePopup, {}, {},
                                               MessagesConfig::MSG_LOGIN_FAILED_TITLE_1(),
                                               MessagesConfig::MSG_LOGIN_FAILED_BODY_1());
    }
}

void GameLifecycleManager::scheduledMaintenance(std::int64_t millisUntilStart) {
    const std::int64_t now = Clock::utcMillis();
    // The wait is capped at what still fits above `now`, so the sum cannot overflow: a huge wait
    // gives the largest 64-bit value. A wait of zero or less leaves an earlier announcement in
    // place.
    if (millisUntilStart > 0)
        a_nMillisToMaintenance = now + std::min(millisUntilStart, std::numeric_limits<std::int64_t>::max() - now);
    // Logs the wait as it was received, not the moment computed from it.
    QuorvelLogger::LogError("a_nMillisToMaintenance:{}", millisUntilStart);
}

void GameLifecycleManager::connectionGivenUp() {
    // An open one would gather a second retry action.
    connectionRestored();
    PopupManager::GetInstance()->OpenPopup(PopupId::DisconnectionPopup, [] { WebSocket::Instance().test(); }, {});
}

void GameLifecycleManager::connectionRestored() {
    PopupManager::GetInstance()->ClosePopup(PopupId::DisconnectionPopup);
}

void GameLifecycleManager::onQuit() {
    AnalyticsManager::Instance().FirebaseExitApp();
}

void GameLifecycleManager::HandleLowMemory() {
    QuorvelLogger::LogError("Freeing up memory!");
    Application::releaseUnusedMemory();
}

bool GameLifecycleManager::IsNetworkAvailable() {
    return networkReachability() != NetworkReachability::NotReachable;
}

void GameLifecycleManager::PauseGame() {
    // A pause during a pause is ignored, which keeps the first start time: the duration counts
    // from when the game really stopped.
    if (isGamePaused || CoreManager::Instance().isPurchasing)
        return;
    isGamePaused = true;
    timeAppPaused = Clock::realtime();
    AudioManager::Instance().setSuspended(true);
    QuorvelLogger::Log("Game Paused");
}

void GameLifecycleManager::ResumeGame() {
    // Clears the flag and tests its old value in one step, so a resume without a pause leaves the
    // sound alone and logs nothing.
    if (!std::exchange(isGamePaused, false))
        return;
    AudioManager::Instance().setSuspended(false);
    QuorvelLogger::Log("Game Resumed");
}

void GameLifecycleManager::OnConnectionClosed() {
    QuorvelLogger::Log("GameLifeCycle: Connection closed!");
    broadcast(LocalEvents::ConnectionClosed, NavigationButtonId::Home);
    PauseGame();
}

// Exactly 60 seconds already restarts, while 59.9 resumes.
void GameLifecycleManager::CheckPauseDuration() {
    const double duration = Clock::realtime() - timeAppPaused;
    QuorvelLogger::Log("Pause Duration: {}", duration);
    if (duration >= pauseThreshold)
        ProcessRestart();
    else
        ResumeGame();
}

// Resuming comes before the login check, so that the flag and the sound are restored even when
// nobody is logged in and the rest is skipped.
void GameLifecycleManager::ProcessRestart() {
    ResumeGame();
    if (!isLoggedIn())
        return;
    // Subscribed before the reconnect, so that its reply cannot be missed.
    MessagePropegator2::LoungeLoginOK.addUnique(this, &GameLifecycleManager::loungeLoginOK);
    CoreManager::ShowLoginProgressScreen();
    LoginSystem::Instance().reconnect();
    FTUEModule::Instance().BreakOff();

    // The match is left before the `Relogin` listeners run. The result is kept because it chooses
    // the broadcast: `ChangeScreen` after a match, `AutoSelectHomeShopButton` otherwise.
    const bool wasInGame = UnplayedMatch::leaveForRelogin();
    Relogin();
    broadcast(wasInGame ? LocalEvents::ChangeScreen : LocalEvents::AutoSelectHomeShopButton,
              {.Id = 1, .Name = ScreenNames::MainHomeScreen}, NavigationButtonId::Home);
    CoreManager::GoBackToHomeScreen();
}

void GameLifecycleManager::loungeLoginOK() {
    // Unsubscribes itself, so the clearing below happens for the login of a restart and not for
    // later ones.
    MessagePropegator2::LoungeLoginOK.remove(this, &GameLifecycleManager::loungeLoginOK);
    // The fresh session brings its own data: nothing of the old one stays on screen or waits its turn.
    if (const auto dialogs = DialogManager::GetInstance()) {
        dialogs->CloseDialog(DialogId::PleaseWaitDialogAsLoader);
        dialogs->CloseAllAndFlush();
    }
    if (const auto popups = PopupManager::GetInstance())
        popups->CloseAllPopup();
}

} // namespace quorvel
