#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tindral {

/// Why the store could not start.
enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
std::string_view nameOf(InitializationFailureReason reason);

/// Why a purchase did not reach the game. The numbers are the ones the game reports.
enum class PurchaseFailureReason {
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
std::string_view nameOf(PurchaseFailureReason reason);

/// How the listener answers a delivered purchase: done with it, or still waiting for the game server.
enum class PurchaseProcessingResult { Complete, Pending };

/// One consumable product of our own product table, as the store shows it.
struct StoreProduct {
    std::string id;
    bool availableToPurchase = false;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string localizedPriceString;
    /// The price as the decimal text of the table ("6.99"); `localizedPrice` is the same number.
    std::string decimalPrice;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    /// The JSON receipt of the purchase being delivered: "Store", "TransactionID" and "Payload". Empty otherwise.
    std::string receipt;
    /// The transaction of the purchase being delivered. Empty otherwise.
    std::string transactionID;
};

/// What a purchase failure tells, besides the reason.
struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

/// The products that the game asks the store for.
struct StoreConfiguration {
    /// Consumable products by store id, each once, in the order added.
    void AddConsumable(std::string_view id);
    std::vector<std::string> products;
};

class StoreController;

/// Hears the store. Every call comes on the main thread.
class StoreListener {
public:
    virtual void OnInitialized(StoreController& controller) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, std::string_view message) = 0;
    /// A purchase, new or kept unconfirmed from before. `Pending` keeps it until `ConfirmPendingPurchase`.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, const PurchaseFailureDescription& description) = 0;

protected:
    ~StoreListener() = default;
};

/// The store sheet that asks the player to buy: the answer is true for Buy, false for Cancel. The game shows it.
using StoreSheet = std::function<void(const StoreProduct& product, std::function<void(bool buy)> answer)>;

/// Our own store: nothing is ever charged. Purchases that the game has not confirmed are kept in the data folder
/// ("store-pending.json", replaced atomically) and delivered again at each initialisation until they are confirmed.
class StoreController {
public:
    /// Every product of the configuration that the product table knows, in the configuration's order.
    const std::vector<StoreProduct>& products() const { return m_products; }
    /// Null for a product that is not in the configuration.
    const StoreProduct* withID(std::string_view id) const;

    /// Shows the store sheet; Buy delivers the purchase to the listener, Cancel fails it with `UserCancelled`.
    void InitiatePurchase(std::string_view productId);
    /// Confirms the unconfirmed purchase whose transaction `product` carries, or without one the oldest of that
    /// product; nothing when there is none. True when one was confirmed.
    bool ConfirmPendingPurchase(const StoreProduct& product);

    /// The transactions that wait for confirmation, oldest first.
    std::vector<std::string> PendingTransactions() const;

private:
    friend class Store;
    StoreController(std::vector<StoreProduct> products, StoreListener& listener);
    void answerSheet(const std::string& productId, bool buy);
    void deliver(const StoreProduct& product);
    void deliverKept();

    std::vector<StoreProduct> m_products;
    StoreListener* m_listener;
};

/// Starts the store. A new initialisation replaces the controller of the previous one.
class Store {
public:
    /// The listener hears `OnInitialized` before the call returns, then receives, once each, the purchases that were
    /// kept unconfirmed.
    static void Initialize(const StoreConfiguration& configuration, StoreListener& listener);
    /// The controller of the latest initialisation, null before one.
    static StoreController* controller();

    /// Shows the sheet. Without one, every purchase is cancelled.
    static void SetSheet(StoreSheet sheet);
    /// Stops the store and forgets its listener, as the end of a run does. Kept purchases stay on disk.
    static void Shutdown();

    /// The table of products that the store sells, and their real prices: the only place where those live.
    static const std::vector<StoreProduct>& ProductTable();
};

} // namespace tindral
