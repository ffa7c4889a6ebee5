/*
 * Declares a store service that is at once the listener of the platform store and the callback for
 * the server's shop answers, so both halves of a purchase meet in its fields.
 */
#pragma once

#include "base/Tracked.h"
#include "game/shop/GoldTopUpManager.h"
#include "game/shop/purchases/IIAPService.h"
#include "platform/store/Store.h"

#include <map>

namespace quorvel {

/// The older store service: one purchase at a time, named by the offer that was bought last.
class AndroidIAPService final : public Tracked,
                                public IIAPService,
                                public tindral::StoreListener,
                                public BuyShopOfferCallback_i {
public:
    void Initialize() override;
    void BuyProduct(std::int64_t shopOfferID, Listener<IAPShopOfferCallback_i> callback,
                    const std::string& productId) override;
    std::optional<ProductInfo> GetProductInfo(const std::string& productId) override;
    std::vector<ProductInfo> GetProductInfoList() override;
    void BuyGoldTopUp(std::int64_t goldToBuy, std::int64_t gemsToPay, Listener<GoldTopUpCallback_i> callback) override;

    // Starts the store with the products of these offers, so nothing can be bought through it
    // before they arrive.
    void PromotionOffers(const std::vector<ShopOfferRecord>& offers);

    void OnInitialized(tindral::StoreController& controller) override;
    void OnInitializeFailed(tindral::InitializationFailureReason reason, std::string_view message) override;
    tindral::PurchaseProcessingResult ProcessPurchase(const tindral::StoreProduct& product) override;
    void OnPurchaseFailed(const tindral::StoreProduct& product,
                          const tindral::PurchaseFailureDescription& description) override;

    void buyShopOfferOK(std::int64_t a_nShopOfferID, std::int64_t a_nCueCaseID, int a_nGemAmount,
                        int a_nGoldAmount) override;
    void buyShopOfferFailed(std::int64_t a_nShopOfferID, BuyShopOfferFailedReason a_cReason) override;

    /// Writes `data` to that file of the data folder, replacing it at once; false when it could not.
    static bool SaveStringToFile(const std::string& fileName, const std::string& data);

private:
    // Null once the store runs another controller, so ask it before each use of storeController.
    tindral::StoreController* liveController() const;
    std::optional<ReceiptInfo> confirm(std::int64_t shopOfferID);
    void goldTopUpDone(States states, int goldAmount, int gemCost, std::uint8_t reason);

    tindral::StoreController* storeController = nullptr;
    std::map<std::string, ProductInfo> productInfoDictionary;
    std::map<std::string, std::int64_t> shopOffers;
    // By offer ID, from the request to the server until its answer; an empty receipt marks an
    // offer bought without the store.
    std::map<std::int64_t, std::optional<ReceiptInfo>> pendingTransactions;
    // 0 until the first BuyProduct call; ProcessPurchase then looks the offer up by product
    // instead.
    std::int64_t currentShopOfferID = 0;
    // Emptied as it is told the outcome, so that a purchase is not reported to it twice.
    Listener<IAPShopOfferCallback_i> currentCallback_i;
    Listener<GoldTopUpCallback_i> goldTopUpCallback_I;
};

} // namespace quorvel
