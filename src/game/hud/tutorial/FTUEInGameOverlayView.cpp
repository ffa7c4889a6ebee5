/*
 * Runs the overlay of the tutorial match. The current step lives in `FTUEModule`, while this view
 * shows the matching entry of `m_states` and, apart from those, single hints that the `Enable`
 * methods switch. Steps advance through `NextState` or the click handlers, some of which also
 * leave the match through `GotoAnotherScreen` and then hide every step. `SetModeToStates` must
 * come before `Show`, which reads the mode to decide whether a numbered step appears.
 */
#include "game/hud/tutorial/FTUEInGameOverlayView.h"

#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/cases/CueRewardMonitor.h"
#include "game/chat/QuickChatMainView.h"
#include "game/hud/GameOverlayManager.h"
#include "game/hud/MatchExit.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PreloaderManager.h"
#include "game/tutorial/FTUEModule.h"

namespace quorvel {
namespace {
constexpr std::string_view praiseSound = "SFX_UI_Message";
constexpr int homeDelay = 100;
} // namespace

REGISTER_COMPONENT(FTUEInGameOverlayView);

void FTUEInGameOverlayView::bind(Binder& scene) {
    scene.field("m_arrowLists", m_arrowLists);
    scene.field("m_handPointerLists", m_handPointerLists);
    scene.field("m_states", m_states);
    scene.field("m_gameOverlayManager", m_gameOverlayManager);
    scene.field("m_quickChatView", m_quickChatView);
    scene.field("m_arrowHelper", m_arrowHelper);
    scene.field("m_arrowHand", m_arrowHand);
    scene.field("m_powerHelper", m_powerHelper);
    scene.field("m_powerHand", m_powerHand);
    scene.field("m_textDragDownPower", m_textDragDownPower);
    scene.field("m_textDragDownFingerToAim", m_textDragDownFingerToAim);
    scene.field("m_goodJob", m_goodJob);
    scene.field("m_perfect", m_perfect);
    scene.field("m_stateMode", m_stateMode);
    scene.handler("ClickEndOfState4", &FTUEInGameOverlayView::ClickEndOfState4);
    scene.handler("ClickEndOfState5", &FTUEInGameOverlayView::ClickEndOfState5);
    scene.handler("ClickEndOfState8", &FTUEInGameOverlayView::ClickEndOfState8);
}

void FTUEInGameOverlayView::Show() {
    FTUEModule& tutorial = FTUEModule::Instance();
    // A tutorial that has not begun starts at its first state; one already under way resumes where
    // it stands.
    if (tutorial.GetCurrentState() == FTUEStates::NONE)
        tutorial.SetFTUEStates(FTUEStates::STATE_1);
    const FTUEStates state = tutorial.GetCurrentState();

    setActive(true);
    if (features().m_emojiOn)
        m_quickChatView->HideChatDuringFTUE();
    showGuides(m_stateMode);
    // Outside state mode this hides all the steps, though the tutorial's state itself is kept.
    ShowState(m_stateMode ? state : FTUEStates::NONE);

    // Only at the first state: the application scene's loaded objects are switched off before the
    // game's camera and script are looked up.
    if (state == FTUEStates::STATE_1) {
        PreloaderManager::DisableLoadedSceneObjects(PreloaderManager::applicationSceneName);
        PreloaderManager::Instance().FindGameCamera();
        PreloaderManager::Instance().FindGameScript();
    }
}

void FTUEInGameOverlayView::showGuides(bool shown) const {
    for (const auto& guide : {m_arrowHelper, m_arrowHand, m_powerHelper, m_powerHand, m_textDragDownPower,
                              m_textDragDownFingerToAim, m_goodJob, m_perfect->object()})
        guide->setActive(shown);
}

void FTUEInGameOverlayView::EnableAngleHelper(bool value) const {
    // Checked before the arrow changes, so the aim is reported only when a visible helper is taken
    // away and not on repeated calls with false.
    if (!value && m_arrowHelper->isActiveSelf())
        AnalyticsManager::Instance().FirebaseFTUEAim();
    m_arrowHelper->setActive(value);
    m_arrowHand->setActive(value);
}

void FTUEInGameOverlayView::EnablePowerHelper(bool value) const {
    m_powerHelper->setActive(value);
    m_powerHand->setActive(value);
}

void FTUEInGameOverlayView::EnableTextDragFingerToAim(bool value) const {
    m_textDragDownFingerToAim->setActive(value);
    if (value)
        AnalyticsManager::Instance().FirebaseFTUEAimInstructions();
}

void FTUEInGameOverlayView::EnableTextDragDownPowerToShoot(bool value) const {
    m_textDragDownPower->setActive(value);
    if (value)
        AnalyticsManager::Instance().FirebasePowerInstructions();
}

void FTUEInGameOverlayView::EnableGoodJob(bool value) const {
    m_goodJob->setActive(value);
    if (value)
        AudioManager::Instance().PlaySfx(praiseSound);
}

void FTUEInGameOverlayView::EnablePerfect(bool value) const {
    // Unlike the plain hints, this one is a wrapper with its own `Show` and `Hide`, and the sound
    // goes with showing only.
    if (!value) {
        m_perfect->Hide();
        return;
    }
    AudioManager::Instance().PlaySfx(praiseSound);
    m_perfect->Show();
}

// Counts the steps from 1, so a state of value 3 shows `m_states[2]` and hides the rest. A value
// that matches no step, such as `NONE`, hides them all.
void FTUEInGameOverlayView::ShowState(FTUEStates state) const {
    for (int number = 1; const auto& step : m_states) {
        if (number++ == static_cast<int>(state))
            step->Show();
        else
            step->Hide();
    }
}

void FTUEInGameOverlayView::NextState() {
    const FTUEStates state = FTUEModule::Instance().GetCurrentState();
    // This step has its own ending, which stores `STATE_5` but leaves the display as it is. From
    // the other states the value goes up by one and the matching step replaces the old one.
    if (state == FTUEStates::STATE_4) {
        ClickEndOfState4();
        return;
    }
    const int next = static_cast<int>(state) + 1;
    FTUEModule::Instance().SetFTUEStates(static_cast<FTUEStates>(next));
    ShowState(static_cast<FTUEStates>(next));
    QuorvelLogger::Log("FTUE: NextState: Current FTUE State:{}", next);
}

void FTUEInGameOverlayView::ClearArrowOnCurrentState() const {
    for (std::size_t index = 0; index < m_arrowLists.size(); ++index) {
        // Asks for visibility in the hierarchy, because an arrow inside a hidden step can still be
        // active itself and must not be the one picked.
        if (m_arrowLists[index]->isActiveInHierarchy()) {
            m_arrowLists[index]->setActive(false);
            m_handPointerLists.at(index)->setActive(false);
            return;
        }
    }
}

void FTUEInGameOverlayView::ClickEndOfState4() {
    FTUEModule::Instance().SetFTUEStates(FTUEStates::STATE_5);
}

void FTUEInGameOverlayView::ClickEndOfState5() {
    FTUEModule::Instance().SetFTUEStates(FTUEStates::STATE_6);
    GotoAnotherScreen(ScreenNames::MatchMakingScreen, NavigationButtonId::None);
    // Calls a copy, so the callback may replace `PlayCallback` while it runs.
    if (const Action<> play = PlayCallback)
        play();
    HideAllStates();
}

void FTUEInGameOverlayView::ClickEndOfState8() {
    // Steps on from the current state, so it expects to be called in state 8. The step that this
    // may show is hidden again by `HideAllStates` below.
    NextState();
    GotoAnotherScreen(ScreenNames::MainHomeScreen, NavigationButtonId::Home);
    CueRewardMonitor::OnGameOverOverlay = false;
    m_gameOverlayManager->HideGameOver();
    HideAllStates();
    // Comes last, when the home screen has been chosen and the overlay's steps are gone. Without a
    // monitor there is no case to open and the rest still holds.
    if (const auto monitor = CueRewardMonitor::GetInstance())
        monitor->OpenCueCaseForFTUE();
}

Task FTUEInGameOverlayView::ClaimFTUERoomRewardCase(Action<> playCallback) {
    // Stored before the wait, so the progress is kept even if the overlay is destroyed meanwhile.
    FTUEModule::Instance().SetFTUEStates(FTUEStates::STATE_5);
    co_await delay(homeDelay);
    // The overlay may have gone during the delay, and everything below uses its members.
    if (!isAlive())
        co_return;
    AudioManager::Instance().StopGameBGM();
    GotoAnotherScreen(ScreenNames::MainHomeScreen, NavigationButtonId::Home);
    HideAllStates();
    // An empty callback leaves the one given to `AddPlayCallback` in place. The parameter is taken
    // by value, so it outlives the suspension.
    if (playCallback)
        PlayCallback = std::move(playCallback);
}

void FTUEInGameOverlayView::GotoAnotherScreen(ScreenNames screenName, NavigationButtonId navId) const {
    returnToApplicationScene();
    changeScreen(screenName, navId);
    PreloaderManager::Instance().IsInGame = false;
    // The counterpart of the hiding in `Show`, under the same feature flag.
    if (features().m_emojiOn)
        m_quickChatView->EnableChatDuringFTUE();
}

void FTUEInGameOverlayView::onUpdate() {
    if (!features().m_developerKeys)
        return;
    // Only this key advances the count, so using the others does not shift which presses clear an
    // arrow.
    if (Input::wasKeyPressed("Right")) {
        // Walks through the lesson, whose first and fourth moves only take an arrow away.
        const int press = m_rightKeyPresses++;
        if (press == 0 || press == 3)
            ClearArrowOnCurrentState();
        else
            NextState();
    }
    if (Input::wasKeyPressed("C"))
        ClearArrowOnCurrentState();
    if (Input::wasKeyPressed("D"))
        ClearDisplayOfCurrentState();
    if (Input::wasKeyPressed("N"))
        NextState();
}

} // namespace quorvel
