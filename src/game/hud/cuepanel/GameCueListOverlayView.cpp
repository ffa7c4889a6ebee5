/*
 * Opens and closes the cue list during a match. A click on a card's button reaches OnClickedUse
 * through the panel's event, after the panel has equipped the cue.
 */
#include "game/hud/cuepanel/GameCueListOverlayView.h"

#include "engine/scene/Binder.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/hud/cuepanel/InGameCueListPanelView.h"
#include "game/match/controls/PrecisionController.h"
#include "game/ui/sound/AudioManager.h"

namespace quorvel {

REGISTER_COMPONENT(GameCueListOverlayView);

void GameCueListOverlayView::bind(Binder& scene) {
    scene.optional("m_precisionController", m_precisionController);
    scene.field("m_listView", m_listView);
    scene.handler("Hide", &GameCueListOverlayView::Hide);
}

void GameCueListOverlayView::onWake() {
    m_listView->ClickedUse.add(this, &GameCueListOverlayView::OnClickedUse);
}

void GameCueListOverlayView::Show() {
    AudioManager::Instance().PlaySfx("SFX_UI_Open");
    setActive(true);
    m_listView->Show();
}

void GameCueListOverlayView::Hide() {
    AnalyticsManager::Instance().FirebaseInGameClickCloseInventoryModal();
    setActive(false);
    m_listView->Hide();
}

void GameCueListOverlayView::OnClickedUse() {
    // The controller is optional in the scene. It is set up anew because the cue has just changed.
    if (m_precisionController)
        m_precisionController->InitializePrecission();
    // Goes through Hide, so choosing a cue also sends the analytics event for closing.
    Hide();
}

} // namespace quorvel
