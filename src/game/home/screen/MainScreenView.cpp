/*
 * Drives the main screen by navigation ids. An id comes from a local signal or from `Show`, is
 * stored as the state of both the application and this screen, and then decides what the content
 * area shows. `Initialize` subscribes to the signals, whether `Show` or `onStart` reaches it
 * first, and `UnloadApplicationScene` ends the subscription.
 */
#include "game/home/screen/MainScreenView.h"

#include "engine/scene/Binder.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/home/badges/BreadcrumbsManager.h"
#include "game/home/menus/MainMenuView.h"
#include "game/home/screen/ContentsView.h"
#include "game/home/topbar/MenuButtonView.h"
#include "game/model/ApplicationModel.h"
#include "game/model/tools/QuorvelLogger.h"

namespace quorvel {

REGISTER_COMPONENT(MainScreenView);

namespace {

void reportOpened(NavigationButtonId tab) {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    // Trade and Club are shown without a report.
    if (tab == NavigationButtonId::Home)
        analytics.OpenHomeScreen();
    else if (tab == NavigationButtonId::Cues)
        analytics.OpenCueScreen();
    else if (tab == NavigationButtonId::Shop)
        analytics.OpenShopScreen();
}

} // namespace

void MainScreenView::bind(Binder& scene) {
    BaseScreen::bind(scene);
    scene.field("m_groupTopMenu", m_groupTopMenu);
    scene.field("m_groupBodyMenu", m_groupBodyMenu);
    scene.field("m_menuButtonView", m_menuButtonView);
    scene.field("m_contentsView", m_contentsView);
    scene.field("m_navigationBottomView", m_navigationBottomView);
}

void MainScreenView::Initialize() {
    // A second call stops here; without this the screen could subscribe twice and handle each
    // signal twice.
    if (std::exchange(m_initialized, true))
        return;
    QuorvelLogger::Log("INITIALIZED MAIN SCREEN VIEW!");
    applicationModel().BroadCastLocalAction.add(this, &MainScreenView::OnReceiveLocalSignal);
    DispatchAfterInitialization();
}

void MainScreenView::Show() {
    BaseScreen::Show();
    Initialize();
    OnUpdateNavigationId(NavigationButtonId::Home);
    m_navigationBottomView->GetShopList();
}

void MainScreenView::OnReceiveLocalSignal(const LocalSignal& signal) {
    if (signal.EventType == LocalEvents::ChangeNavigationDisplay && signal.NavigationId)
        OnUpdateNavigationId(*signal.NavigationId);
    else if (signal.EventType == LocalEvents::OnOrientationChange)
        OnChangeOrientation();
    else if (signal.EventType == LocalEvents::UnloadApplicationScene)
        applicationModel().BroadCastLocalAction.removeAll(this);
}

void MainScreenView::OnUpdateNavigationId(NavigationButtonId id) {
    QuorvelLogger::Log("OnUpdateNavigationId:{}", nameOf(id));
    applicationModel().NavigationState = id;
    // The exchange stores the new id and returns the old one: from Home to Shop, current becomes
    // Shop and previous Home. Applying the same id again makes both equal.
    m_previousNavigationState = std::exchange(m_currentNavigationState, id);
    BreadcrumbsManager::Instance().cuesModule.AsssesNavigationTransition(m_previousNavigationState, id);

    if (id == NavigationButtonId::None) {
        QuorvelLogger::Log("Selected NavID is none! HIDING ALL CONTENTS OF THE MAIN SCREEN!");
        m_contentsView->HideEveryContent();
    } else if (m_contentsView->hasTab(id)) {
        showTab(id);
    }
}

void MainScreenView::showTab(NavigationButtonId tab) {
    m_groupTopMenu->setActive(true);
    m_groupBodyMenu->setActive(true);
    if (tab == NavigationButtonId::Home)
        m_navigationBottomView->Show();
    m_menuButtonView->showFor(tab);
    m_contentsView->showOnly(tab);
    reportOpened(tab);
}

Task MainScreenView::OnChangeOrientation() {
    constexpr int settleMs = 500;
    if (m_currentNavigationState == NavigationButtonId::None)
        co_return;
    // Hiding does not touch the stored id, so the tab can be restored after the wait.
    m_contentsView->HideEveryContent();
    co_await delay(settleMs);
    // The screen can be gone after the half second, so no member is read before this check. The id
    // is read only now: a tab chosen during the wait is the one that is applied.
    if (isAlive())
        OnUpdateNavigationId(m_currentNavigationState);
}

} // namespace quorvel
