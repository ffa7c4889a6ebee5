/*
 * Draws a pack of gold or gems and carries its purchase through. SetData fills the labels, the
 * effect and the price from the record, so VFXIndex must be set before it. A tap raises
 * m_didClickedBuy and either goes straight to the store service or passes through a confirmation
 * popup. The service answers through the three callback methods, which lower the flag so that the
 * card takes taps again.
 */
#include "game/shop/cards/ShopCardViewSmall.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/content/ShopResourceProduct.h"
#include "game/model/player/CurrencyType.h"
#include "game/model/player/Wallet.h"
#include "game/model/records/vOShopCardDataV2.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/shop/cards/ShopCardPurchase.h"
#include "game/ui/popups/PopupManager.h"

namespace quorvel {

REGISTER_COMPONENT(ShopCardViewSmall);

namespace {

// The PayloadType values that this card knows. They say what the pack contains, while Currency
// says what it is paid with.
constexpr int goldPack = 1;
constexpr int gemPack = 2;

// The result contains a sprite tag, so it has to go to setText and not to setPlainText, which the
// card uses for the store's price.
std::string amountWith(double amount, std::string_view sprite) {
    return QuorvelTools::AddCommaSeparator(amount, true) + " <sprite name=" + std::string(sprite) + ">";
}

} // namespace

void ShopCardViewSmall::bind(Binder& scene) {
    scene.field("m_disabledButton", m_disabledButton);
    scene.field("m_enabledButton", m_enabledButton);
    scene.field("m_iconContainer", m_iconContainer);
    scene.field("m_titleInfo", m_titleInfo);
    scene.field("m_titlePayloadInfo", m_titlePayloadInfo);
    scene.field("m_priceInfoEnabled", m_priceInfoEnabled);
    scene.field("m_priceInfoDisabled", m_priceInfoDisabled);
    scene.field("shopIcon", shopIcon);
    scene.field("goldVFXContainer", goldVFXContainer);
    scene.field("gemVFXContainer", gemVFXContainer);
    scene.field("goldVFXDetailList", goldVFXDetailList);
    scene.field("gemVFXDetailList", gemVFXDetailList);
    scene.handler("OnClickBuy", &ShopCardViewSmall::OnClickBuy);
}

// A null record is stored, but what was drawn before stays on the card. Taps are then ignored,
// since OnClickBuy tests the record first.
void ShopCardViewSmall::SetData(std::shared_ptr<vOShopCardDataV2> data) {
    m_data = std::move(data);
    if (!m_data)
        return;
    applicationModel();
    SetLabels();
    SetPrices();
    m_data->TraceProperties();
}

// Requires m_data, which SetData has checked. A PayloadType other than gold or gems leaves the
// amount label and the effects as they were.
void ShopCardViewSmall::SetLabels() {
    const vOShopCardDataV2& data = *m_data;
    QuorvelLogger::Log("SetLabels:m_titleInfo:{} Name:{}, Gems:{}, Gold:{}", m_titleInfo ? m_titleInfo->text() : "",
                       data.Name, data.Gems, data.Gold);
    if (m_titleInfo)
        m_titleInfo->setText("");
    if (!m_titlePayloadInfo)
        return;
    QuorvelLogger::Log("SetLabels:TypeCountDisplay:{} OfferCount:{} BundleId:{}, PayloadType:{}", data.TypeCountDisplay,
                       data.OfferCount, data.Id, data.PayloadType);
    if (data.PayloadType == goldPack) {
        m_titlePayloadInfo->setText(amountWith(static_cast<double>(data.OfferCount), "smallCoin"));
        TurnOnVFX(true);
    } else if (data.PayloadType == gemPack) {
        m_titlePayloadInfo->setText(amountWith(static_cast<double>(data.OfferCount), "smallDiamondLight"));
        TurnOnVFX(false);
    }
}

// Only the chosen kind's detail list is updated; the other kind is hidden through its container.
// With three details, VFXIndex 1 lights the second alone, while VFXIndex 3 matches none and leaves
// just the container on.
void ShopCardViewSmall::TurnOnVFX(bool isGold) {
    if (isGold && VFXIndex == 0)
        QuorvelLogger::Log("Race VFX Gold 2");
    if (goldVFXContainer)
        goldVFXContainer->setActive(isGold);
    if (gemVFXContainer)
        gemVFXContainer->setActive(!isGold);
    const auto& details = isGold ? goldVFXDetailList : gemVFXDetailList;
    for (int i = 0; i < static_cast<int>(details.size()); ++i)
        details[i]->setActive(i == VFXIndex);
}

// A pack paid with real money shows the store's own price text.
void ShopCardViewSmall::SetPrices() {
    // Both labels get the same text because the enabled and the disabled button each have their
    // own. Real money returns early, as its price is ready-made text without a sprite. An unknown
    // currency leaves the labels untouched.
    const vOShopCardDataV2& data = *m_data;
    std::string price;
    switch (static_cast<CurrencyType>(data.Currency)) {
    case CurrencyType::Chips:
        price = amountWith(data.Cost, "smallCoin");
        break;
    case CurrencyType::Gems:
        price = amountWith(data.Cost, "smallDiamondLight");
        // Kept for confirmAndBuy, which compares it with the player's gem balance.
        GemCost = data.Cost;
        break;
    case CurrencyType::Real:
        for (const auto& label : {m_priceInfoEnabled, m_priceInfoDisabled}) {
            if (label)
                label->setPlainText(data.CostString);
        }
        return;
    default:
        return;
    }
    for (const auto& label : {m_priceInfoEnabled, m_priceInfoDisabled}) {
        if (label)
            label->setText(price);
    }
}

// A bundle without a product keeps the icon that is already set, and the container is shown in
// either case.
void ShopCardViewSmall::SetImageByBundleId(int bundleId) {
    QuorvelLogger::Log("Shop bundle ID: {}", bundleId);
    if (const auto* product = ShopResourceProduct::Database::GetShopResourceProductByBundleId(bundleId)) {
        QuorvelLogger::Log("Shop product is null: {}", false);
        if (shopIcon)
            shopIcon->setSprite(product->ImageSprite);
    }
    if (m_iconContainer)
        m_iconContainer->setActive(true);
}

void ShopCardViewSmall::ShowActiveButton() {
    if (m_enabledButton)
        m_enabledButton->setActive(true);
    if (m_disabledButton)
        m_disabledButton->setActive(false);
}

void ShopCardViewSmall::ShowDisabledButton() {
    if (m_enabledButton)
        m_enabledButton->setActive(false);
    if (m_disabledButton)
        m_disabledButton->setActive(true);
}

// Hides the children but leaves the card's own object active.
void ShopCardViewSmall::SetAsSpacer() {
    for (const auto& child : object()->children())
        child->setActive(false);
}

// The flag lets one purchase run at a time: a second tap is dropped until a callback, a cancel or
// a missing service lowers it. The currency that the pack is paid with decides the path, so a gem
// pack sold for real money skips the popup and a gold pack sold for gems goes through it.
void ShopCardViewSmall::OnClickBuy() {
    if (!m_data || m_didClickedBuy)
        return;
    IIAPService* service = shopPurchase::service();
    // Raised before the service is called. If the service answered during the call, raising the
    // flag afterwards would undo the callback's reset and lock the card.
    m_didClickedBuy = true;
    const vOShopCardDataV2& data = *m_data;
    if (data.Currency == static_cast<int>(CurrencyType::Real)) {
        AnalyticsManager::Instance().ShopClickGemPackage(data.Price, std::to_string(data.OfferCount),
                                                         std::to_string(data.Currency));
        QuorvelLogger::Log("OnClickBuy: shopOfferID:{}, productId:{}", data.ShopOfferId, data.StoreId);
        if (service)
            service->BuyProduct(data.ShopOfferId, this, data.StoreId);
        else
            m_didClickedBuy = false;
        return;
    }
    AnalyticsManager::Instance().ShopClickGoldPackage(data.Price, std::to_string(data.OfferCount));
    confirmAndBuy();
}

// Runs with m_didClickedBuy already raised, so each way out that starts no purchase has to lower
// it: no popup manager, a cancel, or no service or record at the time of the accept.
void ShopCardViewSmall::confirmAndBuy() {
    const auto popups = PopupManager::GetInstance();
    if (!popups) {
        m_didClickedBuy = false;
        return;
    }
    // The popup's button repeats the price as the card shows it, so the text is read back from the
    // label instead of being built again.
    std::string label = m_priceInfoEnabled ? m_priceInfoEnabled->text() : "";
    // Only a warning: the server refuses what the player cannot pay.
    if (static_cast<double>(GemCost) > static_cast<double>(Wallet::getWallet().getBalance(CurrencyType::Gems)))
        label = "<color=#ff0000>" + label + "</color>";
    // The service and the record are looked up again here because the popup may stay open for a
    // while before the player accepts. The product id is empty, since a pack paid in gold or gems
    // has no store product to name.
    const auto buy = guarded(this, [this] {
        if (IIAPService* service = shopPurchase::service(); service && m_data)
            service->BuyProduct(m_data->ShopOfferId, this, "");
        else
            m_didClickedBuy = false;
    });
    const auto cancel = guarded(this, [this] { m_didClickedBuy = false; });
    popups->OpenPopup(PopupId::PurchaseConfirmationGoldPopup, buy, cancel, MessagesConfig::MSG_MORECOINS_6(),
                      m_titlePayloadInfo ? m_titlePayloadInfo->text() : "", true, label);
}

// The trail is sent for every success, but the analytics event only for one without a receipt and
// while the card still has its record. The flag is lowered before that early return, so the card
// is usable again in both cases.
void ShopCardViewSmall::buyShopOfferOK(std::int64_t a_nShopOfferID, std::int64_t a_nCueCaseID, int a_nGemAmount,
                                       int a_nGoldAmount, const std::optional<ReceiptInfo>& a_nReceiptInfo) {
    QuorvelLogger::Log("BuyShopSuccess: ShopOfferID:{}, CueCaseId:{}, GemAmount:{}, GoldAmount:{}", a_nShopOfferID,
                       a_nCueCaseID, a_nGemAmount, a_nGoldAmount);
    const shopPurchase::Grant grant = shopPurchase::packGrant(a_nCueCaseID, a_nGemAmount, a_nGoldAmount);
    shopPurchase::sendTrail(grant);
    m_didClickedBuy = false;
    if (a_nReceiptInfo || !m_data)
        return;
    // The event follows what was granted, not what was paid. A grant of 500 gold is recorded as a
    // gold package with 500 as its amount, even if it was paid in gems.
    if (grant.isGold)
        AnalyticsManager::Instance().ShopBuyGoldPackage(static_cast<float>(grant.amount),
                                                        std::to_string(m_data->OfferCount));
    else
        AnalyticsManager::Instance().ShopBuyGemPackage(
            static_cast<float>(grant.amount), std::to_string(m_data->OfferCount), std::to_string(m_data->Currency));
}

// Handles a refused offer. Both shortage codes lead to the same call, because openLowFunds picks
// its popup from the card's currency. For any other code the player reads the reason text as it
// was received.
void ShopCardViewSmall::buyShopOfferFailed(std::int64_t a_nShopOfferID, const std::string& a_cReason,
                                           BuyShopOfferFailedReason a_cErrorCode) {
    m_didClickedBuy = false;
    QuorvelLogger::Log("BuyShopFailed: ShopOfferID:{}, Reason:{}, Reason:{}", a_nShopOfferID, a_cReason,
                       static_cast<int>(a_cErrorCode));
    using enum BuyShopOfferFailedReason;
    if (a_cErrorCode == nBUY_SHOP_OFFER_FAILED_INSUFFICIENT_GEMS ||
        a_cErrorCode == nBUY_SHOP_OFFER_FAILED_INSUFFICIENT_GOLD) {
        shopPurchase::openLowFunds(m_data ? m_data->Currency : 0, MessagesConfig::MSG_MOREGEMS_4,
                                   MessagesConfig::MSG_MORECOINS_3);
        return;
    }
    if (const auto popups = PopupManager::GetInstance())
        popups->OpenPopup(PopupId::PurchaseStatePopup, {}, {}, "", a_cReason, true, shopPurchase::continueLabel());
}

// Handles a failure on the store's side. A player who cancelled already knows the outcome, so the
// flag is lowered and no popup opens.
void ShopCardViewSmall::buyIAPFailed(std::int64_t a_nShopOfferID, const std::string& a_cReason,
                                     StoreFailureReason a_cErrorCode) {
    m_didClickedBuy = false;
    QuorvelLogger::Log("BuyShopFailed: ShopOfferID:{}, Reason:{}", a_nShopOfferID, a_cReason);
    if (a_cErrorCode == StoreFailureReason::UserCancelled)
        return;
    if (const auto popups = PopupManager::GetInstance())
        popups->OpenPopup(PopupId::PurchaseStatePopup, {}, {}, "PURCHASE FAILED", a_cReason, true,
                          shopPurchase::okLabel());
}

} // namespace quorvel
