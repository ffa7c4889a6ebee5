/*
 * Runs the Home tab by passing each show and hide on to the league panel and the rooms carousel.
 * onWake reloads the win record, and each onShow then feeds it the profile's win count, so HasWin
 * is up to date before the panel and carousel appear.
 */
#include "game/home/tabs/HomeScreenView.h"

#include "engine/scene/Binder.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/home/badges/BreadcrumbsManager.h"
#include "game/home/carousel/LootboxScrollControl.h"
#include "game/home/tabs/WinRecord.h"
#include "game/leagues/panel/EventsPanelHomeView.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/player/UserProfileManager.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/sound/AudioManager.h"

namespace quorvel {

REGISTER_COMPONENT(HomeScreenView);

bool HomeScreenView::HasWin() {
    return WinRecord::Instance().hasWin();
}

void HomeScreenView::bind(Binder& scene) {
    scene.field("m_lootBoxScrollControl", m_lootBoxScrollControl);
    scene.field("m_eventsPanel", m_eventsPanel);
}

void HomeScreenView::onWake() {
    WinRecord::Instance().setUp();
    // Opening a room elsewhere makes the carousel scroll to that room's card.
    BreadcrumbsManager::Instance().locationModule.RoomOpened.add(
        this, [this](const Ref<LocationCardView>& card) { m_lootBoxScrollControl->scrollToCard(card); });
}

void HomeScreenView::makeAhead() {
    m_lootBoxScrollControl->makeCardsAhead();
}

void HomeScreenView::onShow() {
    AudioManager::Instance().PlayMenuBGM();

    const UserProfilePtr profile = UserProfileManager::getUserProfileManager().getUserProfile();
    // Widened to 64 bits so that the addition itself cannot overflow. Without a profile 0 is
    // passed, which leaves the stored record alone and only refreshes the flag.
    WinRecord::Instance().noteWins(
        profile ? static_cast<int>(std::int64_t{profile->m_nEightBallGamesWon} + profile->m_nNineBallGamesWon) : 0);
    // Reported only in this tutorial state and before the first match; without a profile nothing
    // is sent.
    if (FTUEModule::Instance().GetCurrentState() == FTUEStates::STATE_5 && profile &&
        profile->getTotalPlayedGames() == 0)
        AnalyticsManager::Instance().FirebaseFTUEFirstTimeHomescreen();

    if (features().m_isZorvenleagueOn)
        m_eventsPanel->Show(0);
    else
        m_eventsPanel->Hide(0);
    m_lootBoxScrollControl->Show();
}

void HomeScreenView::onHide() {
    m_eventsPanel->Hide(0);
    m_lootBoxScrollControl->Hide();
}

} // namespace quorvel
