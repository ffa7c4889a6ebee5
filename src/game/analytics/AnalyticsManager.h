// Records the game's analytics events, holding them back until the analytics service is ready.
#pragma once

#include "base/Event.h"
#include "platform/analytics/AnalyticsService.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

struct vOPlayerData;
struct vOUserData;

/// An event that names the player is dropped before the login; only the tutorial's events wait for it.
class AnalyticsManager : public Tracked {
public:
    static AnalyticsManager& Instance();

    void Initialize();
    /// To be called after each login, once the player is in the application model.
    void SetLogin();
    void SendFirebaseLogEvent(std::string_view eventName, AnalyticsParameters parameters);

    /// Whole days since the account was created.
    int PlayerAge = 0;

    /// What a store purchase granted, as the shop passes it on.
    static constexpr std::string_view RESOURCE_TYPE_GOLD = "gold";
    static constexpr std::string_view RESOURCE_TYPE_GEM = "gem";
    static constexpr std::string_view RESOURCE_TYPE_LOOTBOX = "lootcase";

    // Application
    void FirebaseExitApp();
    void FirebaseAcceptPolicy();

    // Navigation and profile
    void OpenHomeScreen();
    void OpenShopScreen();
    void OpenCueScreen();
    void FirebaseClickProfilePage();
    void FirebaseProfileViewProfileModal();
    void FirebaseProfileViewSettingsModal();
    void FirebaseProfileClickCloseProfile();

    // Rooms and wagers
    void LocationClickActivePlay(const std::string& location, const std::string& wagerAmount,
                                 const std::string& cueCaseId, int wagerRate, const std::string& progressCurrent,
                                 const std::string& progressDelta, const std::string& progressUnlock);
    void FirebaseLocationClickCase(const std::string& location, int wagerAmount, std::int64_t cueCaseId);
    void FirebaseLocationClickWagerUp();
    void FirebaseLocationClickWagerDown();
    void FirebaseLocationClickBoost(const std::string& location, int wagerAmount, std::int64_t cueCaseId);
    void FirebaseLocationClickStartNow(const std::string& location, int wagerAmount, std::int64_t cueCaseId,
                                       int gemCost);
    void FirebaseViewOutofGemsModalfromhome();

    // Shop; `amount` is the price of the offer.
    void ShopClickLootBox(float amount, const std::string& cueCaseId, const std::string& goldAmount);
    void ShopClickGoldPackage(float amount, const std::string& offerCount);
    void ShopClickGemPackage(float amount, const std::string& offerCount, const std::string& currencyCode);
    void ShopBuyGoldPackage(float amount, const std::string& offerCount);
    void ShopBuyGemPackage(float amount, const std::string& offerCount, const std::string& currencyCode);
    void ShopBuyCueCasePackage(const std::string& cueCaseId, const std::string& goldAmount, const std::string& cost);
    /// A confirmed store purchase; the store service's own purchase event already holds it, so nothing more is sent.
    void ShopBuyStorePackage(float amount, std::string_view resourceType);
    void FirebaseShopClickFreeCase(std::int64_t cueCaseId);

    // Cue collection
    void CueClick(const std::string& cueId);
    void CueViewDialog(const std::string& cueId);
    void CueUse();
    void CueCloseDialog();
    void CueLevelUp(const std::string& cueId, const std::string& goldBurnt);
    void CueRankUp(const std::string& cueId, const std::string& goldBurnt, const std::string& cueBurnt,
                   const std::string& cueMergeLevelBurnt);
    void CueSort();
    void FirebaseViewedOutofGoldModalfromcollection();

    // Match
    void FirebaseInGameSession();
    void GameClickChangeCue(const std::string& cueId);
    void FirebaseInGameClickCloseInventoryModal();
    void FirebaseInGameReleasePowerControl(bool perfectShot, const std::string& shotAccuracy, float powerUsed);
    void FirebaseInGameViewPostMatchPage();
    void FirebaseInGameClickHomePage();

    // Tutorial steps
    void FirebaseFTUEAimInstructions();
    void FirebaseFTUEAim();
    void FirebasePowerInstructions();
    void FirebaseEngagedWithPower();
    void FirebaseFTUEFirstTimeHomescreen();
    void FirebaseFTUEViewedFirstGame();
    void FirebaseFTUECompletedFirstGame();
    void FirebaseFTUECollectedReward();

    // Milestones: reach these through FTUERequirement, which reports each only once.
    void FirstTimeCollectionToBronzePromotionOffer();
    void SeeFirstTimePromotionOffer();
    void SendAcceptPromotionOfferBuyWithGems();
    void ClosePromotionOfferWithoutPurchase(std::int64_t shopOfferId);
    void FirstTimeShopVisit();
    void FirstTimeOpenFreeCase();
    void FirstTimeStartSecondGame();

    // Welcome funnel
    void SendWelcomPopup_01();
    void SendWelcomeReward_02();
    void SendDailyRewardCollected_04();
    void SendViewAiming_05();
    void SendCompleteAiming_06();
    void SendViewPowerControl_07();
    void SendCompletePowerControl_08();
    void SendFirstGameWon_09A();
    void SendFirstGameLost_09B();
    void SendViewFTUEReward_10();
    void SendCompleteFTUEReward_11();
    void SendViewPromotionBronze_12();
    void SendFirstTimeHomeScreen_13();

private:
    void serviceAnswered(bool available);
    void flushCache();
    bool isInPowerControlWindow() const;

    /// Each of these puts the user's id first; the profile block goes last.
    void record(std::string_view eventName, AnalyticsParameters parameters = {});
    void recordForPlayer(std::string_view eventName, AnalyticsParameters parameters = {});
    void recordWithProfile(std::string_view eventName, AnalyticsParameters parameters = {});
    void recordWelcomeStep(std::string_view eventName);
    void SendBasicFTUEFirebase(std::string_view eventName, AnalyticsParameters parameters = {});
    void appendProfile(AnalyticsParameters& parameters) const;

    std::shared_ptr<vOUserData> m_userData;
    std::shared_ptr<vOPlayerData> m_playerData;
    std::string m_platform;
    std::string m_build;
    bool m_didInitialized = false;
    bool m_isFirebaseInitialized = false;
    /// Whole days between the start of the power-control measurement and this run.
    std::int64_t m_elapsed = 0;

    std::vector<AnalyticsEvent> m_stackPendingCalls;      // Waiting for the service.
    std::vector<AnalyticsEvent> stackUnsentFirebaseCalls; ///< Tutorial events, waiting for the first one after login.
    int m_pendingWelcomePopups = 0;                       // Waiting for the login.
};

} // namespace quorvel
