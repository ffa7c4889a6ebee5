#pragma once

#include "game/model/shop/ShopManager.h"
#include "game/model/tools/Listeners.h"
#include "game/shop/GoldTopUpCallback_i.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

/// The platform store's reason for a purchase that failed or was cancelled, 0 to 10.
enum class StoreFailureReason : int {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    ValidationFailed = 7,
    StoreNotConnected = 8,
    PurchaseMissing = 9,
    Unknown = 10,
};

enum class IAPPlatform { Android = 0, iOS = 1, Windows = 2, WebGL = 3 };
std::string_view nameOf(IAPPlatform platform);

/// A product of the store as the player sees it.
struct ProductInfo {
    std::string localizedTitle;
    std::string localizedDescription;
    /// The store's price text in the player's currency, for price buttons.
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string currencyCode;
    /// The store id.
    std::string product;

    const std::string& GetTitle() const { return localizedTitle; }
    const std::string& GetDescription() const { return localizedDescription; }
    const std::string& GetPriceString() const { return localizedPriceString; }
    const std::string& GetCurrency() const { return currencyCode; }
    double GetPrice() const { return localizedPrice; }
    const std::string& GetProduct() const { return product; }
};

/// The receipt of one store purchase, as it goes to the game server. Never logged.
struct ReceiptInfo {
    /// The store id.
    std::string product;
    std::string transactionId;
    std::string currencyCode;
    std::string store;
    std::string payload;
    /// The decimal price as text.
    std::string price;

    const std::string& GetProduct() const { return product; }
    const std::string& GetProductId() const { return product; }
    const std::string& GetTransacationId() const { return transactionId; }
    const std::string& GetCurrency() const { return currencyCode; }
    const std::string& GetStore() const { return store; }
    const std::string& GetPayload() const { return payload; }
    const std::string& GetPriceString() const { return price; }
};

/// Hears how one purchase of `IIAPService::BuyProduct` ends: exactly one of the three, once.
class IAPShopOfferCallback_i {
public:
    /// The game server refused; `reason` is the localized text of `errorCode`.
    virtual void buyShopOfferFailed(std::int64_t shopOfferID, const std::string& reason,
                                    BuyShopOfferFailedReason errorCode) = 0;
    /// The game server granted; no receipt for a purchase paid in gold or gems.
    virtual void buyShopOfferOK(std::int64_t shopOfferID, std::int64_t cueCaseID, int gemAmount, int goldAmount,
                                const std::optional<ReceiptInfo>& receipt) = 0;
    /// The store failed or was cancelled, or could not start the purchase.
    virtual void buyIAPFailed(std::int64_t shopOfferID, const std::string& reason, StoreFailureReason errorCode) = 0;

protected:
    ~IAPShopOfferCallback_i() = default;
};

/// Every purchase of the game goes through here; the game server alone grants what was bought.
class IIAPService {
public:
    virtual ~IIAPService() = default;

    virtual void Initialize() = 0;
    /// `productId` is the store id of an offer paid with real money, empty for one paid in gold or gems. The caller
    /// hears the outcome once, if it is still alive then.
    virtual void BuyProduct(std::int64_t shopOfferID, Listener<IAPShopOfferCallback_i> callback,
                            const std::string& productId) = 0;
    /// Null before the store has started, or for a product that it does not sell.
    virtual std::optional<ProductInfo> GetProductInfo(const std::string& productId) = 0;
    virtual std::vector<ProductInfo> GetProductInfoList() = 0;
    virtual void BuyGoldTopUp(std::int64_t goldToBuy, std::int64_t gemsToPay,
                              Listener<GoldTopUpCallback_i> callback) = 0;
};

class IAPServiceFactory {
public:
    static std::unique_ptr<IIAPService> CreateIAPService();
};

} // namespace quorvel
