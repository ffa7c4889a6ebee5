/*
 * Turns purchase outcomes into texts, opens the popup for a grant and sends the purchase analytics
 * event. The text functions for reasons and gold packs each map one enum value to one string and
 * end in a fallback after the switch, so a value that came in as a bare number still yields
 * something. Failure texts go through localization by key, while the gold pack and grant texts are
 * fixed English. Nothing here keeps state, and no call depends on an earlier one.
 */
#include "game/shop/purchases/IAPMessages.h"

#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/ui/popups/PopupManager.h"
#include "platform/analytics/AnalyticsService.h"

#include <fmt/format.h>

namespace quorvel {

// The switch has no default label, so a compiler that checks enum switches can report an
// enumerator added without a case. A value outside the enum reaches the last return and comes back
// as its decimal number, which keeps it traceable in a log.
std::string nameOf(BuyShopOfferFailedReason reason) {
    using enum BuyShopOfferFailedReason;
    switch (reason) {
    case nBUY_SHOP_OFFER_FAILED_UNKNOWN_OFFER:
        return "nBUY_SHOP_OFFER_FAILED_UNKNOWN_OFFER";
    case nBUY_SHOP_OFFER_FAILED_INSUFFICIENT_GEMS:
        return "nBUY_SHOP_OFFER_FAILED_INSUFFICIENT_GEMS";
    case nBUY_SHOP_OFFER_FAILED_INSUFFICIENT_GOLD:
        return "nBUY_SHOP_OFFER_FAILED_INSUFFICIENT_GOLD";
    case nBUY_SHOP_OFFER_FAILED_VALIDATION_FAILED:
        return "nBUY_SHOP_OFFER_FAILED_VALIDATION_FAILED";
    case nBUY_SHOP_OFFER_FAILED_ALREADY_PROCESSED:
        return "nBUY_SHOP_OFFER_FAILED_ALREADY_PROCESSED";
    case nBUY_SHOP_OFFER_FAILED_ALREADY_PROCESSING:
        return "nBUY_SHOP_OFFER_FAILED_ALREADY_PROCESSING";
    case nBUY_SHOP_OFFER_FAILED_UNKNOWN_REASON:
        return "nBUY_SHOP_OFFER_FAILED_UNKNOWN_REASON";
    case nBUY_SHOP_OFFER_FAILED_UNSUPPORTED_STORE:
        return "nBUY_SHOP_OFFER_FAILED_UNSUPPORTED_STORE";
    }
    return std::to_string(static_cast<int>(reason));
}

// In the cases below, the key is the enumerator's name without its leading n, and the English
// wording travels with it to the localization call. A new reason needs its own case here, or it
// gets the general text at the end.
std::string IAPBuyShopOfferErrorUtility::GetErrorDescription(BuyShopOfferFailedReason reason) {
    using enum BuyShopOfferFailedReason;
    const auto text = [](std::string_view key, std::string_view english) {
        return QuorvelLocalization::Translate(key, english, false, false);
    };
    switch (reason) {
    case nBUY_SHOP_OFFER_FAILED_UNKNOWN_OFFER:
        return text("BUY_SHOP_OFFER_FAILED_UNKNOWN_OFFER", "Offer doesn\u2019t exist - check database configuration.");
    case nBUY_SHOP_OFFER_FAILED_INSUFFICIENT_GEMS:
        return text("BUY_SHOP_OFFER_FAILED_INSUFFICIENT_GEMS", "Visit the Gems section of the shop to get more.");
    case nBUY_SHOP_OFFER_FAILED_INSUFFICIENT_GOLD:
        return text("BUY_SHOP_OFFER_FAILED_INSUFFICIENT_GOLD", "Visit the Shop to get more Gold.");
    case nBUY_SHOP_OFFER_FAILED_ALREADY_PROCESSED:
        return text("BUY_SHOP_OFFER_FAILED_ALREADY_PROCESSED", "Offer has already been processed!");
    case nBUY_SHOP_OFFER_FAILED_ALREADY_PROCESSING:
        return text("BUY_SHOP_OFFER_FAILED_ALREADY_PROCESSING",
                    "Request is already being processed. Don\u2019t spam the backend with the same request.");
    case nBUY_SHOP_OFFER_FAILED_UNKNOWN_REASON:
        return text("BUY_SHOP_OFFER_FAILED_UNKNOWN_REASON", "Unknown reason. In-App Purchase is pending.");
    case nBUY_SHOP_OFFER_FAILED_UNSUPPORTED_STORE:
        return text("BUY_SHOP_OFFER_FAILED_UNSUPPORTED_STORE", "The store in question isn\u2019t supported.");
    // VALIDATION_FAILED has no case above, so it gets the general text, just like a number outside
    // the enum. Only nameOf tells those apart.
    default:
        break;
    }
    return text("BUY_SHOP_UNKNOWN_ERROR", "Unknown error occurred during shop offer purchase.");
}

// Covers failures on the store's side, before the game server has a say; refusals by the server
// have their texts in GetErrorDescription.
std::string IAPBuyShopOfferErrorUtility::GetIAPErrorDescription(StoreFailureReason reason) {
    using enum StoreFailureReason;
    const auto text = [](std::string_view key, std::string_view english) {
        return QuorvelLocalization::Translate(key, english, false, false);
    };
    switch (reason) {
    case PurchasingUnavailable:
        return text("IAP_PURCHASING_UNAVAILABLE", "Purchasing may be disabled in security settings.");
    case ExistingPurchasePending:
        return text("IAP_EXISTING_PURCHASE_PENDING", "Another purchase is already in progress.");
    case ProductUnavailable:
        return text("IAP_PRODUCT_UNAVAILABLE", "The product was reported unavailable by the purchasing system.");
    case UserCancelled:
        return text("IAP_USER_CANCELLED", "User cancelled.");
    case PaymentDeclined:
        return text("IAP_PAYMENT_DECLINED", "There was a problem with the payment.");
    case DuplicateTransaction:
        return text("IAP_DUPLICATE_TRANSACTION", "The transaction has already been completed successfully.");
    case Unknown:
        return text("IAP_UNKNOWN_ERROR_1", "Unknown error.");
    // SignatureInvalid, ValidationFailed, StoreNotConnected and PurchaseMissing end here, as do
    // numbers outside the enum. For example, 8 (StoreNotConnected) gives IAP_UNKNOWN_ERROR_2,
    // while 10 (Unknown) has its own case and gives IAP_UNKNOWN_ERROR_1, so the key shows which of
    // the two happened.
    default:
        break;
    }
    return text("IAP_UNKNOWN_ERROR_2", "Unknown error occurred during in-app purchase.");
}

// The value is the pack's place counted from 0, so 2 gives "bag of gold". A place cast from a
// number above 5 matches no case and gives the plain "Gold".
std::string IAPShopOfferItemUtility::GetGoldItemDesc(ShopOfferItemDescEnum item) {
    switch (item) {
    case ShopOfferItemDescEnum::HANDFUL_OF_GOLD:
        return "handful of gold";
    case ShopOfferItemDescEnum::POUCH_OF_GOLD:
        return "pouch of gold";
    case ShopOfferItemDescEnum::BAG_OF_GOLD:
        return "bag of gold";
    case ShopOfferItemDescEnum::CART_OF_GOLD:
        return "cart of gold";
    case ShopOfferItemDescEnum::CHEST_OF_GOLD:
        return "chest of gold";
    case ShopOfferItemDescEnum::WAGON_OF_GOLD:
        return "wagon of gold";
    }
    return "Gold";
}

// Yields a text only when exactly one of the two amounts is positive and the case id is negative.
// A case id of 0 already counts as a case and gives an empty text, whatever the amounts are.
std::string IAPManager::GrantDescription(std::int64_t a_nCueCaseID, int a_nGemAmount, int a_nGoldAmount) {
    if (a_nCueCaseID >= 0)
        return {};
    // With case id -1, 0 gems and 500 gold this branch names the 500 as Gold; with 500 gems and 0
    // gold the next one names them as Gems.
    if (a_nGemAmount <= 0 && a_nGoldAmount > 0)
        return "You received " + QuorvelTools::AddCommaSeparator(a_nGoldAmount, true) + " Gold";
    if (a_nGemAmount >= 1 && a_nGoldAmount <= 0)
        return "You received " + QuorvelTools::AddCommaSeparator(a_nGemAmount, true) + " Gems";
    // Reached when both amounts are positive or neither is, so a mixed grant of gems and gold gets
    // no description.
    return {};
}

void IAPManager::BuyShopOfferOKPopup(std::int64_t /*a_nShopOfferID*/, std::int64_t a_nCueCaseID, int a_nGemAmount,
                                     int a_nGoldAmount, bool /*m_useVFXPopup*/,
                                     const std::optional<ReceiptInfo>& /*receipt*/) {
    // Without a popup manager nothing is shown and the grant itself is unaffected. An empty
    // description does not stop the popup, which then opens with its title alone.
    if (const auto popups = PopupManager::GetInstance())
        popups->OpenPopup(PopupId::PurchaseStatePopup, {}, {}, "CONGRATULATIONS!",
                          GrantDescription(a_nCueCaseID, a_nGemAmount, a_nGoldAmount), true, "");
}

// The price is the receipt's decimal text, not the localized price text that ProductInfo returns
// from its method of the same name. The receipt's payload is left out of the event.
void IAPManager::LogEvent(const ReceiptInfo& receiptInfo) {
    tindral::AnalyticsService::logEvent({"purchase",
                                         {{"transaction_id", receiptInfo.GetTransacationId()},
                                          {"affiliation", receiptInfo.GetStore()},
                                          {"currency", receiptInfo.GetCurrency()},
                                          {"value", receiptInfo.GetPriceString()},
                                          {"price", receiptInfo.GetPriceString()}}});
}

} // namespace quorvel
