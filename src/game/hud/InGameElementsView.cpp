/*
 * Handles the spin and cue buttons of a match and passes charge, battery and spin dot updates on
 * to the scene's objects. A feature flag read on enable picks between quick chat and the cue
 * button. A tap on spin first has to pass the tutorial check, while a tap on the cue button goes
 * straight to the overlay manager.
 */
#include "game/hud/InGameElementsView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "game/hud/GameOverlayManager.h"
#include "game/hud/SpinSelectIconView.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/tutorial/FTUEModule.h"

namespace quorvel {

REGISTER_COMPONENT(InGameElementsView);

void InGameElementsView::bind(Binder& scene) {
    scene.optional("m_spinDialog", m_spinDialog);
    scene.field("m_chargeButton", m_chargeButton);
    scene.field("m_battery", m_battery);
    scene.field("m_chatBottomController", m_chatBottomController);
    scene.field("m_cueSelection", m_cueSelection);
    scene.field("m_batteryFiller", m_batteryFiller);
    scene.field("m_gameOverlayManager", m_gameOverlayManager);
    scene.field("m_spinSelectionView", m_spinSelectionView);
    scene.handler("OnClickSpinCue", &InGameElementsView::OnClickSpinCue);
    scene.handler("OnClickCueSelection", &InGameElementsView::OnClickCueSelection);
}

void InGameElementsView::onEnable() {
    // The two take opposite values of one flag, so just one of them is active after an enable.
    m_chatBottomController->setActive(features().m_emojiOn);
    m_cueSelection->setActive(!features().m_emojiOn);
}

bool InGameElementsView::IsFTUEStateClear() {
    const FTUEModule& tutorial = FTUEModule::Instance();
    // Any one of the three is enough. With the flag off the answer is true even in an unfinished
    // tutorial; with it on, an unfinished tutorial leaves the decision to InGameControlsUnlocked.
    return !features().m_FTUEWW3_isOn || tutorial.HasFinishedFTUE || tutorial.InGameControlsUnlocked;
}

void InGameElementsView::OnClickSpinCue() {
    if (IsFTUEStateClear())
        setActiveIfPresent(m_spinDialog, true);
}

void InGameElementsView::OnClickCueSelection() {
    m_gameOverlayManager->ShowCueListSelection();
}

void InGameElementsView::SetRedDotLocation() const {
    m_spinSelectionView->SetRedDotLocation();
}

void InGameElementsView::ResetSpinDotLocation() const {
    m_spinSelectionView->ResetSpinDotLocation();
}

void InGameElementsView::ChargeBattery(float share) const {
    // Callers need no ShowBattery of their own before charging, but the battery stays up until
    // HideBattery.
    ShowBattery();
    m_batteryFiller->setFillAmount(share);
}

} // namespace quorvel
