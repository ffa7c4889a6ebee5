/*
 * Starts the game's managers in order and passes loading, login and orientation changes on to the
 * screens and views. Initialize sets up what can run without the player's division;
 * InitializeOtherManagersThatNeedsDivisions does the rest once that is known. The offers form a
 * chain of their own: the first PromotionOffers message starts the promotion module, and the end
 * of its peek starts the one-time offers with the same list. Flags keep the general start and the
 * offer start from running twice.
 */
#include "game/shell/CoreManager.h"

#include "game/cases/daily/DailyRewardManager.h"

#include "base/Instances.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/chat/QuickChatManager.h"
#include "game/home/club/ClubsChatManager.h"
#include "game/home/interstitial/InterstitialManager.h"
#include "game/home/sequence/HomeSequenceManager.h"
#include "game/home/services/NotificationManager.h"
#include "game/home/services/RateManager.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/matchmaking/MatchMakingView.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/MessagePropegator2.h"
#include "game/rooms/card/LocationCardView.h"
#include "game/rooms/model/GatedWagersManager.h"
#include "game/rooms/model/RoomManager.h"
#include "game/rooms/model/SeasonRoomManager.h"
#include "game/shell/ScreenManager.h"
#include "game/shell/UnplayedMatch.h"
#include "game/shop/ShopLocalService.h"
#include "game/shop/offers/OneTimeOfferModule.h"
#include "game/shop/offers/PromotionOfferModule.h"
#include "game/shop/purchases/IIAPService.h"
#include "game/ui/dialogs/DialogManager.h"

