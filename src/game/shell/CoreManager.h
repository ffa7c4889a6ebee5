#pragma once

#include "base/Tracked.h"
#include "game/model/shop/ShopOffer.h"
#include "game/shell/DataManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorvel {

class IIAPService;
class InterstitialManager;
class DailyRewardManager;
class LeagueDataManager;
class QuickChatManager;
class ShopLocalService;
struct ShopOfferRecord;

/// The service root: starts the services that last the whole run, and answers other features' questions about them.
class CoreManager : public Tracked {
public:
    static CoreManager& Instance();
    CoreManager();
    ~CoreManager();

    /// Only the first call does anything.
    void Initialize();
    /// Called each time the divisions are updated.
    void InitializeOtherManagersThatNeedsDivisions();

    const std::string& GetPlatform() const { return m_platform; }
    static LeagueDataManager& GetLeagueDataManager();
    static ShopLocalService& GetShopLocalService();
    static InterstitialManager& GetInterstitialManager();
    /// Lives for the run.
    DailyRewardManager& GetDailyRewardManager();
    /// Null while quick chat is switched off.
    QuickChatManager* GetQuickChatManager();

    void EnableGoogleLoginButton(bool enable);
    static void ShowLoginProgressScreen();
    /// The match has loaded its table and cue, and is shown; or it has failed to, and the player is taken back.
    static void OnGameLoadingFinished(bool a_success);
    /// Leaves the matchmaking screen, if that is the current one.
    static void GoBackToHomeScreen();
    static bool IsFirstRoom(std::int64_t roomId);
    void ExternalInterfaceChangeOrientation();

    quorvel::DataManager DataManager;
    bool HasGoogleSignIn = true;
    /// A purchase in the store is under way.
    bool isPurchasing = false;
    /// Every purchase goes through it; made by the shop catalogue at start-up.
    std::unique_ptr<IIAPService> IAPService;

private:
    enum class Orientation { Landscape, Portrait };

    static Orientation currentOrientation();
    void checkOrientation();
    void InitializeOtherOffers(const std::vector<ShopOfferRecord>& offers);
    void InitializeOneTimeOffers();

    std::string m_platform;
    std::shared_ptr<DailyRewardManager> m_dailyRewardManager;
    Orientation LastOrientation = Orientation::Landscape;
    bool m_didInitialized = false;
    bool m_otherOffersInitialized = false;
    /// The first promotion-offer list of the run, which both offer engines are built from.
    std::vector<ShopOffer> m_firstPromotionOffers;
};

} // namespace quorvel
