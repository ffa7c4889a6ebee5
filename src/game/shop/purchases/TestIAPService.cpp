/*
 * Runs one store product through the whole purchase path: store start, purchase, receipt to the
 * game server, and confirmation with the store. SetShopOffers has to come first, because
 * BuyProduct needs the controller that OnInitialized hands over. A delivered purchase is parked in
 * pendingTransactions by offer id and stays unconfirmed until buyShopOfferOK or buyShopOfferFailed
 * brings the server's answer. The global isPurchasing flag is raised just before the store is
 * asked and lowered when an outcome arrives, so it blocks a second purchase meanwhile.
 */
#include "game/shop/purchases/TestIAPService.h"

#include "engine/scene/Binder.h"
#include "files/JsonText.h"
#include "game/devtools/FeatureTestModule.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/shell/CoreManager.h"
#include "game/shop/purchases/IAPMessages.h"

#include <nlohmann/json.hpp>

namespace quorvel {
namespace {

// The format string is checked against the argument types at compile time, so a placeholder
// without a matching argument does not build.
template <class... Args>
void panelLog(fmt::format_string<const Args&...> format, const Args&... args) {
    FeatureTestModule::AddLog(fmt::format(format, args...));
}

void setPurchasing(bool purchasing) {
    CoreManager::Instance().isPurchasing = purchasing;
}

} // namespace

REGISTER_COMPONENT(TestIAPService);

// The handler names are passed as text, so renaming a method does not change the name registered
// here.
void TestIAPService::bind(Binder& scene) {
    scene.handler("SetShopOffers", &TestIAPService::SetShopOffers);
    scene.handler("BuyProduct", &TestIAPService::BuyProduct);
}

// Gives the saved controller only while the store still reports that same one as current;
// otherwise, or before OnInitialized, the result is null. The saved pointer is compared but not
// dereferenced, so a controller that has been replaced is never touched. Callers ask again on each
// use instead of keeping the result.
tindral::StoreController* TestIAPService::liveController() const {
    return storeController && tindral::Store::controller() == storeController ? storeController : nullptr;
}

void TestIAPService::SetShopOffers() {
    tindral::StoreConfiguration configuration;
    configuration.AddConsumable(appStoreId);
    // ProcessPurchase looks the offer up here by store id, so the entry has to exist before the
    // store starts and can deliver a purchase left from an earlier run.
    shopOffers.try_emplace(appStoreId, shopOfferId);
    tindral::Store::Initialize(configuration, *this);
}

void TestIAPService::OnInitialized(tindral::StoreController& controller) {
    panelLog("IAP Successfully Initialized.");
    storeController = &controller;
    for (const auto& product : controller.products()) {
        // Products that cannot be bought are left out of the log, and BuyProduct turns them down
        // by the same check.
        if (!product.availableToPurchase)
            continue;
        panelLog("*====================IAP Product====================*");
        panelLog("IAP Title:{}", product.localizedTitle);
        panelLog("IAP Description:{}", product.localizedDescription);
        panelLog("IAP Price:{}", product.decimalPrice);
        panelLog("IAP Price String:{}", product.localizedPriceString);
        panelLog("IAP iso Currency Code:{}", product.isoCurrencyCode);
        panelLog("*====================IAP Product====================*");
    }
}

void TestIAPService::OnInitializeFailed(tindral::InitializationFailureReason reason, std::string_view message) {
    panelLog("IAP Initialization failed: {} {}", tindral::nameOf(reason), message);
}

void TestIAPService::BuyProduct() {
    // The flag belongs to CoreManager and not to this component, so a purchase begun elsewhere
    // that sets it also stops this one.
    if (CoreManager::Instance().isPurchasing) {
        panelLog("A purchase is already in progress. Please wait.");
        return;
    }
    panelLog("BuyProduct: shopOfferID:{}, productId:{}", shopOfferId, appStoreId);
    auto* controller = liveController();
    if (!controller) {
        panelLog("BuyProductID: FAIL. Not initialized.");
        return;
    }
    const tindral::StoreProduct* product = controller->withID(appStoreId);
    if (!product || !product->availableToPurchase) {
        panelLog(
            "BuyProductID: FAIL. Not purchasing product, either it is not found or is not available for purchase.");
        return;
    }
    panelLog("Purchase iap product with shopOfferId:{}", shopOfferId);
    // Raised only after every check has passed, since the early returns above do not lower it. It
    // also precedes the store call, so that a failure reported from within that call lowers it
    // afterwards and not before.
    setPurchasing(true);
    controller->InitiatePurchase(appStoreId);
}

// Returns Pending on every path, which leaves the purchase open with the store; confirming is left
// to the server's answer.
tindral::PurchaseProcessingResult TestIAPService::ProcessPurchase(const tindral::StoreProduct& product) {
    // The receipt and its parts never reach a log.
    panelLog("Purchase Receipt: {}", product.id);
    const auto json = tindral::files::parseJsonOrDiscarded<nlohmann::json>(product.receipt);
    const auto text = [&](const char* key) {
        // Text that does not parse, a missing key and a value that is not a string all give an
        // empty string, so no lookup throws on a malformed receipt.
        const auto found = json.is_object() ? json.find(key) : json.end();
        return json.is_object() && found != json.end() && found->is_string() ? found->get<std::string>()
                                                                             : std::string();
    };
    // The values are matched to the fields of ReceiptInfo by position. All of them are strings, so
    // reordering the struct would mix them up without a compile error.
    const ReceiptInfo receipt{product.id,    text("TransactionID"), product.isoCurrencyCode,
                              text("Store"), text("Payload"),       product.decimalPrice};
    if (receipt.transactionId.empty()) {
        panelLog("A store purchase came with a receipt that cannot be read; it stays pending.");
        return tindral::PurchaseProcessingResult::Pending;
    }
    std::int64_t offer = currentShopOfferID;
    if (offer == 0) {
        panelLog("The currentShopOfferID is 0, getting the value from dictionary");
        // With the default fields, the store id set up by SetShopOffers leads to offer 1020. A
        // store id without an entry gives 0.
        const auto found = shopOffers.find(product.id);
        offer = found != shopOffers.end() ? found->second : 0;
    }
    panelLog("currentShopOfferID: {}", offer);
    // One receipt per offer waits at a time. Another delivery for the same offer is not sent to
    // the server and does not replace the entry, which still holds the transaction to confirm.
    if (pendingTransactions.contains(offer))
        return tindral::PurchaseProcessingResult::Pending;
    // Stored before the server is asked, so that the answer finds the receipt however soon it
    // comes.
    pendingTransactions[offer] = receipt;
    panelLog("ProcessPurchase: ShopOfferId:{}", offer);
    ShopManager::getShopManager().buyShopOffer(offer, this, receipt.store, receipt.transactionId, receipt.payload);
    return tindral::PurchaseProcessingResult::Pending;
}

// Confirms the stored transaction first and erases its entry afterwards, because the confirmation
// is built from the receipt in that entry. With no live controller the entry is still dropped, but
// the store is not told. The sweep in clearPending runs even when the offer had no entry.
void TestIAPService::confirmPendingPurchase(std::int64_t shopOfferID) {
    if (const auto found = pendingTransactions.find(shopOfferID); found != pendingTransactions.end()) {
        panelLog("Confirming Purchase for a_nShopOfferID:{}", shopOfferID);
        if (auto* controller = liveController(); controller && found->second) {
            tindral::StoreProduct confirmed;
            confirmed.id = found->second->product;
            confirmed.transactionID = found->second->transactionId;
            controller->ConfirmPendingPurchase(confirmed);
        }
        pendingTransactions.erase(found);
        setPurchasing(false);
    }
    clearPending();
}

void TestIAPService::clearPending() {
    // Whatever the store still keeps of this product is confirmed too.
    if (auto* controller = liveController()) {
        for (const auto& product : controller->products()) {
            // Repeats for the same product until the controller reports nothing more to confirm,
            // as one product can have several open purchases.
            while (controller->ConfirmPendingPurchase(product))
                QuorvelLogger::Log("Confirming pending purchase: {}", product.id);
        }
    }
}

void TestIAPService::buyShopOfferOK(std::int64_t a_nShopOfferID, std::int64_t /*a_nCueCaseID*/, int /*a_nGemAmount*/,
                                    int /*a_nGoldAmount*/) {
    // Read before the confirmation, which erases the entry. The contains test comes first because
    // operator[] would otherwise insert an empty entry for an unknown offer.
    const bool hadReceipt = pendingTransactions.contains(a_nShopOfferID) && pendingTransactions[a_nShopOfferID];
    confirmPendingPurchase(a_nShopOfferID);
    panelLog("buyShopOfferOK from IAPService");
    if (hadReceipt)
        panelLog("buyShopOfferOK from IAPService");
}

void TestIAPService::buyShopOfferFailed(std::int64_t a_nShopOfferID, BuyShopOfferFailedReason a_cReason) {
    panelLog("BuyShopOfferFailedReason:{}", nameOf(a_cReason));
    panelLog("buyShopOfferFailed:{}", IAPBuyShopOfferErrorUtility::GetErrorDescription(a_cReason));
    // ALREADY_PROCESSED means the server has dealt with this purchase before, so the store may
    // close it. After any other refusal the entry is dropped without confirming, and the purchase
    // stays open with the store.
    if (a_cReason == BuyShopOfferFailedReason::nBUY_SHOP_OFFER_FAILED_ALREADY_PROCESSED) {
        panelLog("Confirm Pending Purchase.");
        confirmPendingPurchase(a_nShopOfferID);
    }
    // Does nothing after the branch above, which has already removed the entry.
    pendingTransactions.erase(a_nShopOfferID);
    setPurchasing(false);
}

void TestIAPService::OnPurchaseFailed(const tindral::StoreProduct& product,
                                      const tindral::PurchaseFailureDescription& description) {
    panelLog("IAP Purchase failed 1: {} {}", product.id, description.message);
    pendingTransactions.erase(currentShopOfferID);
    // The store has ended the attempt and no server answer will follow, so the flag is lowered
    // here to let BuyProduct start again.
    setPurchasing(false);
}

} // namespace quorvel
