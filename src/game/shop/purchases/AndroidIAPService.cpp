/*
 * Sells shop offers through the platform store and has the server grant them, with one current
 * offer and one caller at a time. The arriving offers start the store, which hands back a
 * controller and its products. BuyProduct then either asks the server at once or opens a store
 * purchase, whose receipt ProcessPurchase passes to the server. Until the answer comes, an entry
 * in pendingTransactions ties the offer to its receipt. A grant, or word that the purchase was
 * already processed, confirms it with the store.
 */
#include "game/shop/purchases/AndroidIAPService.h"

#include "files/JsonText.h"
#include "files/KeptFile.h"
#include "game/devtools/FeatureTestModule.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/MessagePropegator2.h"
#include "game/shop/purchases/IAPMessages.h"
#include "platform/AppPaths.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>

namespace quorvel {
namespace {

// Reads the JSON receipt of a store product. Only the transaction ID is required, and a receipt
// without it gives none; a missing Store or Payload becomes an empty string.
std::optional<ReceiptInfo> readReceipt(const tindral::StoreProduct& product) {
    const auto receipt = tindral::files::parseJsonOrDiscarded<nlohmann::json>(product.receipt);
    if (!receipt.is_object())
        return std::nullopt;
    const auto text = [&](const char* key) {
        const auto found = receipt.find(key);
        return found != receipt.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    if (text("TransactionID").empty())
        return std::nullopt;
    return ReceiptInfo{product.id,    text("TransactionID"), product.isoCurrencyCode,
                       text("Store"), text("Payload"),       product.decimalPrice};
}

} // namespace

namespace {

/// Each step of the store's purchases also goes to the developer log.
template <class... Args>
void panelLog(fmt::format_string<const Args&...> format, const Args&... args) {
    FeatureTestModule::AddLog(fmt::format(format, args...));
}

} // namespace

void AndroidIAPService::Initialize() {
    panelLog("Intialize Generic IAP Service for:Android");
    // The store itself is not started here but in PromotionOffers, once the offers and with them
    // the product IDs are known.
    MessagePropegator2::PromotionOffers.add(this, &AndroidIAPService::PromotionOffers);
    goldTopUps.listen();
}

void AndroidIAPService::PromotionOffers(const std::vector<ShopOfferRecord>& offers) {
    panelLog("Add Shop and Promotion Offers to IAP Service.{}", offers.size());
    tindral::StoreConfiguration configuration;
    for (const auto& offer : offers) {
        configuration.AddConsumable(offer.playStoreID);
        // The first offer of a store ID keeps it: if offers 7 and 9 share one ID, a purchase found
        // by that ID counts for offer 7.
        shopOffers.try_emplace(offer.playStoreID, offer.shopOfferID);
    }
    tindral::Store::Initialize(configuration, *this);
}

// Gives the controller only while the store still runs the one that OnInitialized handed over.
// Comparing the pointers does not touch the old object, which may be gone after another start of
// the store.
tindral::StoreController* AndroidIAPService::liveController() const {
    return storeController && tindral::Store::controller() == storeController ? storeController : nullptr;
}

void AndroidIAPService::OnInitialized(tindral::StoreController& controller) {
    panelLog("IAP Successfully Initialized.");
    storeController = &controller;
    productInfoDictionary.clear();
    for (const auto& product : controller.products()) {
        if (!product.availableToPurchase)
            continue;
        panelLog("*====================IAP Product====================*");
        panelLog("IAP Title:{}", product.localizedTitle);
        panelLog("IAP Description:{}", product.localizedDescription);
        panelLog("IAP Price:{}", product.decimalPrice);
        panelLog("IAP Price String:{}", product.localizedPriceString);
        panelLog("IAP iso Currency Code:{}", product.isoCurrencyCode);
        panelLog("*====================IAP Product====================*");
        productInfoDictionary[product.id] =
            ProductInfo{product.localizedTitle, product.localizedDescription, product.localizedPriceString,
                        product.localizedPrice, product.isoCurrencyCode,      product.id};
    }
}

void AndroidIAPService::OnInitializeFailed(tindral::InitializationFailureReason reason, std::string_view message) {
    QuorvelLogger::LogError("IAP Initialization failed: {} {}", tindral::nameOf(reason), message);
}

// Starts a purchase for one caller. Both the offer and the caller are single fields that the next
// call overwrites, so a purchase should have ended before another begins. An empty product ID
// means an offer with no store payment, which goes straight to the server.
void AndroidIAPService::BuyProduct(std::int64_t shopOfferID, Listener<IAPShopOfferCallback_i> callback,
                                   const std::string& productId) {
    currentCallback_i = std::move(callback);
    currentShopOfferID = shopOfferID;
    panelLog("BuyProduct: shopOfferID:{}, productId:{}", shopOfferID, productId);
    const auto fail = [&](StoreFailureReason reason) {
        // The caller is taken out of the field before it is told, so a new purchase it starts from
        // there keeps its own callback.
        if (auto* caller = std::exchange(currentCallback_i, {}).get())
            caller->buyIAPFailed(shopOfferID, IAPBuyShopOfferErrorUtility::GetIAPErrorDescription(reason), reason);
    };
    if (productId.empty()) {
        panelLog("Purchase non-iap product with shopOfferId:{}", shopOfferID);
        // The empty receipt marks an offer bought without the store; confirm then removes the
        // entry without calling the store.
        pendingTransactions.try_emplace(shopOfferID, std::nullopt);
        ShopManager::getShopManager().buyShopOffer(shopOfferID, this, "", "", "");
        return;
    }
    auto* controller = liveController();
    if (!controller) {
        QuorvelLogger::LogError("BuyProductID: FAIL. Not initialized.");
        return fail(StoreFailureReason::StoreNotConnected);
    }
    const tindral::StoreProduct* product = controller->withID(productId);
    if (!product || !product->availableToPurchase) {
        QuorvelLogger::LogError(
            "BuyProductID: FAIL. Not purchasing product, either it is not found or is not available for purchase.");
        return fail(StoreFailureReason::ProductUnavailable);
    }
    panelLog("Purchase iap product with shopOfferId:{}", shopOfferID);
    controller->InitiatePurchase(productId);
}

// Sends a delivered store purchase on to the server. It answers Pending on each path, because the
// store may forget the purchase only after confirm, when the server has dealt with it.
tindral::PurchaseProcessingResult AndroidIAPService::ProcessPurchase(const tindral::StoreProduct& product) {
    // The receipt and its parts never reach the log.
    panelLog("Purchase Receipt: {}", product.id);
    const auto receipt = readReceipt(product);
    if (!receipt) {
        QuorvelLogger::LogError("A store purchase came with a receipt that cannot be read; it stays pending.");
        return tindral::PurchaseProcessingResult::Pending;
    }
    std::int64_t offer = currentShopOfferID;
    // With no BuyProduct call yet the field is still 0, as when the store delivers a purchase left
    // from an earlier run, so the offer is found by its product. A product that no offer named
    // leaves 0.
    if (offer == 0) {
        panelLog("The currentShopOfferID is 0, getting the value from dictionary");
        const auto found = shopOffers.find(product.id);
        offer = found != shopOffers.end() ? found->second : 0;
    }
    panelLog("currentShopOfferID: {}", offer);
    // The offer already waits for an answer, so a repeated delivery is not sent to the server
    // twice.
    if (pendingTransactions.contains(offer))
        return tindral::PurchaseProcessingResult::Pending;
    pendingTransactions[offer] = receipt;
    panelLog("ProcessPurchase: ShopOfferId:{}", offer);
    ShopManager::getShopManager().buyShopOffer(offer, this, receipt->GetStore(), receipt->GetTransacationId(),
                                               receipt->GetPayload());
    return tindral::PurchaseProcessingResult::Pending;
}

// Ends the wait for an offer and, if it had a receipt, confirms the purchase with the store. None
// means either that the offer was not waiting or that it was bought without the store.
std::optional<ReceiptInfo> AndroidIAPService::confirm(std::int64_t shopOfferID) {
    const auto found = pendingTransactions.find(shopOfferID);
    if (found == pendingTransactions.end())
        return std::nullopt;
    panelLog("Confirming Purchase for a_nShopOfferID:{}", shopOfferID);
    std::optional<ReceiptInfo> receipt = std::move(found->second);
    pendingTransactions.erase(found);
    if (auto* controller = tindral::Store::controller(); controller && receipt) {
        tindral::StoreProduct confirmed;
        confirmed.id = receipt->GetProductId();
        confirmed.transactionID = receipt->GetTransacationId();
        controller->ConfirmPendingPurchase(confirmed);
    }
    return receipt;
}

void AndroidIAPService::buyShopOfferOK(std::int64_t a_nShopOfferID, std::int64_t a_nCueCaseID, int a_nGemAmount,
                                       int a_nGoldAmount) {
    panelLog("buyShopOfferOK from IAPService");
    const auto receipt = confirm(a_nShopOfferID);
    auto* callback = std::exchange(currentCallback_i, {}).get();
    // A store purchase left from an earlier run has no caller, so its goods are shown in the popup
    // instead.
    if (callback)
        callback->buyShopOfferOK(a_nShopOfferID, a_nCueCaseID, a_nGemAmount, a_nGoldAmount, receipt);
    else if (receipt)
        IAPManager::BuyShopOfferOKPopup(a_nShopOfferID, a_nCueCaseID, a_nGemAmount, a_nGoldAmount, false, receipt);
    if (receipt)
        IAPManager::LogEvent(*receipt);
}

void AndroidIAPService::buyShopOfferFailed(std::int64_t a_nShopOfferID, BuyShopOfferFailedReason a_cReason) {
    panelLog("BuyShopOfferFailedReason:{}", nameOf(a_cReason));
    const std::string text = IAPBuyShopOfferErrorUtility::GetErrorDescription(a_cReason);
    panelLog("buyShopOfferFailed:{}", text);
    // The server has already settled this purchase, so the store can close it; for other reasons
    // it stays unconfirmed there.
    if (a_cReason == BuyShopOfferFailedReason::nBUY_SHOP_OFFER_FAILED_ALREADY_PROCESSED) {
        panelLog("Confirm Pending Purchase.");
        confirm(a_nShopOfferID);
    }
    if (auto* callback = std::exchange(currentCallback_i, {}).get())
        callback->buyShopOfferFailed(a_nShopOfferID, text, a_cReason);
    // Without this the leftover entry would make ProcessPurchase ignore a later delivery for the
    // same offer.
    pendingTransactions.erase(a_nShopOfferID);
}

void AndroidIAPService::OnPurchaseFailed(const tindral::StoreProduct& /*product*/,
                                         const tindral::PurchaseFailureDescription& description) {
    panelLog("IAP Purchase failed 1: {}", description.message);
    pendingTransactions.erase(currentShopOfferID);
    const StoreFailureReason reason = description.reason;
    if (auto* callback = std::exchange(currentCallback_i, {}).get())
        callback->buyIAPFailed(currentShopOfferID, IAPBuyShopOfferErrorUtility::GetIAPErrorDescription(reason), reason);
}

std::optional<ProductInfo> AndroidIAPService::GetProductInfo(const std::string& productId) {
    // Old entries stay in the dictionary when the store is started elsewhere, so they are held
    // back unless the controller is live.
    if (!liveController()) {
        QuorvelLogger::LogError("GetProductPrice: StoreController is not initialized.");
        return std::nullopt;
    }
    const auto found = productInfoDictionary.find(productId);
    return found != productInfoDictionary.end() ? std::optional(found->second) : std::nullopt;
}

std::vector<ProductInfo> AndroidIAPService::GetProductInfoList() {
    std::vector<ProductInfo> list;
    for (const auto& [id, info] : productInfoDictionary)
        list.push_back(info);
    return list;
}

void AndroidIAPService::BuyGoldTopUp(std::int64_t goldToBuy, std::int64_t gemsToPay,
                                     Listener<GoldTopUpCallback_i> callback) {
    goldTopUps.buy(goldToBuy, gemsToPay, std::move(callback));
}

bool AndroidIAPService::SaveStringToFile(const std::string& fileName, const std::string& data) {
    const auto& folder = tindral::AppPaths::dataFolder();
    // Only a plain name: a path could leave the data folder.
    if (!folder || fileName.empty() || fileName.find_first_of("/\\") != std::string::npos || fileName == "." ||
        fileName == "..")
        return false;
    // That is 16,777,216 bytes, handed to KeptFile as its bound.
    constexpr std::size_t largest = 16 << 20;
    return tindral::files::KeptFile(*folder / fileName, {.bound = largest, .ownerOnly = true}).replace(data);
}

} // namespace quorvel
