/*
 * Keeps the buttons of the navigation bar in step with the navigation data, taps and signals. The
 * buttons are set up once, as soon as the data is there; until then there is nothing to select. A
 * tap or an auto-select signal passes through ignoresTaps and select, and only a successful
 * selection is broadcast as a change of tab. Game-over signals raise a cover and a flag, which
 * stay until OnFlowCompleteFlag takes both back.
 */
#include "game/home/menus/MainMenuView.h"

#include "engine/scene/Binder.h"
#include "game/home/badges/BreadcrumbsManager.h"
#include "game/home/services/NotificationManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/cues/CueCaseManager.h"
#include "game/model/records/voNavigationData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/tutorial/FTUEApplicationView.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/animation/AnimationMediatorHome.h"
#include "game/ui/effects/EnableDisableComponent.h"

namespace quorvel {

REGISTER_COMPONENT(MainMenuView);

namespace {

// Gives a button its first look. One that is active but not enabled stays visible in its disabled
// look, and keeps it because select and onEnable pass over such buttons.
void display(const NavigationButton& button) {
    const auto mediator = button.component<AnimationMediatorHome>();
    if (!button.IsActive) {
        mediator->ForceHide();
    } else if (button.IsEnabled) {
        mediator->Show();
    } else {
        button.component<EnableDisableComponent>()->DoDisable();
        mediator->ShouldDisable();
        mediator->PlayCustomAnimation("Unselected");
    }
}

} // namespace

void MainMenuView::bind(Binder& scene) {
    scene.field("m_NavigationGroup", m_NavigationGroup);
    scene.field("m_animatedButtons", m_animatedButtons);
    scene.field("m_buttonCover", m_buttonCover);
}

void MainMenuView::onWake() {
    applicationModel().BroadCastLocalAction.add(this, &MainMenuView::OnReceiveLocalSignal);
    applicationModel().BroadCastAnimationSignalAction.add(this, &MainMenuView::OnReceiveAnimationSignal);
    NotificationManager::Instance().ReceivedInForeground.add(this, [] { GetShopList(); });
    FTUEApplicationView::Opening.add(this, &MainMenuView::lendButtonsToTutorial);
    BreadcrumbsManager::Instance().InitializeModules(object()->componentsInChildren<NavigationButton>(Search::All));
    // The data may have been loaded before this view subscribed, in which case no signal would
    // follow; otherwise NavigationDataLoaded makes the call again.
    WaitForNavigationList();
}

void MainMenuView::lendButtonsToTutorial() const {
    // The tutorial copies the Cues button to lead there, and the Home button to lead back.
    for (const auto& mediator : m_animatedButtons) {
        const auto button = mediator->component<NavigationButton>();
        if (button->NavigationId == NavigationButtonId::Cues)
            FTUEModule::Instance().PassObjectReference(button->object(), FTUEStates::STATE_10);
        else if (button->NavigationId == NavigationButtonId::Home)
            FTUEModule::Instance().PassObjectReference(button->object(), FTUEStates::STATE_15);
    }
}

// Called on waking, on the data signal and from Show, in whatever order these come. The filled
// list stops a second run, which would subscribe to the clicks twice and add each button again.
void MainMenuView::WaitForNavigationList() {
    if (!m_navigationButtons.empty() || applicationModel().NavigationDataList.empty())
        return;
    for (const auto& mediator : m_animatedButtons) {
        mediator->ClickedMenuButton.add(this, &MainMenuView::OnClickMenuButton);
        NavigationButton& button = *m_navigationButtons.emplace_back(mediator->component<NavigationButton>());
        configure(button);
        display(button);
    }
    // Show may have run before the data arrived and found no button to select, so Home is selected
    // now.
    if (m_didStarted)
        select(NavigationButtonId::Home);
}

// The club switch outranks the navigation data. A button without a matching entry keeps the flags
// it has, and with several matches the last one counts. Enabled requires active: Active 0 with
// Enabled 1 leaves both flags false.
void MainMenuView::configure(NavigationButton& button) const {
    if (button.NavigationId == NavigationButtonId::Club && !features().m_isClubTurnedOn) {
        button.IsActive = button.IsEnabled = false;
        return;
    }
    for (const auto& entry : applicationModel().NavigationDataList) {
        if (entry->NavigationGroup == m_NavigationGroup && entry->NavigationId == button.NavigationId) {
            button.IsActive = entry->Active > 0;
            button.IsEnabled = button.IsActive && entry->Enabled > 0;
        }
    }
}

Task MainMenuView::Show(int delayTime) {
    // Set before the wait, so that data arriving during the delay already lights Home.
    m_didStarted = true;
    if (delayTime > 0)
        co_await delay(delayTime);
    // The view may have gone away during the delay, so the coroutine ends here instead of touching
    // its buttons.
    if (!isAlive())
        co_return;
    WaitForNavigationList();
    select(NavigationButtonId::Home);
    GetShopList();
}

void MainMenuView::GetShopList() {
    const std::int64_t due = CueCaseManager::getCueCaseManager().getTimeForNextFreeLootCase();
    BreadcrumbsManager::Instance().feecaseModule.OnFreeLootCase(QuorvelTools::GetRemainingTime(due));
}

// After the tutorial only the game-over flag blocks taps; during it only STATE_5 does, and the
// flag is not looked at.
bool MainMenuView::ignoresTaps() const {
    const FTUEModule& tutorial = FTUEModule::Instance();
    return tutorial.HasFinishedFTUE ? m_gameOverFlag : tutorial.GetCurrentState() == FTUEStates::STATE_5;
}

// The block is tested before select, so an ignored tap does not move the light either. A tab
// without an enabled button is not broadcast.
void MainMenuView::OnClickMenuButton(NavigationButtonId navId) {
    QuorvelLogger::Log("MainMenuView!!! OnClickMenuButton:{}, state ftue:{}", m_gameOverFlag,
                       static_cast<int>(FTUEModule::Instance().GetCurrentState()));
    if (!ignoresTaps() && select(navId))
        broadcast(LocalEvents::ChangeNavigationDisplay, navId);
}

// Goes through all enabled buttons instead of stopping at the match, because the one selected
// before must be turned off and posed again.
bool MainMenuView::select(NavigationButtonId id) {
    bool found = false;
    for (const auto& button : m_navigationButtons) {
        if (!button->IsEnabled)
            continue;
        button->IsSelected = button->NavigationId == id;
        found |= button->IsSelected;
        pose(*button);
    }
    return found;
}

void MainMenuView::pose(const NavigationButton& button) {
    const auto mediator = button.component<AnimationMediatorHome>();
    mediator->ForceChangeState(button.IsSelected ? MediatorState::Selected : MediatorState::Unselected);
    mediator->PlayCustomAnimation(button.IsSelected ? "Selected" : "Unselected");
}

void MainMenuView::onEnable() {
    GetShopList();
    // A tab chosen while the bar was hidden, as a fresh login behind a full-screen dialog chooses Home, could not
    // play its pose then; the bar comes back showing what is chosen.
    for (const auto& button : m_navigationButtons)
        if (button->IsEnabled)
            pose(*button);
}

// Checks for an enabled button first, since select with an id it cannot find would leave the bar
// without a light. A button already selected is left alone, so its pose is not played twice.
// Nothing is broadcast, as the tab is already open.
void MainMenuView::markOpen(NavigationButtonId id) {
    const auto open = std::ranges::find_if(
        m_navigationButtons, [id](const auto& button) { return button->NavigationId == id && button->IsEnabled; });
    if (open != m_navigationButtons.end() && !(*open)->IsSelected)
        select(id);
}

void MainMenuView::OnReceiveLocalSignal(const LocalSignal& signal) {
    using enum LocalEvents;
    switch (signal.EventType) {
    case NavigationDataLoaded:
        WaitForNavigationList();
        break;
    // These go the way of a tap, so they are dropped as well while ignoresTaps holds.
    case AutoSelectHomeMenuButton:
    case AutoSelectHomeCuesButton:
    case AutoSelectHomeShopButton:
    case AutoSelectHomeClubsButton:
    case AutoSelectHomeTradeButton:
        if (signal.NavigationId)
            OnClickMenuButton(*signal.NavigationId);
        break;
    case ChangeNavigationDisplay:
        // A tab that another view opened, such as a lesson of the tutorial, is lit on the bar too.
        if (signal.NavigationId)
            markOpen(*signal.NavigationId);
        break;
    case ClearFreeCueCaseInShop:
        BreadcrumbsManager::Instance().feecaseModule.OnClearFreeLootCase(signal.Message);
        break;
    // The cover and the flag are raised by two separate signals; the cover alone does not make
    // ignoresTaps true.
    case GameOverDataFlag:
        m_buttonCover->setActive(true);
        break;
    case GameOverLocalMainThread:
        m_gameOverFlag = true;
        break;
    // Frees the bar here directly, without the animation signal that otherwise does so.
    case FTUEFirstGameFailed:
        OnFlowCompleteFlag();
        break;
    default:
        break;
    }
}

void MainMenuView::OnReceiveAnimationSignal(const AnimationSignal& signal) {
    if (signal.EventType == LocalEvents::AnimationEventGameToHomeFlowComplete)
        OnFlowCompleteFlag();
}

// Must be reached after each game-over signal, or the cover stays up and taps after the tutorial
// remain ignored.
void MainMenuView::OnFlowCompleteFlag() {
    QuorvelLogger::Log("FLOWTEST: MainMenuView: removed covers");
    m_gameOverFlag = false;
    m_buttonCover->setActive(false);
}

} // namespace quorvel
