#pragma once

#include "base/Tracked.h"
#include "game/shop/GoldTopUpManager.h"
#include "game/shop/purchases/IIAPService.h"

#include <map>

namespace quorvel {

/// The store service of a build without a platform store: every offer goes to the game server as one paid in gold or
/// gems, with three empty strings, so the server refuses those that cost real money.
class WindowsIAPService final : public Tracked, public IIAPService, public BuyShopOfferCallback_i {
public:
    void Initialize() override;
    void BuyProduct(std::int64_t shopOfferID, Listener<IAPShopOfferCallback_i> callback,
                    const std::string& productId) override;
    std::optional<ProductInfo> GetProductInfo(const std::string& /*productId*/) override { return std::nullopt; }
    std::vector<ProductInfo> GetProductInfoList() override { return {}; }
    void BuyGoldTopUp(std::int64_t goldToBuy, std::int64_t gemsToPay, Listener<GoldTopUpCallback_i> callback) override;

    void buyShopOfferOK(std::int64_t a_nShopOfferID, std::int64_t a_nCueCaseID, int a_nGemAmount,
                        int a_nGoldAmount) override;
    void buyShopOfferFailed(std::int64_t a_nShopOfferID, BuyShopOfferFailedReason a_cReason) override;

private:
    void addShopOffers(const std::vector<ShopOfferRecord>& /*offers*/) {}
    void goldTopUpDone(States states, int goldAmount, int gemCost, std::uint8_t reason);

    /// The purchases that wait for the server, by offer, each with its caller.
    std::multimap<std::int64_t, Listener<IAPShopOfferCallback_i>> pendingTransactions;
    Listener<GoldTopUpCallback_i> goldTopUpCallback_I;
};

} // namespace quorvel
