/*
 * Fills the offer dialog in two steps: present stores the content, then Show turns the stored
 * Bracket into the texts for the pack, the button and the former price. A peeked offer goes
 * through the same showPrices, so both sources keep the labels, the currency and the store id in
 * step. A finished purchase is reported to analytics and counted in OneTimeOfferModule before the
 * base class starts its trail and closes the dialog. Closing and giving up are reported to that
 * module too.
 */
#include "game/shop/dialogs/OneTimeOfferDialogView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/shop/offers/OneTimeOfferModule.h"

#include <fmt/format.h>

#include <charconv>

namespace quorvel {
namespace {

/// The currency sign as the store prints it: the price text up to its first digit.
std::string currencySign(const std::string& price) {
    // For "$4.99" this yields "$". A price that opens with its digits yields an empty sign, and a
    // text without digits comes back whole.
    const auto digit = std::ranges::find_if(price, [](char c) { return c >= '0' && c <= '9'; });
    return {price.begin(), digit};
}

/// The shortest text that reads back as the same 32-bit number.
std::string shortest(float value) {
    // 6.99F comes out as 6.99, where std::to_string would print 6.990000. to_chars writes no
    // terminating zero, so the string is built from the two pointers.
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::to_string(value);
}

} // namespace

REGISTER_COMPONENT(OneTimeOfferDialogView);

void OneTimeOfferDialogView::bind(Binder& scene) {
    OfferDialogBase::bind(scene);
    scene.optional("m_payloadPriceInfo", m_payloadPriceInfo);
    scene.optional("m_crossedOutButtonPriceInfo", m_crossedOutButtonPriceInfo);
    scene.optional("m_crossOutRed", m_crossOutRed);
    scene.optional("m_crossedOutPriceEnabled", m_crossedOutPriceEnabled);
}

// Must run before Show: the pack and button texts are not written here but wait for Show to read
// Bracket. Content without a bracket leaves the earlier one in place.
void OneTimeOfferDialogView::present(const OneTimeOfferContent& content) {
    OneTimeOfferCurrentShopId = content.OneTimeOfferCurrentShopId;
    SetCrossedOutButtonPrice(content.CrossedOutButtonPrice);
    SetPriceForValue(std::to_string(content.PriceForValue));
    if (content.Bracket)
        Bracket = *content.Bracket;
    OneTimeOfferBatchId = content.OneTimeOfferBatchId;
}

void OneTimeOfferDialogView::Show() {
    OfferDialogBase::Show();
    ProcessBracket();
}

void OneTimeOfferDialogView::SetPriceForValue(const std::string& value) {
    setText(m_valueInfo, value + "%\n" + QuorvelLocalization::Translate("GEN_VALUE", "VALUE"));
}

void OneTimeOfferDialogView::SetPricePayload(const std::string& text) {
    setText(m_payloadPriceInfo, text);
}

void OneTimeOfferDialogView::SetButtonPrice(const std::string& text) {
    setText(m_priceButtonInfo, text);
}

std::string OneTimeOfferDialogView::PayloadText() const {
    return m_payloadPriceInfo ? m_payloadPriceInfo->text() : std::string();
}

std::string OneTimeOfferDialogView::CrossedOutText() const {
    return m_crossedOutButtonPriceInfo ? m_crossedOutButtonPriceInfo->text() : std::string();
}

std::string OneTimeOfferDialogView::ButtonText() const {
    return m_priceButtonInfo ? m_priceButtonInfo->text() : std::string();
}

void OneTimeOfferDialogView::ProcessBracket() {
    showPrices(Bracket.GoldAmount, Bracket.GemAmount, Bracket.CurrencyId, Bracket.StoreId, Bracket.Cost);
}

// Shared by ProcessBracket and applyPeek. It rewrites the pack, button and former-price texts
// together with m_currencyId and m_storeId, so the purchase fields match what the player sees.
void OneTimeOfferDialogView::showPrices(std::int64_t gold, std::int64_t gems, int currency, const std::string& storeId,
                                        float cost) {
    std::string payload;
    if (gold > 0)
        payload = QuorvelTools::AddCommaSeparator(static_cast<double>(gold), true) + " <sprite name=smallCoin>";
    // Gems take precedence: with both amounts above zero this replaces the gold text. With
    // neither, the label is emptied.
    if (gems > 0)
        payload = QuorvelTools::AddCommaSeparator(static_cast<double>(gems), true) + " <sprite name=smallDiamondLight>";
    SetPricePayload(payload);

    m_currencyId = currency;
    // The switch can hide the former price but not force it: it shows only for real money with a
    // product that the store knows.
    bool crossedOut = m_crossedOutPriceEnabled;
    if (currency == static_cast<int>(CurrencyType::Real)) {
        m_storeId = storeId;
        // Without the store's product there is no price to show; a tap then fails as the store reports.
        const auto info = product(storeId);
        crossedOut = crossedOut && info.has_value();
        SetButtonPrice(info ? info->GetPriceString() : std::string());
        // The former price borrows the sign of the store's own price: "$2.99" and 6.99F give
        // "$6.99".
        setText(m_crossedOutButtonPriceInfo,
                info ? currencySign(info->GetPriceString()) + shortest(m_crossedOutPrice) : std::string());
    } else {
        // Drops an id left by a real-money offer, since an empty store id marks an offer paid in
        // gold or gems.
        m_storeId.clear();
        SetButtonPrice(QuorvelTools::AddCommaSeparator(cost, true));
        setText(m_crossedOutButtonPriceInfo, "");
        crossedOut = false;
    }
    if (m_crossedOutButtonPriceInfo)
        m_crossedOutButtonPriceInfo->object()->setActive(crossedOut);
    if (m_crossOutRed)
        m_crossOutRed->setActive(crossedOut);
    if (m_redTagInfo)
        m_redTagInfo->setActive(true);
}

// Replaces pack, currency and price with the peeked ones. The former price still comes from
// present, and Bracket is not touched.
void OneTimeOfferDialogView::applyPeek(const ShopOffer& offer) {
    showPrices(offer.m_nGoldAmount, offer.m_nGemAmount, offer.m_nCurrencyID, offer.m_cPlayStoreID,
               static_cast<float>(offer.m_nCost));
}

void OneTimeOfferDialogView::buyShopOfferOK(std::int64_t shopOfferID, std::int64_t cueCaseID, int gemAmount,
                                            int goldAmount, const std::optional<ReceiptInfo>& receipt) {
    m_didBuy = true;
    std::string message;
    std::int64_t amount = 0;
    std::string_view resourceType;
    // A message and a resource type are set for a single resource without a cue case, which a
    // negative cueCaseID marks. With case -1, 500 gold and 0 gems this branch runs; a mix of gold
    // and gems leaves the message empty.
    if (cueCaseID < 0 && goldAmount > 0 && gemAmount <= 0) {
        message = "You received " + QuorvelTools::AddCommaSeparator(goldAmount, true) + " Gold";
        resourceType = AnalyticsManager::RESOURCE_TYPE_GOLD;
        amount = goldAmount;
    } else if (cueCaseID < 0 && gemAmount > 0 && goldAmount <= 0) {
        message = "You received " + QuorvelTools::AddCommaSeparator(gemAmount, true) + " Gems";
        resourceType = AnalyticsManager::RESOURCE_TYPE_GEM;
        amount = gemAmount;
    }
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    // A receipt stands for a store purchase and outranks the granted resource. Without one, gold
    // alone goes to the gold event and the rest to the gem event, which also carries CostAmount.
    if (receipt) {
        m_inappCost = std::strtof(receipt->GetPriceString().c_str(), nullptr);
        analytics.ShopBuyStorePackage(m_inappCost, resourceType);
    } else if (goldAmount > 0 && gemAmount <= 0) {
        analytics.ShopBuyGoldPackage(static_cast<float>(amount), std::to_string(goldAmount));
    } else {
        analytics.ShopBuyGemPackage(static_cast<float>(amount), std::to_string(gemAmount), std::to_string(CostAmount));
    }
    OneTimeOfferModule::Instance().AcceptedOneTimeOffer(shopOfferID, OneTimeOfferBatchId);
    // Comes last because it leads to the dialog closing; the purchase is already counted by then.
    finishWithTrail(goldAmount, gemAmount, message);
}

// The module does nothing with this until its count of offers seen is above 2.
void OneTimeOfferDialogView::gaveUp() {
    OneTimeOfferModule::Instance().RemoveOneTimeOffer();
}

void OneTimeOfferDialogView::OnClose() {
    // A repeated call while the dialog is closing must not count the offer as seen twice.
    if (isClosing())
        return;
    OneTimeOfferModule::Instance().SeenFirstTimeOffer();
    OfferDialogBase::OnClose();
}

} // namespace quorvel
