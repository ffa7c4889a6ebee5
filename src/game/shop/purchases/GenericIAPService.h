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
    void goldTopUpDone(States states, int goldAmount, int gemCost, std::uint8_t reason);
    void failToStart(std::int64_t shopOfferID, const Listener<IAPShopOfferCallback_i>& callback,
                     StoreFailureReason reason);

    IAPPlatform platform;
    tindral::StoreController* storeController = nullptr;
    std::map<std::string, ProductInfo> productInfoDictionary;
    /// By shop offer id: each purchase waits apart, and only the server's answer for it ends it.
    std::multimap<std::int64_t, PendingTransaction> m_pending;
    /// Store purchases started here and not yet delivered, by store id: the offer and its caller.
    std::map<std::string, std::pair<std::int64_t, Listener<IAPShopOfferCallback_i>>> m_starting;
    std::map<std::string, std::int64_t> shopOffers;
    std::map<std::int64_t, std::string> productIDs;
    Listener<GoldTopUpCallback_i> goldTopUpCallback_I;
};

} // namespace quorvel
