/*
 * Switches the overlays of a match on and off and keeps them from covering one another. The
 * result, the arcade result and the tutorial each close the cue list and the profile through
 * hidePanels when they come up. The ordinary result may be delayed; its pending task is shared
 * state that HideGameOver, a newer ShowGameOver and the disabling of the component all cancel. A
 * local signal for the way home hides the result too.
 */
#include "game/hud/GameOverlayManager.h"

#include "engine/scene/Binder.h"
#include "game/gameover/GameOverArcadeOverlayView.h"
#include "game/gameover/GameOverOverlayView.h"
#include "game/gameover/GamePlayerProfileOverlayView.h"
#include "game/hud/cuepanel/GameCueListOverlayView.h"
#include "game/hud/tutorial/FTUEInGameOverlayView.h"
#include "game/model/ApplicationModel.h"
#include "game/tutorial/FTUEModule.h"

namespace quorvel {

REGISTER_COMPONENT(GameOverlayManager);

void GameOverlayManager::bind(Binder& scene) {
    scene.field("m_gameOverOverlayView", m_gameOverOverlayView);
    scene.field("m_gameCueListOverlayView", m_gameCueListOverlayView);
    scene.field("m_gamePlayerProfileOverlayView", m_gamePlayerProfileOverlayView);
    scene.field("m_ftueOverlayView", m_ftueOverlayView);
    scene.field("m_gameOverArcadeView", m_gameOverArcadeView);
}

void GameOverlayManager::onStart() {
    HideGameOver();
    HideGameOverArcade();
    hidePanels();
    if (FTUEModule::Instance().HasFinishedFTUE)
        m_ftueOverlayView->Hide();
    else
        ShowFTUE();
    applicationModel().BroadCastLocalAction.add(this, &GameOverlayManager::OnReceiveLocalSignal);
}

void GameOverlayManager::onDisable() {
    // The scene is kept for the next match, which must not find this one's overlays.
    m_delayedResult.cancel();
    m_gameCueListOverlayView->setActive(false);
    m_gamePlayerProfileOverlayView->setActive(false);
}

void GameOverlayManager::OnReceiveLocalSignal(const LocalSignal& signal) {
    if (signal.EventType == LocalEvents::FromGameOverToHomeScreen)
        HideGameOver();
}

void GameOverlayManager::ShowGameOver(int delayMilliseconds) {
    // A second call replaces the first. ShowGameOver(3000) followed one second later by
    // ShowGameOver(500) shows the result once, 500 ms after the second call.
    m_delayedResult.cancel();
    m_delayedResult = after(this, delayMilliseconds, [this] {
        m_gameOverOverlayView->Show();
        // The panels close when the result appears, not when it is asked for, so an open cue list
        // or profile can stay through the delay.
        hidePanels();
    });
}

void GameOverlayManager::HideGameOver() {
    m_delayedResult.cancel();
    m_gameOverOverlayView->Hide();
}

void GameOverlayManager::ShowGameOverArcade(Action<> playAgainCallback, Action<> gotoHomeCallback) {
    // Both callbacks are replaced before Show, so the overlay does not come up with those of an
    // earlier round.
    m_gameOverArcadeView->PlayAgainCallback = std::move(playAgainCallback);
    m_gameOverArcadeView->GotoHomeCallback = std::move(gotoHomeCallback);
    m_gameOverArcadeView->Show();
    hidePanels();
    // This also drops a delayed ordinary result, which would otherwise come up over the arcade
    // one.
    HideGameOver();
}

void GameOverlayManager::HideGameOverArcade() const {
    m_gameOverArcadeView->Hide();
}

void GameOverlayManager::ShowFTUE() const {
    m_ftueOverlayView->Show();
    hidePanels();
}

void GameOverlayManager::ShowCueListSelection() const {
    m_gameCueListOverlayView->Show();
}

void GameOverlayManager::HideCueListSelection() const {
    m_gameCueListOverlayView->Hide();
}

void GameOverlayManager::showProfile(bool ownPlayer) const {
    // One overlay serves both players, so the side is set before it is shown.
    m_gamePlayerProfileOverlayView->m_isPlayerOne = ownPlayer;
    m_gamePlayerProfileOverlayView->Show();
}

void GameOverlayManager::HidePlayerProfile() const {
    m_gamePlayerProfileOverlayView->Hide();
}

void GameOverlayManager::hidePanels() const {
    HideCueListSelection();
    HidePlayerProfile();
}

} // namespace quorvel