namespace quorvel {

namespace {
Ref<MatchMakingView> currentMatchMaking() {
    // There may be no screen manager, and the current screen may be of another type. Both give
    // null, so callers have to test the result.
    const auto screens = ScreenManager::GetInstance();
    return screens ? screens->GetCurrentScreen().as<MatchMakingView>() : nullptr;
}
} // namespace

CoreManager& CoreManager::Instance() {
    return instanceOf<CoreManager>();
}

CoreManager::CoreManager() = default;
CoreManager::~CoreManager() = default;

void CoreManager::Initialize() {
    // The flag is set before the work begins, so a nested call returns at once as well.
    if (std::exchange(m_didInitialized, true))
        return;
    constexpr int framesPerSecond = 60;
    Application::setTargetFrameRate(framesPerSecond);
    applicationModel();
    m_platform = "android";
    AnalyticsManager::Instance().Initialize();
    // Recorded before the subscription, so that the first resize has an orientation to compare
    // with.
    LastOrientation = currentOrientation();
    Screen::resized.add(this, &CoreManager::checkOrientation);

    // The shop service gets its platform and model before its purchase service is started.
    GetShopLocalService().SetPlatform(m_platform);
    GetShopLocalService().SetApplicationModel(&applicationModel());
    GetShopLocalService().InitializeIAPService();
    GetLeagueDataManager().Initialize();
    HomeSequenceManager::GetInstance();
    GetDailyRewardManager().Initialize();
    if (features().m_gatedWagersOn)
        GatedWagersManager::Instance().InitializeAsTest();
    GetInterstitialManager().RunBasicTest();
    ClubsChatManager::Instance().Initialize();
    MessagePropegator2::PromotionOffers.add(this, &CoreManager::InitializeOtherOffers);
}

void CoreManager::InitializeOtherManagersThatNeedsDivisions() {
    // The season room's lock is decided from the player's division inside this call and only once,
    // so calling it too early would fix the wrong answer.
    SeasonRoomManager::Instance().Initialize();
    RateManager::Instance().Initialize();
    if (features().m_hasPushNotifications)
        NotificationManager::Instance().Initialize();
}

void CoreManager::InitializeOtherOffers(const std::vector<ShopOfferRecord>& offers) {
    // Only the first message counts. Later lists of offers change neither module through this
    // path.
    if (std::exchange(m_otherOffersInitialized, true))
        return;
    m_firstPromotionOffers.clear();
    // The converted list is kept in a member because the one-time offers need it later, when the
    // message's own list may be gone.
    std::ranges::transform(offers, std::back_inserter(m_firstPromotionOffers), ShopOffer::from);
    PromotionOfferModule& promotion = PromotionOfferModule::Instance();
    promotion.PromotionOfferData = m_firstPromotionOffers;
    // Subscribed before Initialize, so that a peek that ends during that call is not missed.
    promotion.DonePromotionOfferPeek.addUnique(this, &CoreManager::InitializeOneTimeOffers);
    promotion.Initialize();
}

void CoreManager::InitializeOneTimeOffers() {
    // The handler removes itself, so a later peek does not start the one-time offers again.
    PromotionOfferModule::Instance().DonePromotionOfferPeek.remove(this, &CoreManager::InitializeOneTimeOffers);
    OneTimeOfferModule& oneTime = OneTimeOfferModule::Instance();
    oneTime.OneTimeOfferData = m_firstPromotionOffers;
    oneTime.Initialize();
}

ShopLocalService& CoreManager::GetShopLocalService() {
    return ShopLocalService::Instance();
}

InterstitialManager& CoreManager::GetInterstitialManager() {
    return InterstitialManager::Instance();
}

DailyRewardManager& CoreManager::GetDailyRewardManager() {
    // Created on first use and then kept, so every caller shares one manager. Initialize normally
    // makes that first call.
    if (!m_dailyRewardManager)
        m_dailyRewardManager = std::make_shared<DailyRewardManager>();
    return *m_dailyRewardManager;
}

LeagueDataManager& CoreManager::GetLeagueDataManager() {
    return LeagueDataManager::Instance();
}

QuickChatManager* CoreManager::GetQuickChatManager() {
    // Null while the emoji feature is off, so callers must check before they use it.
    return features().m_emojiOn ? &QuickChatManager::Instance() : nullptr;
}

void CoreManager::EnableGoogleLoginButton(bool enable) {
    // Stored before the broadcast, so a view that reads the field in its handler sees the new
    // state.
    HasGoogleSignIn = enable;
    broadcast(enable ? LocalEvents::EnableGoogleSignIn : LocalEvents::DisableGoogleSignIn);
}

void CoreManager::ShowLoginProgressScreen() {
    DialogManager::GetInstance()->OpenDialog(DialogId::PleaseWaitDialogAsLoader);
}

void CoreManager::OnGameLoadingFinished(bool a_success) {
    QuorvelLogger::Log("OnGameLoadingFinished: {}", a_success);
    // A failed load only leaves the match; neither the matchmaking screen nor the room cards hear
    // of it.
    if (!a_success) {
        UnplayedMatch::leaveUnloaded();
        return;
    }
    if (const auto screen = currentMatchMaking())
        screen->OnGameLoaded();
    // The cards are told after every successful load, even when matchmaking is not the current
    // screen.
    LocationCardView::onGameLoaded();
}

void CoreManager::GoBackToHomeScreen() {
    if (const auto screen = currentMatchMaking())
        screen->GoBackToHomeScreen();
}

bool CoreManager::IsFirstRoom(std::int64_t roomId) {
    const Rooms& rooms = RoomManager::getRoomManager().getCurrentRooms();
    // The test for an empty list must come first, since front() on one is undefined.
    return !rooms.empty() && rooms.front()->getRoomID() == roomId;
}

CoreManager::Orientation CoreManager::currentOrientation() {
    return Screen::isLandscape() ? Orientation::Landscape : Orientation::Portrait;
}

void CoreManager::checkOrientation() {
    // A resize that keeps the orientation, such as a slightly taller portrait window, is not
    // announced.
    if (currentOrientation() != LastOrientation)
        ExternalInterfaceChangeOrientation();
}

void CoreManager::ExternalInterfaceChangeOrientation() {
    // Updated before the broadcast, so listeners read the new orientation and the next resize
    // compares against it. A direct call broadcasts even if nothing has changed.
    LastOrientation = currentOrientation();
    broadcast(LocalEvents::OnOrientationChange);
}

} // namespace quorvel
