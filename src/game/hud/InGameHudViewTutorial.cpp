/*
 * Passes the tutorial's hints on to the overlay that draws them, and reports the player's progress
 * while the tutorial is unfinished. The overlay is fetched from the overlay manager on each call
 * and not kept here.
 */
#include "game/analytics/AnalyticsManager.h"
#include "game/hud/GameOverlayManager.h"
#include "game/hud/InGameHudView.h"
#include "game/hud/tutorial/FTUEInGameOverlayView.h"
#include "game/tutorial/FTUEModule.h"

namespace quorvel {
namespace {

bool isLearning() {
    return !FTUEModule::Instance().HasFinishedFTUE;
}

// Takes the analytics step as a pointer to a member function, so that the check for a finished
// tutorial stands in one place. Later matches can show the same hints without being reported.
void reportLesson(void (AnalyticsManager::*step)()) {
    if (isLearning())
        (AnalyticsManager::Instance().*step)();
}

} // namespace

Ref<FTUEInGameOverlayView> InGameHudView::tutorialOverlay() const {
    return m_gameOverlayManager->GetFtueOverlay();
}

void InGameHudView::EnableAngleHelper(bool value) const {
    tutorialOverlay()->EnableAngleHelper(value);
}

void InGameHudView::EnablePowerHelper(bool value) const {
    tutorialOverlay()->EnablePowerHelper(value);
    // Showing the helper reports the step as viewed, hiding it as completed.
    reportLesson(value ? &AnalyticsManager::SendViewPowerControl_07 : &AnalyticsManager::SendCompletePowerControl_08);
}

void InGameHudView::EnableTextDragDownPowerToShoot(bool value) const {
    tutorialOverlay()->EnableTextDragDownPowerToShoot(value);
    // Hiding this hint unlocks the controls; showing it does not lock them again.
    if (!value && isLearning())
        FTUEModule::Instance().InGameControlsUnlocked = true;
}

void InGameHudView::EnableTextDragFingerToAim(bool value) const {
    tutorialOverlay()->EnableTextDragFingerToAim(value);
    if (value)
        reportLesson(&AnalyticsManager::SendViewAiming_05);
}

void InGameHudView::EnableGoodJob(bool value) const {
    tutorialOverlay()->EnableGoodJob(value);
    if (value)
        reportLesson(&AnalyticsManager::SendCompleteAiming_06);
}

void InGameHudView::EnablePerfect(bool value) const {
    tutorialOverlay()->EnablePerfect(value);
}

void InGameHudView::EnableCongratulationsDialog(Action<> playCallback) const {
    tutorialOverlay()->ClaimFTUERoomRewardCase(std::move(playCallback));
}

} // namespace quorvel
