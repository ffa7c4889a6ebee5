/*
 * Shows a promotion pack: a case with its cover, the gold and gems, a division banner and a price
 * button. present stores the content and writes the first texts, and Show then picks the case and
 * banner, starts the intro and writes the price from Bracket. A tap on the button starts the
 * purchase through the base class with the bracket's currency and store id. A finished purchase or
 * a refusal is reported to FTUERequirement, and a refusal to OneTimeOfferModule as well.
 */
#include "game/shop/dialogs/OneTimePromotionOfferDialogView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/content/LootBoxesCoverResource.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/shop/offers/OneTimeOfferModule.h"
#include "game/tutorial/FTUERequirement.h"

namespace quorvel {
namespace {

std::string amount(double value) {
    return QuorvelTools::AddCommaSeparator(value, true);
}

} // namespace

REGISTER_COMPONENT(OneTimePromotionOfferDialogView);

void OneTimePromotionOfferDialogView::bind(Binder& scene) {
    OfferDialogBase::bind(scene);
    scene.optional("m_bannerDivisionTitleInfo", m_bannerDivisionTitleInfo);
    scene.optional("m_pricePayloadInfo", m_pricePayloadInfo);
    scene.optional("m_animMain", m_animMain);
    scene.optional("m_goldGameObject", m_goldGameObject);
    scene.optional("m_gemGameObject", m_gemGameObject);
    scene.field("m_titleHeaders", m_titleHeaders);
    scene.field("m_backgroundLinings", m_backgroundLinings);
    scene.field("m_backList", m_backList);
    scene.field("m_frontList", m_frontList);
    scene.field("m_imageList", m_imageList);
    scene.handler("OnClickBuy", &OneTimePromotionOfferDialogView::OnClickBuy);
}

// Must run before Show, which reads Rarity, LootboxCoverSpriteId and Bracket. Both payload setters
// rebuild the label, so it is complete once the second has run: on a new dialog, 5000 gold and 20
// gems show first as gold alone, then as both.
void OneTimePromotionOfferDialogView::present(const PromotionOfferContent& content) {
    SetPriceForGoldPayload(static_cast<float>(content.GoldAmount));
    SetPriceForGemPayload(static_cast<float>(content.GemAmount));
    LootboxCoverSpriteId = content.LootboxCoverSpriteId;
    CueCaseId = content.CueCaseId;
    Rarity = content.Rarity;
    StoreId = content.StoreId;
    OneTimePromotionOfferCurrentShopId = content.OneTimePromotionOfferCurrentShopId;
    SetRedTag(content.RedTag);
    CostAmount = content.CostAmount;
    // A bare number for now; ProcessBracket replaces it during Show when the bracket's currency is
    // real money, chips or gems.
    SetButtonPrice(std::to_string(content.CostAmount));
    if (content.Bracket)
        Bracket = *content.Bracket;
}

void OneTimePromotionOfferDialogView::Show() {
    OfferDialogBase::Show();
    if (m_goldGameObject)
        m_goldGameObject->setActive(false);
    if (m_gemGameObject)
        m_gemGameObject->setActive(false);
    Set3DCase(Rarity, LootboxCoverSpriteId);
    // The banner follows the division that the league holds at this moment, not a value from the
    // content.
    SetTitleBanner(LeagueDataManager::Instance().GetDivisionId());
    if (m_animMain)
        m_animMain->setTrigger("intro");
    ProcessBracket();
}

void OneTimePromotionOfferDialogView::SetPriceForGoldPayload(float gold) {
    m_goldAmount = gold;
    updatePayload();
}

void OneTimePromotionOfferDialogView::SetPriceForGemPayload(float gems) {
    m_gemAmount = gems;
    updatePayload();
}

// Works from the two stored amounts, so the setters can be called in either order. With both at
// zero or below no branch runs and the label keeps its text.
void OneTimePromotionOfferDialogView::updatePayload() {
    if (m_goldAmount > 0 && m_gemAmount > 0)
        setText(m_pricePayloadInfo, amount(m_goldAmount) + "<sprite name=smallCoin>   " + amount(m_gemAmount) +
                                        "<sprite name=smallDiamondLight>");
    else if (m_goldAmount > 0)
        setText(m_pricePayloadInfo, amount(m_goldAmount) + "<sprite name=smallCoin>");
    else if (m_gemAmount > 0)
        setText(m_pricePayloadInfo, amount(m_gemAmount) + "<sprite name=smallDiamondLight>");
}

// A value of 300 shows the tag with the text 300%. Anything below 1 hides the tag and leaves the
// text as it was.
void OneTimePromotionOfferDialogView::SetRedTag(std::int64_t value) {
    if (m_redTagInfo)
        m_redTagInfo->setActive(value >= 1);
    if (value >= 1)
        SetPercentForRedTag(std::to_string(value));
}

void OneTimePromotionOfferDialogView::SetPercentForRedTag(const std::string& value) {
    setText(m_valueInfo, value + "%");
}

void OneTimePromotionOfferDialogView::SetButtonPrice(const std::string& text) {
    setText(m_priceButtonInfo, text);
}

std::string OneTimePromotionOfferDialogView::PayloadText() const {
    return m_pricePayloadInfo ? m_pricePayloadInfo->text() : std::string();
}

std::string OneTimePromotionOfferDialogView::ButtonText() const {
    return m_priceButtonInfo ? m_priceButtonInfo->text() : std::string();
}

std::string OneTimePromotionOfferDialogView::ValueText() const {
    return m_valueInfo ? m_valueInfo->text() : std::string();
}

// Shows one back and one front object and puts the cover's sprite on the matching image. The
// objects are switched first, so when no cover is found the chosen case is still on display, with
// the sprite it had before.
void OneTimePromotionOfferDialogView::Set3DCase(int category, int coverId) {
    // Past the last rarity the highest case stands in, below the first the lowest: clamped before the step down, so
    // that no int runs over.
    const int cases = std::max(static_cast<int>(m_backList.size()), 1);
    // With four back objects, category 6 gives index 3 and category 0 gives index 0. Because cases
    // is at least 1, the limits of clamp stay in order even for an empty list.
    const int index = std::clamp(category, 1, cases) - 1;
    for (std::size_t shown = 0; shown < m_backList.size(); ++shown)
        m_backList[shown]->setActive(static_cast<int>(shown) == index);
    for (std::size_t shown = 0; shown < m_frontList.size(); ++shown)
        m_frontList[shown]->setActive(static_cast<int>(shown) == index);
    // The lookup takes the category as given, not the clamped index, so a category past the last
    // case is still looked up under its own number.
    const auto* cover = LootBoxesCoverResource::Database::GetCoverByRarityAndId(category, coverId);
    if (!cover) {
        QuorvelLogger::LogError("Invalid LootImage ID: LootImageID:{}, Category:{}", coverId, category);
        return;
    }
    // The index was fitted to the back list; the image list may be shorter.
    if (index < static_cast<int>(m_imageList.size()))
        m_imageList[static_cast<std::size_t>(index)]->setSprite(cover->LootCoverImage);
}

void OneTimePromotionOfferDialogView::SetTitleBanner(int divisionId) {
    const int count = static_cast<int>(m_titleHeaders.size());
    // Divisions 1 to 5 map to places 0 to 4. From 6 on the last header but one serves: with seven
    // headers that is place 5. Below 1 the result is -1, which matches no place, so every header
    // goes dark.
    const int shown = divisionId >= 1 && divisionId <= 5 ? divisionId - 1 : divisionId >= 6 ? count - 2 : -1;
    for (int place = 0; place < count; ++place) {
        m_titleHeaders[static_cast<std::size_t>(place)]->setActive(place == shown);
        // Linings pair with headers by place, and there may be fewer of them.
        if (place < static_cast<int>(m_backgroundLinings.size()))
            m_backgroundLinings[static_cast<std::size_t>(place)]->setActive(place == shown);
    }
    setText(m_bannerDivisionTitleInfo, QuorvelTools::GetPromotionOfferHeaderPack(divisionId));
}

void OneTimePromotionOfferDialogView::ProcessBracket() {
    showButtonPrice(Bracket.CurrencyId, Bracket.StoreId, Bracket.Cost);
}

// Serves both the bracket and a peeked offer. A currency outside the three branches leaves the
// button text as it was.
void OneTimePromotionOfferDialogView::showButtonPrice(int currency, const std::string& storeId, float cost) {
    m_currencyId = currency;
    if (currency == static_cast<int>(CurrencyType::Real)) {
        m_storeId = storeId;
        // Without the store's product there is no price to show; a tap then fails as the store reports.
        const auto info = product(storeId);
        SetButtonPrice(info ? info->GetPriceString() : std::string());
    } else if (currency == static_cast<int>(CurrencyType::Chips)) {
        SetButtonPrice(amount(cost) + "<sprite name=smallCoin>");
    } else if (currency == static_cast<int>(CurrencyType::Gems)) {
        SetButtonPrice(amount(cost) + "<sprite name=smallDiamondLight>");
    }
}

// Only the currency and the button follow a peeked offer; the pack text, the case and Bracket stay
// as presented.
void OneTimePromotionOfferDialogView::applyPeek(const ShopOffer& offer) {
    showButtonPrice(offer.m_nCurrencyID, offer.m_cPlayStoreID, static_cast<float>(offer.m_nCost));
}

void OneTimePromotionOfferDialogView::OnClickBuy() {
    // An offer not paid in real money goes out with an empty store id, whatever Bracket.StoreId
    // holds.
    if (Bracket.CurrencyId != static_cast<int>(CurrencyType::Real))
        return buy("");
    m_storeId = Bracket.StoreId;
    // An unknown product just leaves the sign unset; the purchase goes ahead all the same. A price
    // of "$4.99" gives "$".
    if (const auto info = product(Bracket.StoreId)) {
        const std::string& price = info->GetPriceString();
        CurrencySymbol = {price.begin(), std::ranges::find_if(price, [](char c) { return c >= '0' && c <= '9'; })};
    }
    buy(m_storeId);
}

void OneTimePromotionOfferDialogView::buyShopOfferOK(std::int64_t shopOfferID, std::int64_t /*cueCaseID*/,
                                                     int gemAmount, int goldAmount,
                                                     const std::optional<ReceiptInfo>& /*receipt*/) {
    // Sent for every completed purchase, whichever currency paid for it, in spite of the name.
    FTUERequirement::GetInstance().SendAcceptPromotionOfferBuyWithGems(shopOfferID);
    m_didBuy = true;
    std::string message;
    // The test for both must come first, or the gold branch would take a mixed pack and leave out
    // its gems. A grant of neither leaves the message empty.
    if (goldAmount > 0 && gemAmount > 0)
        message = "You received  " + amount(goldAmount) + " Gold and " + amount(gemAmount) + " Gems";
    else if (goldAmount > 0)
        message = "You received  " + amount(goldAmount) + " Gold";
    else if (gemAmount > 0)
        message = "You received " + amount(gemAmount) + " Gem";
    finishWithTrail(goldAmount, gemAmount, message);
}

// The module may ignore its notice while few offers have been seen, but FTUERequirement is told
// each time, with the bracket's offer id.
void OneTimePromotionOfferDialogView::gaveUp() {
    OneTimeOfferModule::Instance().RemoveOneTimeOffer();
    QuorvelLogger::Log("Reject PromotionOffer! Bracket:ShopOfferId:{}", Bracket.ShopOfferId);
    FTUERequirement::GetInstance().ClosePromotionOfferWithoutPurchase(Bracket.ShopOfferId);
}

PopupId OneTimePromotionOfferDialogView::failurePopup() const {
    return m_useVFXPopup ? PopupId::PurchaseStatePopupWithVFX : PopupId::PurchaseStatePopup;
}

} // namespace quorvel
