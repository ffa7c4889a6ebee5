/*
 * Takes a match from its last shot to the result, and from there home, to the result screen or
 * back into the game. The win calls end in EndOfGame, which fills the GameOverMediator and raises
 * m_readyForGameOver. PlayerDidWinVFX starts a routine that waits for that flag before it shows
 * the overlay, so the result and the final effect may come in either order. m_hasResult outlives
 * the showing and tells GotoHome whether the overlay handles the leaving. The full-screen result
 * takes a separate path through GameOverScreenViewModel and touches neither flag.
 */
#include "game/gameover/GameOverMediator.h"
#include "game/gameover/GameOverOverlayView.h"
#include "game/gameover/GameOverRematchController.h"
#include "game/gameover/GameOverScreenViewModel.h"
#include "game/hud/GameOverlayManager.h"
#include "game/hud/InGameHudView.h"
#include "game/hud/MatchExit.h"
#include "game/match/effects/GameVFXManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/shell/PreloaderManager.h"
#include "game/ui/sound/AudioManager.h"

namespace quorvel {
namespace {

constexpr int standardRematchSeconds = 10;
// These three are milliseconds. With an effect the routine waits 6000 and hands 500 to the
// overlay, 6500 in all; without one it waits 0 and hands over 2000.
constexpr int resultDelay = 2000;
constexpr int finalEffectTime = 6000;
constexpr int resultDelayAfterEffect = 500;
// The registry's entry under its name is the mediator's.
const std::shared_ptr<GameOverScreenViewModel>& resultScreenModel() {
    return GameOverScreenViewModel::current();
}

} // namespace

// The continue callback travels in the reject slot, because that is the one the mediator runs when
// there is no rematch to offer. The accept slot stays empty.
void InGameHudView::PlayerOneWin(Action<> continueCallback, std::int64_t rakeAmount) {
    EndOfGame(true, 0, {}, std::move(continueCallback), rakeAmount);
}

void InGameHudView::PlayerTwoWin(Action<> continueCallback, std::int64_t rakeAmount) {
    EndOfGame(false, 0, {}, std::move(continueCallback), rakeAmount);
}

void InGameHudView::PlayerOneWinWithRematch(int rematchTime, Action<> accept, Action<> reject,
                                            std::int64_t rakeAmount) {
    EndOfGame(true, rematchTime, std::move(accept), std::move(reject), rakeAmount);
}

void InGameHudView::PlayerTwoWinWithRematch(int rematchTime, Action<> accept, Action<> reject,
                                            std::int64_t rakeAmount) {
    EndOfGame(false, rematchTime, std::move(accept), std::move(reject), rakeAmount);
}

void InGameHudView::EndOfGameWithRematch(bool playerOneWin, Action<> accept, Action<> reject, std::int64_t rakeAmount) {
    EndOfGame(playerOneWin, standardRematchSeconds, std::move(accept), std::move(reject), rakeAmount);
}

void InGameHudView::EndOfGame(bool playerOneWin, int rematchTime, Action<> accept, Action<> reject,
                              std::int64_t rakeAmount) {
    // The allowance comes off the time the player is offered, and a time that does not exceed it
    // offers nothing. Were the allowance 3, a time of 10 would be offered as 7 and a time of 3 as
    // 0.
    const bool hasRematch = features().m_rematchAllowed && rematchTime > REMATCH_ALLOWANCE;
    const int offered = hasRematch ? rematchTime - REMATCH_ALLOWANCE : 0;
    QuorvelLogger::Log("EndOfGame win: {}, rake: {}, RematchTime: {}", playerOneWin, rakeAmount, offered);

    // Without a rematch the mediator runs `reject` at once, which may already ask for the way home.
    m_hasResult = true;
    GameOverMediator::current().SetResults(playerOneWin, offered, std::move(accept), std::move(reject), rakeAmount);
    // Raised only after SetResults, so that the waiting routine cannot show the overlay before the
    // mediator has the outcome.
    m_readyForGameOver = true;
}

// Fills the mediator but raises neither flag, so this call alone does not release a waiting
// routine or change the way GotoHome takes.
void InGameHudView::FTUEGameResults(bool playerOneWin) const {
    GameOverMediator::current().SetResults(playerOneWin, 0, {}, {}, 0);
}

void InGameHudView::PlayerDidWinVFX(bool playerWon, int pocketIndex, std::int64_t cueId, int cueLevel) {
    QuorvelLogger::Log("InGameHudView: PlayerDidWinVFX: {}, pocketIndex: {}, cueId: {}", playerWon, pocketIndex, cueId);
    if (m_gameVFXManager && features().m_isInGameVFXOn)
        m_gameVFXManager->PlayFinalBallVFX(pocketIndex, playerWon, m_isPlayerTurn, cueId, cueLevel);
    // Ends a wait left from an earlier call; two routines waiting on the same flag could both show
    // the overlay.
    stopRoutines();
    startRoutine(showResultAfterEffect());
}

Routine InGameHudView::showResultAfterEffect() {
    // Asked once, before the wait, so that both delays below rest on the same answer even though
    // the effect may have ended by then.
    const bool hasEffect = m_gameVFXManager && m_gameVFXManager->IsVFXPlaying;
    co_await delay(hasEffect ? finalEffectTime : 0);
    co_await WaitUntilReadyForGameOver(hasEffect ? resultDelayAfterEffect : resultDelay);
}

// Drops the delays but still waits for a result: nothing shows until EndOfGame has raised the
// flag.
void InGameHudView::TestEnd() {
    startRoutine(WaitUntilReadyForGameOver(0));
}

Routine InGameHudView::WaitUntilReadyForGameOver(int delayMilliseconds) {
    co_await until([this] { return m_readyForGameOver; });
    // The delay is handed on and not awaited here, so the effect below is destroyed as soon as
    // this call returns.
    m_gameOverlayManager->ShowGameOver(delayMilliseconds);
    if (m_gameVFXManager)
        m_gameVFXManager->DestroyVFX();
    // Lowered once used, so that the next wait needs a result of its own.
    m_readyForGameOver = false;
}

// The routines stop first, so none is left waiting for a flag that belongs to the old result. With
// m_hasResult down, GotoHome again treats leaving as breaking off a match.
void InGameHudView::forgetResult() {
    stopRoutines();
    m_readyForGameOver = false;
    m_hasResult = false;
}

void InGameHudView::HideGameOverOverlay() const {
    m_gameOverlayManager->HideGameOver();
}

// The opponent's answers

void InGameHudView::RequestRematch() {
    if (!features().m_rematchAllowed)
        return;
    QuorvelLogger::Log("Rematch: Request rematch");
    // PrepareGameView goes along as a callback for the controller to run; the view is not prepared
    // here.
    m_gameOverlayManager->GetGameOverOverlay()->rematchController()->OnRematchRequestConfirmedFromOpponent(
        guarded(this, &InGameHudView::PrepareGameView));
}

// A refusal looks the same to the player as an opponent who has left.
void InGameHudView::DeclineRematch() const {
    if (!features().m_rematchAllowed)
        return;
    QuorvelLogger::Log("Rematch: Decline rematch");
    OpponentUnavailable();
}

void InGameHudView::OpponentUnavailable() const {
    const auto overlay = m_gameOverlayManager->GetGameOverOverlay();
    overlay->OpponentUnavailable();
    overlay->rematchController()->HideRematchNotice();
}

void InGameHudView::PlayerUnavailable() const {
    const auto overlay = m_gameOverlayManager->GetGameOverOverlay();
    overlay->PlayerUnavailable();
    overlay->rematchController()->HideRematchNotice();
}

// The player's own absence takes precedence: when both are missing, only PlayerUnavailable runs.
void InGameHudView::RematchAvailable(bool player, bool opponent) const {
    if (!player)
        PlayerUnavailable();
    else if (!opponent)
        OpponentUnavailable();
    else
        m_gameOverlayManager->GetGameOverOverlay()->RematchAvailable();
}

// Leaving

void InGameHudView::GotoHome() {
    // The result overlay's way home comes by here again, as does a server that closes the match afterwards.
    if (!isActiveInHierarchy())
        return;
    // The code further down reports a loss, so a match that already has a result must not reach
    // it.
    if (m_hasResult) {
        m_gameOverlayManager->GetGameOverOverlay()->GotoHomeNow();
        return;
    }

    // A match that was broken off counts as lost: the home screen must hear that it is over.
    // The arcade's menu makes an announcement of its own.
    const bool announce = !ArcadeMode();
    if (announce)
        broadcast(LocalEvents::GameOverDataFlag, matchResultPayload(false), NavigationButtonId::Home);
    // The order matters to listeners: GameOverDataFlag goes out before the scene and screen
    // change, FromGameOverToHomeScreen after it.
    returnToApplicationScene();
    changeScreen(ScreenNames::MainHomeScreen, NavigationButtonId::Home);
    if (announce)
        broadcast(LocalEvents::FromGameOverToHomeScreen, matchResultPayload(false), NavigationButtonId::Home);
    // Cleared for the arcade too, which skips both broadcasts.
    PreloaderManager::Instance().IsInGame = false;
}

void InGameHudView::GotoGameOver() {
    returnToApplicationScene();
    changeScreen(ScreenNames::GameOverScreen);
}

void InGameHudView::SwitchToGame() {
    PreloaderManager::ReturnToGameScene();
    setActive(false);

    AudioManager::Instance().StopMenuAndResultMusic();
}

// The full-screen result

void InGameHudView::EndOfGamePlayerOneWin(int rematchTime, bool returnToGameOnRematch, Action<> rematch,
                                          Action<> proceed) {
    showResultScreen(true, rematchTime, returnToGameOnRematch, std::move(rematch), std::move(proceed));
}

void InGameHudView::EndOfGamePlayerTwoWin(int rematchTime, bool returnToGameOnRematch, Action<> rematch,
                                          Action<> proceed) {
    showResultScreen(false, rematchTime, returnToGameOnRematch, std::move(rematch), std::move(proceed));
}

// The model is filled before the screen changes, so the screen finds its result there. SetResults
// takes proceed ahead of rematch, the reverse of the order here; both have the same type, so a
// swap would compile unnoticed.
void InGameHudView::showResultScreen(bool won, int rematchTime, bool returnToGameOnRematch, Action<> rematch,
                                     Action<> proceed) {
    resultScreenModel()->SetResults(won, returnToGameOnRematch, rematchTime, std::move(proceed), std::move(rematch));
    GotoGameOver();
}

void InGameHudView::EnableRematch(bool value) const {
    resultScreenModel()->EnableRematch(value);
}

} // namespace quorvel
