/*
 * Runs the arcade's menu: the scene's buttons reach the two click handlers by name, and each
 * handler runs the callback its owner has set, if there is one, and then hides the menu. The way
 * home also starts a coroutine that leaves the match scene a frame later.
 */
#include "game/gameover/GameOverArcadeOverlayView.h"

#include "engine/app/Application.h"
#include "engine/scene/Binder.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/hud/MatchExit.h"
#include "game/model/ApplicationModel.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/shell/PreloaderManager.h"

namespace quorvel {

REGISTER_COMPONENT(GameOverArcadeOverlayView);

void GameOverArcadeOverlayView::bind(Binder& scene) {
    scene.handler("ClickedPlayArcadeAgain", &GameOverArcadeOverlayView::ClickedPlayArcadeAgain);
    scene.handler("ClickedGoToHome", &GameOverArcadeOverlayView::ClickedGoToHome);
}

void GameOverArcadeOverlayView::Initialize() {
    if (std::exchange(m_didInitialized, true))
        return;
    applicationModel();
}

void GameOverArcadeOverlayView::Show() {
    // The arcade's rounds follow each other without leaving the match, so each result lets the
    // renderer's kept buffers go, as leaving a match does.
    Application::releaseDrawingCaches();
    setActive(true);
    Initialize();
}

void GameOverArcadeOverlayView::ClickedPlayArcadeAgain() {
    if (PlayAgainCallback)
        PlayAgainCallback();
    Hide();
}

void GameOverArcadeOverlayView::ClickedGoToHome() {
    if (GotoHomeCallback)
        GotoHomeCallback();
    // GotoHomeCallback has already run here, so what GotoHome announces after its wait of one
    // frame comes when that callback is done.
    GotoHome();
    Hide();
}

Task GameOverArcadeOverlayView::GotoHome() {
    co_await nextFrame();
    AnalyticsManager::Instance().FirebaseInGameClickHomePage();
    QuorvelLogger::Log("ArcadeGame: GameOver");
    // The end of the game is broadcast before the scene is left, the arrival after the screen
    // change; IsInGame is cleared only after both.
    broadcast(LocalEvents::ArcadeGameOverDataFlag, NavigationButtonId::Home);
    returnToApplicationScene();
    changeScreen(ScreenNames::MainHomeScreen, NavigationButtonId::Home);
    broadcast(LocalEvents::FromArcadeGameOverToHomeScreen, vOLocalPayload{}, NavigationButtonId::Home);
    PreloaderManager::Instance().IsInGame = false;
}

} // namespace quorvel
