// The result overlay's side of the rematch: the offer, the opponent's answers and the grace period after the count.
#include "game/gameover/GameOverMediator.h"
#include "game/gameover/GameOverOverlayView.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/tools/QuorvelLogger.h"

namespace quorvel {
namespace {

// In milliseconds: waitUnlessCancelled divides by 1000, so OnTimerExpired waits 5 seconds.
constexpr double graceMs = 5000;

} // namespace

// Runs on every enable event, whether its value is true or false, and stops at once if the
// mediator rules out a rematch for gold. addUnique keeps a single subscription over repeated
// calls, so CancellTimer reaches OnBothPlayersAccepted once.
void GameOverOverlayView::RematchAvailable() {
    GameOverMediator& mediator = GameOverMediator::current();
    if (!mediator.CanRematchWithGold())
        return;
    QuorvelLogger::Log("GameOverOverlayView: RematchAvailable: {}", m_rematchEnabled);
    const Ref<GameOverRematchController> rematch = rematchController();
    rematch->CancellTimer.addUnique(this, &GameOverOverlayView::OnBothPlayersAccepted);
    rematch->IsPlayerUnavailableForRematch = rematch->IsOpponentUnavailableForRematch = false;
    rematch->CheckRematchButtons();
}

void GameOverOverlayView::OnEnableOrDisabledRematchButton(bool value) {
    QuorvelLogger::Log("GameOverOverlayView: received OnEnableOrDisabledRematchButton:{}", value);
    m_rematchEnabled = value;
    RematchAvailable();
}

// Before the result shows, only m_earlyDecline is set and the controller is left alone; afterwards
// the flag, the callout's text and its visibility change together.
void GameOverOverlayView::OpponentUnavailable() {
    if (!m_resultShown) {
        m_earlyDecline = true;
        return;
    }
    const Ref<GameOverRematchController> rematch = rematchController();
    rematch->IsOpponentUnavailableForRematch = true;
    rematch->UpdateOpponentCalloutInfo(MessagesConfig::MSG_REMATCH_UNAVAILABLE());
    rematch->EnableOpponentCallout(true);
}

void GameOverOverlayView::PlayerUnavailable() {
    const Ref<GameOverRematchController> rematch = rematchController();
    rematch->IsPlayerUnavailableForRematch = true;
    rematch->UpdatePlayerCalloutInfo(MessagesConfig::MSG_REMATCH_UNAVAILABLE());
    rematch->EnablePlayerCallout(true);
}

void GameOverOverlayView::HideRematchNotice() const {
    rematchController()->HideRematchNotice();
}

void GameOverOverlayView::StartRematch(Action<> start) const {
    rematchController()->OnRematchRequestConfirmedFromOpponent(std::move(start));
}

void GameOverOverlayView::OnClickRematch() {
    rematchController()->OnClickRematch();
}

// Does the same work as RematchPlayer2, since both run the mediator's one rematch callback; only
// the log tells them apart.
void GameOverOverlayView::RematchPlayer1() {
    QuorvelLogger::Log("Rematch coming from Player1");
    GameOverMediator::current().ExecuteRematchCallback();
}

void GameOverOverlayView::RematchPlayer2() {
    QuorvelLogger::Log("Rematch coming from Player2");
    GameOverMediator::current().ExecuteRematchCallback();
}

// Starts the grace period before going home. Calling off the previous token first means that an
// older wait wakes, sees its own token cancelled and leaves without a second GotoHome.
Task GameOverOverlayView::OnTimerExpired() {
    if (!features().m_rematchAllowed)
        co_return;
    // One grace period at a time.
    if (m_rematchCancellationToken)
        m_rematchCancellationToken->cancelled = true;
    // The local copy matters: during the wait the member may be emptied by OnBothPlayersAccepted
    // or replaced by a newer call, while this coroutine must judge the token it started with.
    const CancelToken token = m_rematchCancellationToken = std::make_shared<Cancellation>();
    co_await waitUnlessCancelled(graceMs, token);
    if (token->cancelled)
        co_return;
    const Ref<GameOverRematchController> rematch = rematchController();
    QuorvelLogger::Log("GameOverOverlayView: Cancellation: OnTimerExpired: GotoHome after 5 seconds done!: "
                       "AcceptedBoth:{}",
                       rematch->IsBothAcceptedRematch());
    // An acceptance can also be found here by asking the controller, even if nobody cancelled the
    // token.
    if (rematch->IsBothAcceptedRematch())
        co_return;
    rematch->Reset();
    GotoHome();
}

// Emptying the member does not end the wait by itself. The waiting coroutine shares the
// Cancellation object, and it is the flag set on it that stops the trip home. A null token means
// there is no grace period to call off.
void GameOverOverlayView::OnBothPlayersAccepted() {
    if (!m_rematchCancellationToken)
        return;
    QuorvelLogger::Log("GameOverOverlayView: Cancellation: OnBothPlayersAccepted: Cancelling GotoHome delay");
    std::exchange(m_rematchCancellationToken, nullptr)->cancelled = true;
}

// Only stores the two answers for the accept and reject handlers; the message is not used. A later
// offer replaces both callbacks.
void GameOverOverlayView::ShowRematchNotice(std::string_view /*message*/, Action<> accept, Action<> reject) {
    AcceptRematchCallback = std::move(accept);
    RejectRematchCallback = std::move(reject);
}

// The countdown stops before the callback runs. An empty callback is skipped, but the notice is
// still hidden and the button disabled.
void GameOverOverlayView::OnAcceptRematchRequest() {
    const Ref<GameOverRematchController> rematch = rematchController();
    rematch->StopTimer();
    if (AcceptRematchCallback)
        AcceptRematchCallback();
    rematch->HideRematchNotice();
    rematch->EnableRematchButton(false);
}

void GameOverOverlayView::OnRejectRematchRequest() {
    if (RejectRematchCallback)
        RejectRematchCallback();
    const Ref<GameOverRematchController> rematch = rematchController();
    rematch->HideRematchNotice();
    rematch->EnableRematchButton(false);
}

void GameOverOverlayView::EnableRematchButton(bool value) const {
    rematchController()->EnableRematchButton(value);
}

} // namespace quorvel
