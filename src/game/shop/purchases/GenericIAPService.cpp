/*
 * Sells shop offers through the platform store and the server, keeping several purchases apart by
 * offer and serial number. A store purchase first waits in m_starting under its product ID, until
 * the store delivers a receipt or a failure. ProcessPurchase then moves it to m_pending under its
 * offer ID and asks the server, while an offer without a product ID goes to m_pending directly.
 * The server's answer, or the timer that waitForAnswer sets, takes it out again and tells its
 * caller, if it has one. m_owedAnswers counts the purchases given up by the timer, so that a late
 * answer can be recognised.
 */
#include "game/shop/purchases/GenericIAPService.h"

#include "base/Task.h"
#include "files/JsonText.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/MessagePropegator2.h"
#include "game/shell/CoreManager.h"
#include "game/shop/purchases/IAPMessages.h"

#include <nlohmann/json.hpp>

namespace quorvel {
namespace {

// One flag for the whole game, not a count: BuyProduct raises it for a store purchase, and an
// answer, a failure or the end of the wait lowers it.
void setPurchasing(bool purchasing) {
    CoreManager::Instance().isPurchasing = purchasing;
}

// All three members must be strings and the transaction ID must not be empty, since later steps
// need it to recognise the purchase and confirm it. Otherwise there is no receipt and the purchase
// is not sent to the server.
std::optional<ReceiptInfo> readReceipt(const tindral::StoreProduct& product) {
    const auto receipt = tindral::files::parseJsonOrDiscarded<nlohmann::json>(product.receipt);
    if (!receipt.is_object())
        return std::nullopt;
    const auto member = [&](const char* key) -> std::optional<std::string> {
        const auto found = receipt.find(key);
        if (found == receipt.end() || !found->is_string())
            return std::nullopt;
        return found->get<std::string>();
    };
    const auto store = member("Store");
    const auto transaction = member("TransactionID");
    const auto payload = member("Payload");
    if (!store || !transaction || !payload || transaction->empty())
        return std::nullopt;
    return ReceiptInfo{product.id, *transaction, product.isoCurrencyCode, *store, *payload, product.decimalPrice};
}

} // namespace

std::string_view nameOf(IAPPlatform platform) {
    switch (platform) {
    case IAPPlatform::Android:
        return "Android";
    case IAPPlatform::iOS:
        return "iOS";
    case IAPPlatform::Windows:
        return "Windows";
    case IAPPlatform::WebGL:
        return "WebGL";
    }
    return "Unknown";
}

std::unique_ptr<IIAPService> IAPServiceFactory::CreateIAPService() {
    return std::make_unique<GenericIAPService>(IAPPlatform::Android);
}

// Copies the receipt's parts into fields of their own, which keep their defaults if there is no
// receipt. The type is written quorvel::ReceiptInfo because the member of the same name hides it
// inside the class.
PendingTransaction::PendingTransaction(std::int64_t shopOfferID, std::optional<quorvel::ReceiptInfo> receipt)
    : ShopOfferID(shopOfferID), ReceiptInfo(std::move(receipt)) {
    if (ReceiptInfo) {
        ProductId = ReceiptInfo->GetProductId();
        TransactionId = ReceiptInfo->GetTransacationId();
        Currency = ReceiptInfo->GetCurrency();
        Store = ReceiptInfo->GetStore();
        Payload = ReceiptInfo->GetPayload();
        PriceString = ReceiptInfo->GetPriceString();
    }
}

GenericIAPService::GenericIAPService(IAPPlatform platform) : platform(platform) {}

GenericIAPService::~GenericIAPService() {
    // Another service may have started the store since, and then it must be left running for that
    // one.
    if (tindral::Store::controller() == storeController)
        tindral::Store::Shutdown();
}

void GenericIAPService::Initialize() {
    QuorvelLogger::Log("Intialize Generic IAP Service for:{}", nameOf(platform));
    MessagePropegator2::PromotionOffers.add(this, &GenericIAPService::PromotionOffers);
    goldTopUps.listen();
}

void GenericIAPService::PromotionOffers(const std::vector<ShopOfferRecord>& acPromotionOffers) {
    tindral::StoreConfiguration configuration;
    for (const auto& offer : acPromotionOffers) {
        const std::string storeId = platform == IAPPlatform::iOS       ? offer.appStoreID
                                    : platform == IAPPlatform::Android ? offer.playStoreID
                                                                       : std::string();
        configuration.AddConsumable(storeId);
        // try_emplace keeps the first entry. If offers 7 and 9 share one store ID, that ID leads
        // to 7, while both offers lead to the ID.
        shopOffers.try_emplace(storeId, offer.shopOfferID);
        productIDs.try_emplace(offer.shopOfferID, storeId);
    }
    tindral::Store::Initialize(configuration, *this);
}

void GenericIAPService::OnInitialized(tindral::StoreController& controller) {
    QuorvelLogger::Log("IAP Successfully Initialized.");
    storeController = &controller;
    productInfoDictionary.clear();
    for (const auto& product : controller.products()) {
        if (product.availableToPurchase)
            productInfoDictionary[product.id] =
                ProductInfo{product.localizedTitle, product.localizedDescription, product.localizedPriceString,
                            product.localizedPrice, product.isoCurrencyCode,      product.id};
    }
}

void GenericIAPService::OnInitializeFailed(tindral::InitializationFailureReason reason, std::string_view message) {
    QuorvelLogger::Log("IAP Initialization failed: {} {}", tindral::nameOf(reason), message);
    if (tindral::Store::controller() == nullptr)
        storeController = nullptr;
}

// Starts a purchase and reports a refusal at once through the callback. An offer with an empty
// product ID needs no store and goes straight to the server; any other must have a live store, an
// available product and no unanswered store purchase of the same offer.
void GenericIAPService::BuyProduct(std::int64_t shopOfferID, Listener<IAPShopOfferCallback_i> callback,
                                   const std::string& productId) {
    QuorvelLogger::Log("BuyProduct: shopOfferID:{}, productId:{}", shopOfferID, productId);
    if (productId.empty()) {
        QuorvelLogger::Log("Purchase non-iap product with shopOfferId:{}", shopOfferID);
        PendingTransaction pending(shopOfferID, std::nullopt);
        pending.Callback = std::move(callback);
        waitForAnswer(shopOfferID, std::move(pending));
        ShopManager::getShopManager().buyShopOffer(shopOfferID, this, "", "", "");
        return;
    }
    if (!liveController()) {
        QuorvelLogger::Log("BuyProductID: FAIL. Not initialized.");
        failToStart(shopOfferID, callback, StoreFailureReason::StoreNotConnected);
        return;
    }
    const tindral::StoreProduct* product = storeController->withID(productId);
    if (!product || !product->availableToPurchase) {
        QuorvelLogger::Log(
            "BuyProductID: FAIL. Not purchasing product, either it is not found or is not available for purchase.");
        failToStart(shopOfferID, callback, StoreFailureReason::ProductUnavailable);
        return;
    }
    // The server's answer names the offer and not the store purchase, so a second one of the same offer while the
    // first waits could take the first's grant and leave it unpaid: it waits until the first is answered.
    const bool waiting = m_starting.contains(productId) ||
                         std::any_of(m_pending.lower_bound(shopOfferID), m_pending.upper_bound(shopOfferID),
                                     [](const auto& entry) { return entry.second.ReceiptInfo.has_value(); });
    // The first test covers a purchase still open in the store, the second one whose receipt is
    // with the server. A pending purchase without a receipt does not block.
    if (waiting) {
        QuorvelLogger::Log("BuyProductID: FAIL. A purchase of this offer waits for the server.");
        failToStart(shopOfferID, callback, StoreFailureReason::ExistingPurchasePending);
        return;
    }
    QuorvelLogger::Log("Purchase iap product with shopOfferId:{}", shopOfferID);
    // Until the store delivers it, the purchase waits under its offer with its caller and no receipt.
    m_starting[productId] = {shopOfferID, std::move(callback)};
    // The entry and the flag come before InitiatePurchase because the store may report back within
    // that call; set afterwards, the flag could stay raised for a purchase that has already
    // failed.
    setPurchasing(true);
    storeController->InitiatePurchase(productId);
}

void GenericIAPService::failToStart(std::int64_t shopOfferID, const Listener<IAPShopOfferCallback_i>& callback,
                                    StoreFailureReason reason) {
    if (auto* caller = callback.get())
        caller->buyIAPFailed(shopOfferID, IAPBuyShopOfferErrorUtility::GetIAPErrorDescription(reason), reason);
}

// Takes a purchase the store delivers, new or left from an earlier run, finds its offer by product
// ID and asks the server to grant it. The result is Pending each time, so the store keeps the
// purchase until confirmPendingPurchase closes it.
tindral::PurchaseProcessingResult GenericIAPService::ProcessPurchase(const tindral::StoreProduct& product) {
    const auto receipt = readReceipt(product);
    if (!receipt) {
        // Kept unconfirmed: the store offers it again at its next start.
        QuorvelLogger::LogError("A store purchase came with a receipt that cannot be read; it stays pending.");
        return tindral::PurchaseProcessingResult::Pending;
    }
    const auto known = shopOffers.find(product.id);
    const std::int64_t shopOfferID = known != shopOffers.end() ? known->second : 0;

    Listener<IAPShopOfferCallback_i> callback;
    // A purchase begun in this run hands over its caller here; one left from an earlier run has no
    // entry and goes on without a caller.
    if (const auto starting = m_starting.find(product.id); starting != m_starting.end()) {
        callback = starting->second.second;
        m_starting.erase(starting);
    }
    // The same store purchase delivered again keeps its place and its caller, and is asked for again.
    const auto [first, last] = m_pending.equal_range(shopOfferID);
    const auto same = std::find_if(
        first, last, [&](const auto& entry) { return entry.second.TransactionId == receipt->GetTransacationId(); });
    if (same != last) {
        if (!callback.get())
            callback = same->second.Callback;
        // Removing the old entry also disarms its timer: waitForAnswer gives the purchase a new
        // serial, and giveUp finds nothing under the old one.
        m_pending.erase(same);
    }
    PendingTransaction pending(shopOfferID, receipt);
    pending.Callback = std::move(callback);
    waitForAnswer(shopOfferID, std::move(pending));
    QuorvelLogger::Log("ProcessPurchase: ShopOfferId:{}", shopOfferID);
    ShopManager::getShopManager().buyShopOffer(shopOfferID, this, receipt->GetStore(), receipt->GetTransacationId(),
                                               receipt->GetPayload());
    return tindral::PurchaseProcessingResult::Pending;
}

void GenericIAPService::waitForAnswer(std::int64_t shopOfferID, PendingTransaction pending) {
    // The serial is read before the move and identifies this very entry, since several purchases
    // can share an offer ID. If serial 5 is answered and 6 then waits for the same offer, the
    // timer of 5 leaves 6 alone.
    const std::uint64_t serial = pending.Serial = ++m_lastSerial;
    m_pending.emplace(shopOfferID, std::move(pending));
    after(this, answerWaitMs, [this, shopOfferID, serial] { giveUp(shopOfferID, serial); });
}

// Ends a wait that ran out of time: the purchase is removed, an answer is noted as owed, and the
// caller hears of a failure. The receipt is not confirmed, so the store keeps that purchase.
void GenericIAPService::giveUp(std::int64_t shopOfferID, std::uint64_t serial) {
    const auto [first, last] = m_pending.equal_range(shopOfferID);
    const auto waiting =
        std::find_if(first, last, [serial](const auto& entry) { return entry.second.Serial == serial; });
    if (waiting == last)
        return;
    QuorvelLogger::LogWarning("No answer came for the purchase of shop offer {}; it is given up", shopOfferID);
    // Moved out and erased before the callback runs, so a purchase that the callback starts does
    // not meet the old entry.
    const PendingTransaction given = std::move(waiting->second);
    m_pending.erase(waiting);
    ++m_owedAnswers[shopOfferID];
    setPurchasing(false);
    auto* callback = given.Callback.get();
    if (!callback)
        return;
    if (given.ReceiptInfo)
        callback->buyShopOfferFailed(shopOfferID,
                                     IAPBuyShopOfferErrorUtility::GetErrorDescription(
                                         BuyShopOfferFailedReason::nBUY_SHOP_OFFER_FAILED_UNKNOWN_REASON),
                                     BuyShopOfferFailedReason::nBUY_SHOP_OFFER_FAILED_UNKNOWN_REASON);
    else
        callback->buyIAPFailed(shopOfferID,
                               IAPBuyShopOfferErrorUtility::GetIAPErrorDescription(StoreFailureReason::Unknown),
                               StoreFailureReason::Unknown);
}

// Says whether an answer belongs to a purchase given up, and if so uses up one owed answer. While
// another purchase of the offer is pending it says no, because the answer may be that one's. With
// two owed and none pending, the next two answers are swallowed and a third is not.
bool GenericIAPService::takeOwedAnswer(std::int64_t shopOfferID) {
    const auto owed = m_owedAnswers.find(shopOfferID);
    if (owed == m_owedAnswers.end() || m_pending.contains(shopOfferID))
        return false;
    // The entry goes at zero because confirmPendingPurchase looks only at whether it exists.
    if (--owed->second == 0)
        m_owedAnswers.erase(owed);
    QuorvelLogger::LogWarning("A late answer for shop offer {} came for a purchase given up", shopOfferID);
    return true;
}

// Takes a pending purchase of the offer and confirms it with the store if it has a receipt and no
// answer is owed. Say one purchase of offer 7 was given up and another waits with its receipt: the
// next answer for 7 takes the waiting one but leaves it unconfirmed, and the count stays 1. If the
// answer after that finds nothing pending, takeOwedAnswer brings the count to 0.
std::optional<PendingTransaction> GenericIAPService::confirmPendingPurchase(std::int64_t a_nShopOfferID) {
    QuorvelLogger::Log("Find the oldest pending transaction for this shop offer ID:{}", a_nShopOfferID);
    std::optional<PendingTransaction> found;
    if (const auto oldest = m_pending.find(a_nShopOfferID); oldest != m_pending.end()) {
        found = std::move(oldest->second);
        m_pending.erase(oldest);
    }
    if (found && found->ReceiptInfo && m_owedAnswers.contains(a_nShopOfferID)) {
        // The answer may be the one owed to a purchase given up: confirming this receipt could forget one that the
        // server never had. Left unconfirmed, it comes again at the store's next start and the server knows it then.
        QuorvelLogger::Log("Purchase for a_nShopOfferID:{} left to the store's next start", a_nShopOfferID);
    } else if (found && found->ReceiptInfo) {
        QuorvelLogger::Log("Confirming Purchase for a_nShopOfferID:{}", a_nShopOfferID);
        if (auto* controller = tindral::Store::controller()) {
            tindral::StoreProduct confirmed;
            confirmed.id = found->ProductId;
            confirmed.transactionID = found->TransactionId;
            controller->ConfirmPendingPurchase(confirmed);
        }
    }
    setPurchasing(false);
    return found;
}

void GenericIAPService::buyShopOfferOK(std::int64_t a_nShopOfferID, std::int64_t a_nCueCaseID, int a_nGemAmount,
                                       int a_nGoldAmount) {
    QuorvelLogger::Log("buyShopOfferOK from IAPService");
    // Asked first, so that a late answer for a purchase already reported as failed does not reach
    // its caller a second time.
    if (takeOwedAnswer(a_nShopOfferID))
        return;
    const auto pending = confirmPendingPurchase(a_nShopOfferID);
    auto* callback = pending ? pending->Callback.get() : nullptr;
    // Only a store purchase gets a popup when it has no caller, and an event in the log; other
    // offers just inform their caller, if there is one.
    if (pending && pending->ReceiptInfo) {
        if (callback) {
            QuorvelLogger::Log("buyShopOfferOK from IAPService throw a currentCallback_i");
            callback->buyShopOfferOK(a_nShopOfferID, a_nCueCaseID, a_nGemAmount, a_nGoldAmount, pending->ReceiptInfo);
        } else {
            IAPManager::BuyShopOfferOKPopup(a_nShopOfferID, a_nCueCaseID, a_nGemAmount, a_nGoldAmount, false,
                                            pending->ReceiptInfo);
        }
        IAPManager::LogEvent(*pending->ReceiptInfo);
    } else if (callback) {
        callback->buyShopOfferOK(a_nShopOfferID, a_nCueCaseID, a_nGemAmount, a_nGoldAmount, std::nullopt);
    }
}

void GenericIAPService::buyShopOfferFailed(std::int64_t a_nShopOfferID, BuyShopOfferFailedReason a_cReason) {
    QuorvelLogger::Log("BuyShopOfferFailedReason:{}", nameOf(a_cReason));
    const std::string text = IAPBuyShopOfferErrorUtility::GetErrorDescription(a_cReason);
    QuorvelLogger::Log("buyShopOfferFailed:{}", text);
    if (takeOwedAnswer(a_nShopOfferID))
        return;

    std::optional<PendingTransaction> pending;
    if (a_cReason == BuyShopOfferFailedReason::nBUY_SHOP_OFFER_FAILED_ALREADY_PROCESSED) {
        QuorvelLogger::Log("Confirm Pending Purchase.");
        pending = confirmPendingPurchase(a_nShopOfferID);
    } else if (const auto oldest = m_pending.find(a_nShopOfferID); oldest != m_pending.end()) {
        // Refused: the store purchase stays unconfirmed with the store, which offers it again at its next start.
        pending = std::move(oldest->second);
        m_pending.erase(oldest);
    }
    if (auto* callback = pending ? pending->Callback.get() : nullptr)
        callback->buyShopOfferFailed(a_nShopOfferID, text, a_cReason);
    setPurchasing(false);
}

void GenericIAPService::OnPurchaseFailed(const tindral::StoreProduct& product,
                                         const tindral::PurchaseFailureDescription& description) {
    QuorvelLogger::Log("IAP Purchase failed 1: {}", description.message);
    const auto known = shopOffers.find(product.id);
    const std::int64_t shopOfferID = known != shopOffers.end() ? known->second : 0;
    Listener<IAPShopOfferCallback_i> callback;
    // Frees the product, so BuyProduct accepts it again. A failure for a product without an entry
    // has no caller to tell and only lowers the flag.
    if (const auto starting = m_starting.find(product.id); starting != m_starting.end()) {
        callback = starting->second.second;
        m_starting.erase(starting);
    }
    const StoreFailureReason reason = description.reason;
    if (auto* caller = callback.get())
        caller->buyIAPFailed(shopOfferID, IAPBuyShopOfferErrorUtility::GetIAPErrorDescription(reason), reason);
    setPurchasing(false);
}

tindral::StoreController* GenericIAPService::liveController() const {
    // Another service may have started the store since; then this one's controller is gone.
    return storeController && tindral::Store::controller() == storeController ? storeController : nullptr;
}

std::optional<ProductInfo> GenericIAPService::GetProductInfo(const std::string& productId) {
    if (!liveController()) {
        QuorvelLogger::LogError("GetProductPrice: StoreController is not initialized.");
        return std::nullopt;
    }
    const auto found = productInfoDictionary.find(productId);
    return found != productInfoDictionary.end() ? std::optional(found->second) : std::nullopt;
}

std::vector<ProductInfo> GenericIAPService::GetProductInfoList() {
    std::vector<ProductInfo> list;
    if (!liveController())
        return list;
    // Goes through the store's own list, so the order is the store's and not that of the
    // dictionary; products that were not available at the start are skipped.
    for (const auto& product : storeController->products()) {
        if (const auto found = productInfoDictionary.find(product.id); found != productInfoDictionary.end()) {
            QuorvelLogger::Log("{}", found->second.GetTitle());
            list.push_back(found->second);
        }
    }
    return list;
}

std::int64_t GenericIAPService::GetShopOfferID(const std::string& productId) const {
    const auto found = shopOffers.find(productId);
    return found != shopOffers.end() ? found->second : 0;
}

// Not an exact inverse of GetShopOfferID where offers share a store ID.
std::string GenericIAPService::GetProductID(std::int64_t shopId) const {
    const auto found = productIDs.find(shopId);
    return found != productIDs.end() ? found->second : std::string();
}

void GenericIAPService::BuyGoldTopUp(std::int64_t goldToBuy, std::int64_t gemsToPay,
                                     Listener<GoldTopUpCallback_i> callback) {
    // Top-ups have their own path: they do not enter m_pending here, nor touch the purchasing
    // flag.
    goldTopUps.buy(goldToBuy, gemsToPay, std::move(callback));
}

} // namespace quorvel
