/*
 * A click hands the offer id to the purchase service together with this object, which receives the
 * outcome through the three buy methods. Each outcome is logged, and a store failure that is not a
 * cancellation also opens a popup.
 */
#include "game/devtools/IAPTestButton.h"

#include "base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/shell/CoreManager.h"
#include "game/ui/popups/PopupManager.h"

#include <fmt/format.h>

namespace quorvel {

REGISTER_COMPONENT(IAPTestButton);

void IAPTestButton::bind(Binder& scene) {
    scene.field("iap_code", iap_code);
    scene.field("shop_offer_id", shop_offer_id);
    scene.field("iap_label", iap_label);
    scene.handler("OnClick", &IAPTestButton::OnClick);
}

void IAPTestButton::onStart() {
    // With an empty code the label keeps the text it already has.
    if (!iap_code.empty())
        iap_label->setPlainText(iap_code);
}

void IAPTestButton::OnClick() {
    IIAPService* service = CoreManager::Instance().IAPService.get();
    if (!service) {
        tindral::Log::error("No IAP Service Found!");
        return;
    }
    // No store product: the offer is paid in gold or gems, and no store payment takes place.
    service->BuyProduct(shop_offer_id, this, "");
}

void IAPTestButton::buyShopOfferOK(std::int64_t a_nShopOfferID, std::int64_t a_nCueCaseID, int a_nGemAmount,
                                   int a_nGoldAmount, const std::optional<ReceiptInfo>& a_nReceiptInfo) {
    // A purchase without a receipt logs an empty product id.
    tindral::Log::info(fmt::format("BuyShopSuccess: ShopOfferID:{}, CueCaseId:{}, GemAmount:{}, GoldAmount:{}, "
                                   "ProductId:{}",
                                   a_nShopOfferID, a_nCueCaseID, a_nGemAmount, a_nGoldAmount,
                                   a_nReceiptInfo ? a_nReceiptInfo->product : ""));
}

// An offer refused here ends in the log alone, with no popup and without its error code.
void IAPTestButton::buyShopOfferFailed(std::int64_t a_nShopOfferID, const std::string& a_cReason,
                                       BuyShopOfferFailedReason /*a_cErrorCode*/) {
    tindral::Log::info(fmt::format("BuyShopFailed: ShopOfferID:{}, Reason:{}", a_nShopOfferID, a_cReason));
}

void IAPTestButton::buyIAPFailed(std::int64_t a_nShopOfferID, const std::string& a_cReason,
                                 StoreFailureReason a_cErrorCode) {
    // The line starts just as in buyShopOfferFailed, so the log alone does not tell which of the
    // two ran.
    tindral::Log::info(fmt::format("BuyShopFailed: ShopOfferID:{}, Reason:{}", a_nShopOfferID, a_cReason));
    // Users who cancelled know it already, so they get no popup.
    if (a_cErrorCode == StoreFailureReason::UserCancelled)
        return;
    PopupManager::GetInstance()->OpenPopup(
        PopupId::PurchaseStatePopup, [] {}, [] {}, "PURCHASE FAILED", a_cReason, true,
        QuorvelLocalization::Translate("GEN_OK", "OK"));
}

} // namespace quorvel
