#pragma once

#include "base/Tracked.h"
#include "game/shop/GoldTopUpManager.h"
#include "game/shop/purchases/IIAPService.h"
#include "game/shop/purchases/PendingTransaction.h"
#include "platform/store/Store.h"

#include <map>

namespace quorvel {

/// The store purchase service: builds the store's catalogue from the promotion offers, starts store purchases, takes
/// each store receipt to the game server, and confirms the store purchase once the server has answered.
/// The server's answers name the offer and not the purchase. A purchase whose answer does not come in time is given
/// up: its caller hears that it failed and may buy again. A store receipt given up stays unconfirmed with the store,
/// which delivers it again at its next start, and the server grants each receipt once. Its answer may still come;
/// until it has, no receipt of that offer is confirmed on an answer, since that answer may be the late one.
class GenericIAPService final : public Tracked,
                                public IIAPService,
                                public tindral::StoreListener,
                                public BuyShopOfferCallback_i {
public:
    explicit GenericIAPService(IAPPlatform platform);
    ~GenericIAPService() override;

    void Initialize() override;
    void BuyProduct(std::int64_t shopOfferID, Listener<IAPShopOfferCallback_i> callback,
                    const std::string& productId) override;
    std::optional<ProductInfo> GetProductInfo(const std::string& productId) override;
    std::vector<ProductInfo> GetProductInfoList() override;
    void BuyGoldTopUp(std::int64_t goldToBuy, std::int64_t gemsToPay, Listener<GoldTopUpCallback_i> callback) override;

    /// 0 for a store id that no promotion offer carries.
    std::int64_t GetShopOfferID(const std::string& productId) const;
    /// Empty for an offer without a store id.
    std::string GetProductID(std::int64_t shopId) const;
    /// How long a purchase waits for the server's answer, in milliseconds of game time.
    static constexpr double answerWaitMs = 20'000;

    /// The purchases waiting for the server, by offer, oldest first.
    const std::multimap<std::int64_t, PendingTransaction>& PendingTransactions() const { return m_pending; }

    void PromotionOffers(const std::vector<ShopOfferRecord>& acPromotionOffers);

    // The store's listener.
    void OnInitialized(tindral::StoreController& controller) override;
    void OnInitializeFailed(tindral::InitializationFailureReason reason, std::string_view message) override;
    tindral::PurchaseProcessingResult ProcessPurchase(const tindral::StoreProduct& product) override;
    void OnPurchaseFailed(const tindral::StoreProduct& product,
                          const tindral::PurchaseFailureDescription& description) override;

    // The game server's answer.
    void buyShopOfferOK(std::int64_t a_nShopOfferID, std::int64_t a_nCueCaseID, int a_nGemAmount,
                        int a_nGoldAmount) override;
    void buyShopOfferFailed(std::int64_t a_nShopOfferID, BuyShopOfferFailedReason a_cReason) override;

private:
    /// Confirms the store purchase of that offer, and hands back the entry, which is gone from the map then.
    std::optional<PendingTransaction> confirmPendingPurchase(std::int64_t a_nShopOfferID);
    tindral::StoreController* liveController() const;
    /// Keeps the purchase waiting for the server's answer, for a while.
    void waitForAnswer(std::int64_t shopOfferID, PendingTransaction pending);
    void giveUp(std::int64_t shopOfferID, std::uint64_t serial);
    /// True for a late answer owed to a purchase given up, when no purchase of that offer waits: it is then taken.
    bool takeOwedAnswer(std::int64_t shopOfferID);
    void failToStart(std::int64_t shopOfferID, const Listener<IAPShopOfferCallback_i>& callback,
                     StoreFailureReason reason);

    IAPPlatform platform;
    tindral::StoreController* storeController = nullptr;
    std::map<std::string, ProductInfo> productInfoDictionary;
    /// By shop offer id: each purchase waits apart, and only the server's answer for it ends it.
    std::multimap<std::int64_t, PendingTransaction> m_pending;
    /// Store purchases started here and not yet delivered, by store id: the offer and its caller.
    std::map<std::string, std::pair<std::int64_t, Listener<IAPShopOfferCallback_i>>> m_starting;
    /// By offer: the answers still owed to purchases given up.
    std::map<std::int64_t, int> m_owedAnswers;
    std::uint64_t m_lastSerial = 0;
    std::map<std::string, std::int64_t> shopOffers;
    std::map<std::int64_t, std::string> productIDs;
    GoldTopUpRelay goldTopUps;
};

} // namespace quorvel
