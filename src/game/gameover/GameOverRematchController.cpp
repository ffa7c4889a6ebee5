/*
 * Runs the rematch offer after a match: it shows or hides the button, counts down, and gathers the
 * two players' answers in either order. CheckRematchButtons decides on the button, and
 * EnableRematchButton also sets the countdown going, whichever value it gets. A click records the
 * player's answer and a confirmed request the opponent's; the second of them starts StartGame,
 * which waits, runs StartRematch and then calls Reset. Code that wants the countdown to end must
 * call StopTimer after its last EnableRematchButton.
 */
#include "game/gameover/GameOverRematchController.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/gameover/GameOverMediator.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/rooms/model/RoomManager.h"
#include "game/shell/CoreManager.h"

#include <cmath>

namespace quorvel {
namespace {

// The callouts stay up during this wait, since StartGame calls Reset only after it.
constexpr int startDelayMs = 500;

std::string confirmText() {
    return QuorvelLocalization::Translate("REMATCH_CONFIRM", "CONFIRM IN: ", true);
}

std::string waitingText() {
    return QuorvelLocalization::Translate("REMATCH_WAITING", "WAITING IN: ", true);
}

// Called on a click, on the opponent's request and once more after the start delay, so a wager set
// during that delay is gone before StartRematch runs.
void clearWager() {
    RoomManager::getRoomManager().setCurrentWager(0);
}

} // namespace

REGISTER_COMPONENT(GameOverRematchController);

// The countdown's object and text are used without a null test, so they are bound as fields; the
// optional parts are tested before use.
void GameOverRematchController::bind(Binder& scene) {
    scene.optional("m_rematchButton", m_rematchButton);
    scene.optional("m_playerCallout", m_playerCallout);
    scene.field("m_countDown", m_countDown);
    scene.optional("m_opponentCallout", m_opponentCallout);
    scene.optional("m_playerCalloutInfo", m_playerCalloutInfo);
    scene.optional("m_opponentCalloutInfo", m_opponentCalloutInfo);
    scene.field("m_countDownInfo", m_countDownInfo);
}

GameOverMediator* GameOverRematchController::mediator() const {
    return &GameOverMediator::current();
}

void GameOverRematchController::Initialize() {
    // The exchange hands back the old value, so only the first call goes on, whether from onEnable
    // or from CheckRematchButtons.
    if (std::exchange(m_isInitialized, true))
        return;
    m_statusString = confirmText();
}

void GameOverRematchController::CheckRematchButtons() {
    Initialize();
    if (!features().m_rematchAllowed) {
        QuorvelLogger::Log("GameOverPopup: Rematch is disabled");
    } else if (GameOverMediator* model = mediator()) {
        QuorvelLogger::Log("GameOverRematchController: Rematch is enabled");
        if (!model->CanRematchWithGold()) {
            EnableRematchButton(false);
            // Must follow the call above, which starts the countdown if none is running. Lack of
            // gold is the one refusal here that ends the countdown too.
            StopTimer();
            return;
        }
        if (IsOpponentUnavailableForRematch) {
            QuorvelLogger::Log("GameOverRematchController: Opponent is unavailable for rematch");
        } else if (IsPlayerUnavailableForRematch) {
            QuorvelLogger::Log("GameOverRematchController: Player is unavailable for rematch");
        } else {
            QuorvelLogger::Log("GameOverRematchController: Both players are available for rematch");
            EnableRematchButton(true);
            // Lets onUpdate bring the button back if something else turns it off. A click ends
            // that, because onUpdate tests m_playerRequestedRematch first.
            m_shouldForceTurnOnRematchButton = true;
            return;
        }
    }
    // The countdown runs even without a button: its end takes the player home.
    EnableRematchButton(false);
}

void GameOverRematchController::EnableRematchButton(bool value) {
    if (m_rematchButton)
        m_rematchButton->setActive(value && !m_rematchRemovedByServer);
    StartTimer();
}

// A running countdown is left alone, so repeated calls through EnableRematchButton give the player
// no extra time.
void GameOverRematchController::StartTimer() {
    if (m_timeStart)
        return;
    m_timer.emplace();
    m_timer->StartCountdown(static_cast<float>(mediator()->RematchTime));
    m_countDown->setActive(true);
    m_statusString = confirmText();
    m_timeStart = true;
}

void GameOverRematchController::StopTimer() {
    if (m_timer)
        m_timer->Stop();
    // With the force flag left on, onUpdate would show the button again and so start a new
    // countdown.
    m_rematchRemovedByServer = m_shouldForceTurnOnRematchButton = false;
    m_countDown->setActive(false);
    m_timeStart = false;
}

// Reads m_timer without a test, so a StartTimer must have come before; onUpdate checks for that.
void GameOverRematchController::showCountdown() const {
    // Rounds up: 9.2 seconds left read as 10 and 0.3 as 1, so 0 appears only when the time is up.
    const auto seconds = static_cast<int>(std::ceil(m_timer->RemainingTime));
    m_countDownInfo->setText(fmt::format("<color=#CCCCFF>{}{}</color>", richText::escape(m_statusString), seconds));
}

void GameOverRematchController::onUpdate() {
    if (m_timeStart && m_timer) {
        m_timer->Update();
        showCountdown();
        // Uses the same rounding as the text, so the countdown ends on the very update that writes
        // 0.
        if (std::ceil(m_timer->RemainingTime) <= 0) {
            m_timeStart = false;
            EnableRematchButton(false);
            // The call above has just started a fresh countdown, because m_timeStart was already
            // false; this stops it. Listeners of TimerExpired then find IsCounting false.
            StopTimer();
            TimerExpired();
        }
    }
    if (m_playerRequestedRematch) {
        if (m_rematchButton && m_rematchButton->isActiveInHierarchy())
            EnableRematchButton(false);
        // Repeated on each update while the request stands, since StartTimer puts the confirm text
        // back.
        m_statusString = waitingText();
    } else if (m_shouldForceTurnOnRematchButton && m_rematchButton && !m_rematchButton->isActiveInHierarchy()) {
        EnableRematchButton(true);
    }
}

void GameOverRematchController::OnClickRematch() {
    QuorvelLogger::Log("ClickRematch: {} {}", m_playerRequestedRematch, m_opponentRequestedRematch);
    clearWager();
    // A second click sends no second request; only the wager reset and the final check run again.
    if (!m_playerRequestedRematch) {
        mediator()->ExecuteRematchCallback();
        m_playerRequestedRematch = true;
        EnablePlayerCallout(true);
        UpdatePlayerCalloutInfo(MessagesConfig::MSG_REMATCH_PLAY_AGAIN());
        EnableRematchButton(false);
        // The opponent asked first, so this click completes the pair. Otherwise
        // OnRematchRequestConfirmedFromOpponent starts the game when the request arrives.
        if (m_opponentRequestedRematch) {
            QuorvelLogger::Log("StartGame");
            startRoutine(StartGame());
        }
        QuorvelLogger::Log("Rematch: GameOverRematchController: Player requested rematch, updating callout info.");
    }
    CheckCancellationOfTimeLimit();
}

void GameOverRematchController::SetResultShown(bool shown) {
    m_resultShown = shown;
    if (!shown || !m_earlyRequest)
        return;
    // Taken out and emptied first, so the request is handled once. m_resultShown is already true,
    // so the call below does not store it again.
    Action<> start = std::move(*m_earlyRequest);
    m_earlyRequest.reset();
    OnRematchRequestConfirmedFromOpponent(std::move(start));
}

void GameOverRematchController::OnRematchRequestConfirmedFromOpponent(Action<> startRematch) {
    // Holds one request: a later one that also comes too soon replaces it.
    if (!m_resultShown) {
        m_earlyRequest = std::move(startRematch);
        return;
    }
    QuorvelLogger::Log("Rematch: GameOverRematchController: OnRematchRequestConfirmedFromOpponent:"
                       "IsOpponentUnavailableForRematch{},IsPlayerUnavailableForRematch:{}",
                       IsOpponentUnavailableForRematch, IsPlayerUnavailableForRematch);
    clearWager();
    if (GameOverMediator* model = mediator()) {
        const bool affordable = model->CanRematchWithGold();
        QuorvelLogger::Log("can rematch with gold: {}", affordable);
        // A player who cannot pay turns the offer down at once, and the flag makes
        // CheckRematchButtons withhold the button from then on.
        if (!affordable) {
            model->ExecuteRejectCallback();
            IsOpponentUnavailableForRematch = true;
            return;
        }
    }
    m_opponentRequestedRematch = true;
    QuorvelLogger::Log("rematch: opp: {} pla: {}", IsOpponentUnavailableForRematch, IsPlayerUnavailableForRematch);
    // Both flags start as true, so an offer gets its callout and start action only once both have
    // been set to false.
    if (!IsOpponentUnavailableForRematch && !IsPlayerUnavailableForRematch) {
        EnableOpponentCallout(true);
        UpdateOpponentCalloutInfo(MessagesConfig::MSG_REMATCH_PLAY_AGAIN());
        StartRematch = std::move(startRematch);
        QuorvelLogger::Log("player requeested rematch: {}", m_playerRequestedRematch);
        if (m_playerRequestedRematch)
            startRoutine(StartGame());
        QuorvelLogger::Log("Rematch: GameOverRematchController: Opponent requested rematch, updating callout info.");
    }
    CheckCancellationOfTimeLimit();
}

// Only raises CancellTimer. It does not stop m_timer itself; StartGame does that through Reset.
void GameOverRematchController::CheckCancellationOfTimeLimit() {
    if (!IsBothAcceptedRematch())
        return;
    QuorvelLogger::Log("Rematch: GameOverRematchController: Both players accepted rematch, cancelling timer.");
    CancellTimer();
}

Routine GameOverRematchController::StartGame() {
    co_await delay(startDelayMs);
    QuorvelLogger::Log("StartGame");
    clearWager();
    CoreManager::Instance().DataManager.SetWager(0);
    if (StartRematch)
        StartRematch();
    // Comes last because it wipes both answers, which are still set while StartRematch runs.
    Reset();
}

void GameOverRematchController::RejectRematchByQuit() {
    QuorvelLogger::Log("GameOverRematchController: Rematch: Rejecting rematch by quitting the game.");
    mediator()->ExecuteRejectCallback();
    Reset();
}

void GameOverRematchController::HideRematchNotice() {
    m_rematchRemovedByServer = true;
    EnableRematchButton(false);
    // Follows the hiding of the button, which starts a countdown when none is running.
    StopTimer();
}

// Clears the answers, callouts and countdown, but not the availability flags, StartRematch or a
// stored early request.
void GameOverRematchController::Reset() {
    QuorvelLogger::Log("GameOverRematchController: Resetting rematch controller state.");
    // Holds only until the next StartTimer, which sets the translated text.
    m_statusString = "CONFIRM IN: ";
    m_playerRequestedRematch = m_opponentRequestedRematch = false;
    m_rematchRemovedByServer = m_shouldForceTurnOnRematchButton = false;
    EnablePlayerCallout(false);
    EnableOpponentCallout(false);
    StopTimer();
}

void GameOverRematchController::EnablePlayerCallout(bool value) const {
    if (m_playerCallout)
        m_playerCallout->setActive(value);
}

void GameOverRematchController::EnableOpponentCallout(bool value) const {
    if (m_opponentCallout)
        m_opponentCallout->setActive(value);
}

void GameOverRematchController::UpdatePlayerCalloutInfo(std::string_view text) const {
    if (m_playerCalloutInfo)
        m_playerCalloutInfo->setText(text);
}

void GameOverRematchController::UpdateOpponentCalloutInfo(std::string_view text) const {
    if (m_opponentCalloutInfo)
        m_opponentCalloutInfo->setText(text);
}

} // namespace quorvel
