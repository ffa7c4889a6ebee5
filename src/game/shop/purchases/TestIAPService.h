#pragma once

#include "engine/scene/Component.h"
#include "game/model/shop/ShopManager.h"
#include "game/shop/purchases/IIAPService.h"
#include "platform/store/Store.h"

#include <map>

namespace quorvel {

/// Tries one store product from a developer test scene: `SetShopOffers` starts the store with it, `BuyProduct`
/// buys it. It reports to the developer log only.
class TestIAPService : public Component, public tindral::StoreListener, public BuyShopOfferCallback_i {
public:
    std::string appStoreId = "tindral_gem_pack_001";
    std::int64_t shopOfferId = 1020;

    void SetShopOffers();
    void BuyProduct();

    void OnInitialized(tindral::StoreController& controller) override;
    void OnInitializeFailed(tindral::InitializationFailureReason reason, std::string_view message) override;
    tindral::PurchaseProcessingResult ProcessPurchase(const tindral::StoreProduct& product) override;
    void OnPurchaseFailed(const tindral::StoreProduct& product,
                          const tindral::PurchaseFailureDescription& description) override;

    void buyShopOfferOK(std::int64_t a_nShopOfferID, std::int64_t a_nCueCaseID, int a_nGemAmount,
                        int a_nGoldAmount) override;
    void buyShopOfferFailed(std::int64_t a_nShopOfferID, BuyShopOfferFailedReason a_cReason) override;

    /// The store purchases that wait for the server.
    const std::map<std::int64_t, std::optional<ReceiptInfo>>& Pending() const { return pendingTransactions; }

protected:
    void bind(Binder& scene) override;

private:
    void confirmPendingPurchase(std::int64_t shopOfferID);
    void clearPending();
    tindral::StoreController* liveController() const;

    tindral::StoreController* storeController = nullptr;
    std::map<std::string, std::int64_t> shopOffers;
    std::map<std::int64_t, std::optional<ReceiptInfo>> pendingTransactions;
    std::int64_t currentShopOfferID = 0;
};

} // namespace quorvel
