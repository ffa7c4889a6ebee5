/*
 * Holds the purchase flow that offer dialogs share. A buy marks the attempt as running and passes
 * this dialog to the store as the receiver of the result. Both failure handlers and
 * finishWithTrail end the attempt by clearing that mark, and finishWithTrail also closes the
 * dialog. Leaving without a purchase goes through ShowNotice, which may ask for confirmation
 * first.
 */
#include "game/shop/dialogs/OfferDialogBase.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/shell/CoreManager.h"
#include "game/shop/GoldTopUpOffer.h"
#include "game/shop/offers/OneTimeOfferModule.h"
#include "game/shop/purchases/IAPMessages.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupManager.h"

#include <nlohmann/json.hpp>

namespace quorvel {

void OfferDialogBase::bind(Binder& scene) {
    BaseDialog::bind(scene);
    // These fields are optional because not every dialog scene has them; setText copes with a
    // label that is missing.
    scene.optional("m_priceButtonInfo", m_priceButtonInfo);
    scene.optional("m_valueInfo", m_valueInfo);
    scene.optional("m_redTagInfo", m_redTagInfo);
    scene.optional("m_useVFXPopup", m_useVFXPopup);
    scene.handler("ShowNotice", &OfferDialogBase::ShowNotice);
}

void OfferDialogBase::setText(const Ref<Text>& label, std::string_view text) {
    if (label)
        label->setText(text);
}

// Gives no product when there is no store service or the id is empty, so callers must handle an
// empty result.
std::optional<ProductInfo> OfferDialogBase::product(const std::string& storeId) {
    auto* store = CoreManager::Instance().IAPService.get();
    return store && !storeId.empty() ? store->GetProductInfo(storeId) : std::nullopt;
}

void OfferDialogBase::OnClickAccept() {
    buy(m_storeId);
}

void OfferDialogBase::buy(const std::string& storeId) {
    // The flag blocks a second purchase while one is under way. Each path that ends an attempt has
    // to clear it, or the button stays dead for the rest of the dialog's life.
    if (std::exchange(m_didClickedBuy, true))
        return;
    auto* store = CoreManager::Instance().IAPService.get();
    // A missing store is reported through the ordinary failure handler, which clears the flag just
    // set and shows the player a message.
    if (!store) {
        buyIAPFailed(offerId(),
                     IAPBuyShopOfferErrorUtility::GetIAPErrorDescription(StoreFailureReason::StoreNotConnected),
                     StoreFailureReason::StoreNotConnected);
        return;
    }
    store->BuyProduct(offerId(), this, storeId);
}

void OfferDialogBase::buyShopOfferFailed(std::int64_t /*shopOfferID*/, const std::string& reason,
                                         BuyShopOfferFailedReason errorCode) {
    // Cleared before any early return, so the player can try again even when no popup can be
    // shown.
    m_didClickedBuy = false;
    const auto popups = PopupManager::GetInstance();
    if (!popups)
        return;
    const std::string cont = QuorvelLocalization::Translate("GEN_CONTINUE", "CONTINUE");
    const bool shortOfFunds = errorCode == BuyShopOfferFailedReason::nBUY_SHOP_OFFER_FAILED_INSUFFICIENT_GEMS ||
                              errorCode == BuyShopOfferFailedReason::nBUY_SHOP_OFFER_FAILED_INSUFFICIENT_GOLD;
    if (!shortOfFunds) {
        popups->OpenPopup(failurePopup(), {}, {}, "", reason, true, cont);
        return;
    }
    // The error code only tells that funds are short; which currency's popup opens is decided by
    // currency(). Anything other than gems or chips ends here without a popup.
    const bool gems = currency() == static_cast<int>(CurrencyType::Gems);
    if (!gems && currency() != static_cast<int>(CurrencyType::Chips))
        return;
    // Accepting leaves the offer for the shop's section of that currency.
    const Action<> toShop = guarded(this, [this, gems] {
        OnClose();
        GotoShop(gems ? "gem" : "gold");
    });
    if (gems)
        popups->OpenPopup(PopupId::LowOnGemsPopup, toShop, {}, MessagesConfig::MSG_MOREGEMS_5(),
                          MessagesConfig::MSG_MOREGEMS_7(), true, cont);
    else
        popups->OpenPopup(PopupId::LowOnGoldPopup, toShop, {}, MessagesConfig::MSG_MORECOINS_5(),
                          QuorvelLocalization::Translate("BUY_SHOP_OFFER_FAILED_INSUFFICIENT_GOLD",
                                                         "Visit the Shop to get more Gold."),
                          true, cont);
}

void OfferDialogBase::buyIAPFailed(std::int64_t /*shopOfferID*/, const std::string& reason,
                                   StoreFailureReason errorCode) {
    // Cancelling in the store is the player's own choice and shows no message, but the flag must
    // be cleared before that return so that another attempt is possible.
    m_didClickedBuy = false;
    if (errorCode == StoreFailureReason::UserCancelled)
        return;
    if (const auto popups = PopupManager::GetInstance())
        popups->OpenPopup(PopupId::PurchaseStatePopup, {}, {}, "PURCHASE FAILED", reason, true,
                          QuorvelLocalization::Translate("GEN_OK", "OK"));
}

// The amounts and the message are kept in members before closing. A reward of 500 gold and 0 gems
// gives type "gold" and the gold event; 500 and 20 give "both" and the combined event. When
// neither is above zero, nothing is broadcast and the dialog just closes.
void OfferDialogBase::finishWithTrail(std::int64_t gold, std::int64_t gems, const std::string& message) {
    m_sendToAnimationGold = gold;
    m_sendToAnimationGem = gems;
    m_sendToAnimationMessage = message;
    m_sendToAnimationRoot = true;
    m_didClickedBuy = false;
    const char* type = gold > 0 && gems > 0 ? "both" : gold > 0 ? "gold" : gems > 0 ? "gem" : nullptr;
    if (type) {
        // The last branch can assume gems, because a reward with neither currency has left type
        // null and never gets here.
        const LocalEvents event = gold > 0 && gems > 0 ? LocalEvents::AnimationEventFlyGemAndGoldTowards
                                  : gold > 0           ? LocalEvents::AnimationEventFlyGoldTowards
                                                       : LocalEvents::AnimationEventFlyGemsTowards;
        nlohmann::ordered_json payload;
        payload["message"] = message;
        payload["type"] = type;
        broadcastAnimation(event, {.Payload = payload.dump()}, NavigationButtonId::Shop);
    }
    OnClose();
}

void OfferDialogBase::ShowNotice() {
    if (m_didBuy)
        return OnClose();
    const OneTimeOfferModule& engine = OneTimeOfferModule::Instance();
    // Unless the popup is set to appear every time, it is held back until the offer count reaches
    // its maximum. With a maximum of 3, a count of 1 closes at once and a count of 3 asks first.
    if (!engine.ShowPopupEverytime && engine.GetOfferCount() < engine.GetOfferMax())
        return OnClose();
    const auto popups = PopupManager::GetInstance();
    if (!popups)
        return OnClose();
    const auto popup = popups->GetPopup(PopupId::OneTimeOfferPopup);
    // Earlier subscriptions are dropped before the popup is opened with this dialog's actions.
    popup->UnsubscribeAll();
    popups->OpenPopup(
        PopupId::OneTimeOfferPopup,
        guarded(this,
                [this] {
                    // Accepting gives the offer up and then closes; the other action only writes a
                    // log line, so the offer stays open.
                    gaveUp();
                    OnClose();
                }),
        [] { QuorvelLogger::Log("The player keeps the offer open."); }, MessagesConfig::MSG_OTO_TITLE(),
        MessagesConfig::MSG_OTO_MESSAGE(), false, lastChanceLabel());
}

void OfferDialogBase::peekShopOfferOK(const ShopOffer& offer) {
    // Currency and cost are stored before applyPeek runs, so it can already rely on them.
    m_currencyId = offer.m_nCurrencyID;
    CostAmount = offer.m_nCost;
    applyPeek(offer);
}

// Only a notice is shown; the dialog itself stays open.
void OfferDialogBase::peekShopOfferFailed(std::int64_t /*shopOfferID*/) {
    if (const auto popups = PopupManager::GetInstance())
        popups->OpenPopup(PopupId::NoticePopup, {}, {}, "SOMETHING WENT WRONG!", "", true);
}

void OfferDialogBase::OpenNotifier(DialogId /*id*/, int /*index*/) {
    QuorvelLogger::Log("A popup has been Opened: {}", static_cast<int>(m_dialog_id));
}

void OfferDialogBase::CloseNotifier(DialogId /*id*/, int /*index*/) {
    QuorvelLogger::Log("A popup has been closed");
}

} // namespace quorvel
