/*
 * Draws a cue case, free or paid, and takes a paid one from the tap to the purchase. The host sets
 * FromReel, ReelColumn and the division first, then calls SetData and SetDetails; SetData alone
 * fills in only the name. A tap on a paid card peeks at the case, the answer opens the details
 * dialog, and its buy button leads to the store service, which reports back to this card.
 * m_didClickedBuy blocks further taps during an attempt, while m_peekAttempt and m_detailsOpen
 * tell late answers and timeouts from current ones.
 */
#include "game/shop/cards/ShopCardViewV2.h"

#include "base/Strings.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/cases/CueRewardMonitor.h"
#include "game/cases/dialogs/PurchaseDetailsDialogView.h"
#include "game/model/ApplicationModel.h"
#include "game/model/content/LootBoxesCoverResource.h"
#include "game/model/player/CurrencyType.h"
#include "game/model/records/vOCueCasePayload.h"
#include "game/model/records/vOShopCardDataV2.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/shell/DataManager.h"
#include "game/shop/cards/ShopCardPurchase.h"
#include "game/tutorial/FTUERequirement.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/popups/PopupManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace quorvel {

REGISTER_COMPONENT(ShopCardViewV2);

namespace {

// The peek of a case that never answers frees the card again after this.
constexpr double peekPatienceMs = 8000;

// Both ends belong to the range: 16 and 22 are mystery covers, 15 and 23 are not.
bool isMysteryCover(int coverId) {
    return coverId >= 16 && coverId <= 22;
}

std::string freeText() {
    return QuorvelLocalization::Translate("GEN_FREE", "FREE");
}

std::string mysteryText() {
    return QuorvelLocalization::Translate("SHOP_MYSTERY_CASE", "MYSTERY CASE", false, true);
}

// The key is built from the rarity: "rare" looks up RARE_CASE and falls back to "RARE CASE". The
// result is put in upper case again because a translation may come in any case.
std::string caseKindText(std::string_view rarity) {
    const std::string name = strings::upper(rarity);
    return strings::upper(QuorvelLocalization::Translate(name + "_CASE", name + " CASE"));
}

} // namespace

void ShopCardViewV2::bind(Binder& scene) {
    scene.field("m_disabledButton", m_disabledButton);
    scene.field("m_enabledButton", m_enabledButton);
    scene.field("m_glowEnabled", m_glowEnabled);
    scene.field("m_cardNameInfo", m_cardNameInfo);
    scene.field("m_priceInfo", m_priceInfo);
    scene.field("m_cardDetailInfo", m_cardDetailInfo);
    scene.field("m_timeInfo", m_timeInfo);
    scene.field("m_freeCase", m_freeCase);
    scene.field("m_allCase", m_allCase);
    scene.field("m_breadCrumbs", m_breadCrumbs);
    scene.field("m_cueCaseList", m_cueCaseList);
    scene.field("m_cueCoverList", m_cueCoverList);
    scene.field("m_cueGlowList", m_cueGlowList);
    scene.field("m_topUIClockset", m_topUIClockset);
    scene.field("m_clockAnimator", m_clockAnimator);
    scene.field("m_useVFXPopup", m_useVFXPopup);
    scene.handler("OnClick", &ShopCardViewV2::OnClick);
}

// The exchange marks the card as initialized and returns the old value in one step, so the body
// runs once per card however often SetData or SetUpFreeData calls it.
void ShopCardViewV2::fetchModel() {
    if (std::exchange(m_didInitialized, true))
        return;
    applicationModel();
}

// Stores the record and shows its name. The art, the titles and the price wait for SetDetails. A
// null record leaves the previous drawing in place.
void ShopCardViewV2::SetData(std::shared_ptr<vOShopCardDataV2> data) {
    m_data = std::move(data);
    if (!m_data)
        return;
    QuorvelLogger::Log("CardData: Shop: Name: {}", m_data->Name);
    fetchModel();
    if (m_cardNameInfo)
        SetCardName(m_data->Name);
}

// Does nothing without a record. A free card returns early, before the cover lookup and the price,
// because it uses neither.
void ShopCardViewV2::SetDetails() {
    if (!m_data)
        return;
    if (m_data->IsFree) {
        // The host's clock fills in the rest: the name, the price and the clock. The free case shows from the start.
        showCaseArt(false);
        if (!m_cardNameInfo)
            return;
        // Written to the label directly, because SetCardName would put the division's name on a
        // free card.
        m_cardNameInfo->setPlainText(freeText());
        UpdateSecondRowLabel(mysteryText());
        return;
    }

    // An unknown cover id skips the rarity, the art and the titles, but the timer, the badge and
    // the price are still set.
    if (const LootBoxesCoverResource* cover = LootBoxesCoverResource::Database::GetCoverById(m_data->Cover)) {
        // The rarity is also written into the record, which is shared, so other holders of it see
        // the value taken from the cover.
        Rarity = m_data->Rarity = static_cast<int>(cover->CueCategory);
        QuorvelLogger::Log(
            "Reel: ReelColumn:{}, CueCaseId:{}, ShopCard OfferID:{}, Rarity:{}, Category:{}, Name:{}, CoverId:{}",
            ReelColumn, m_data->CuecaseId, m_data->ShopOfferId, Rarity, nameOf(cover->CueCategory), m_data->Name,
            cover->CoverId);
        ActivateCase(cover->CueCategory, cover->LootCoverImage);
        if (m_cardNameInfo)
            setTitles(*cover);
    }

    // Clears the clock unless the offer has a timestamp and a positive duration. With an end time
    // and a duration of 3600 the label is left for whoever runs the countdown; with the same end
    // time and a duration of 0 it is blanked.
    const bool hasTimes = m_data->StartTimestamp != 0 || m_data->EndTimestamp != 0;
    const std::int64_t duration = m_data->ShopOffer ? m_data->ShopOffer->m_nDuration : 0;
    if ((hasTimes && duration <= 0) || (!hasTimes && m_timeInfo))
        SetTimerText("", false);
    EnableBreadcrumbs(false);
    setPrice();
}

// Writes the titles into the shared record as well as the labels, so the details dialog receives
// them with the record. Off the reel, the second row takes its kind from the cover's category; on
// the reel, it takes it from the record's RarityDescription. A mystery case on the reel shows its
// rarity as the title in place of its name.
void ShopCardViewV2::setTitles(const LootBoxesCoverResource& cover) {
    vOShopCardDataV2& data = *m_data;
    const bool mystery = isMysteryCover(cover.CoverId);
    const std::string rarity = strings::upper(nameOf(cover.CueCategory));
    const std::string description = strings::upper(data.RarityDescription);
    if (!FromReel) {
        data.Title = strings::upper(data.Name);
        data.SubTypeTitle = mystery ? mysteryText() : caseKindText(rarity);
    } else if (!mystery) {
        data.Title = strings::upper(data.Name);
        data.SubTypeTitle = caseKindText(description);
    } else {
        const std::string key = QuorvelTools::CapitalizeFirst(data.RarityDescription);
        data.Title = strings::upper(QuorvelLocalization::Translate(key, data.RarityDescription));
        data.SubTypeTitle = strings::upper(mysteryText());
    }
    QuorvelLogger::Log("From reel:{}, Card Name:{}, RarityDescription:{}, Title:{}, SubTitle:{}", FromReel, data.Name,
                       data.RarityDescription, data.Title, data.SubTypeTitle);
    SetCardName(data.Title);
    UpdateSecondRowLabel(data.SubTypeTitle);
    const std::string caseWord = strings::upper(QuorvelLocalization::Translate("GEN_CASE", "CASE", false, true));
    // For a reel card named "Night Owl" with the description "rare" and an untranslated case word,
    // this gives "NIGHT OWL" and "RARE CASE" on two lines. Off the reel the second line repeats
    // the subtitle.
    data.WholeTitle = FromReel ? data.Title + "\n" + description + " " + caseWord
                               : strings::upper(data.Name) + "\n" + strings::upper(data.SubTypeTitle);
}

// A price paid with real money is the store's own text when there is one; without store data there is no price.
void ShopCardViewV2::setPrice() {
    // Gold and gem prices carry a sprite tag and go through setText. For real money the order is
    // the store's text, then the bare figure if Cost is above 0, then a blank. An unknown currency
    // also blanks the label, so a reused card does not keep an old price.
    if (!m_priceInfo)
        return;
    const vOShopCardDataV2& data = *m_data;
    const std::string figure = QuorvelTools::AddCommaSeparator(data.Cost, true);
    switch (static_cast<CurrencyType>(data.Currency)) {
    case CurrencyType::Chips:
        m_priceInfo->setText(figure + " <sprite name=smallCoin>");
        break;
    case CurrencyType::Gems:
        m_priceInfo->setText(figure + " <sprite name=smallDiamondLight>");
        break;
    case CurrencyType::Real:
        if (!data.CostString.empty())
            m_priceInfo->setPlainText(data.CostString);
        else
            m_priceInfo->setPlainText(data.Cost > 0 ? figure : "");
        break;
    default:
        m_priceInfo->setText("");
    }
}

// An empty value hides the clock along with the text. IsEnableGreen selects the "clock_ending"
// animation.
void ShopCardViewV2::SetTimerText(const std::string& value, bool IsEnableGreen) {
    if (!m_timeInfo)
        return;
    m_timeInfo->setPlainText(value);
    if (!m_topUIClockset)
        return;
    m_topUIClockset->setActive(!value.empty());
    // Checked after setActive, because the clock can be switched on itself and still be inactive
    // under a hidden parent; the animation is then not started.
    if (!value.empty() && m_topUIClockset->isActiveInHierarchy() && m_clockAnimator)
        m_clockAnimator->play(IsEnableGreen ? "clock_ending" : "clock_Idle");
}

void ShopCardViewV2::ShowActiveButton() {
    if (m_enabledButton)
        m_enabledButton->setActive(true);
    if (m_disabledButton)
        m_disabledButton->setActive(false);
}

void ShopCardViewV2::ShowDisabledButton() {
    if (m_enabledButton)
        m_enabledButton->setActive(false);
    if (m_disabledButton)
        m_disabledButton->setActive(true);
}

// The flag is stored for every card, but only a free one changes its look. Passing false hides the
// badge and leaves the art and the labels alone.
void ShopCardViewV2::SetIsAvailable(bool available) {
    m_isAvailable = available;
    if (!m_data || !m_data->IsFree)
        return;
    if (available)
        SetUpFreeData();
    EnableBreadcrumbs(available);
}

// A free card ignores the value and shows the name of the player's division, so PlayerDivisionId
// must be set before this is called.
void ShopCardViewV2::SetCardName(const std::string& value) {
    if (!m_cardNameInfo)
        return;
    if (m_data && m_data->IsFree)
        m_cardNameInfo->setPlainText(strings::upper(QuorvelTools::GetTranslatedDivisionNameById(PlayerDivisionId)));
    else
        m_cardNameInfo->setPlainText(value);
}

void ShopCardViewV2::UpdateSecondRowLabel(const std::string& value) {
    if (m_cardDetailInfo)
        m_cardDetailInfo->setPlainText(value);
}

// The paid and the free art exclude each other, so both are switched in one place.
void ShopCardViewV2::showCaseArt(bool paid) {
    if (m_allCase)
        m_allCase->setActive(paid);
    if (m_freeCase)
        m_freeCase->setActive(!paid);
}

// Categories count from 1 and the lists from 0: category 3 lights entry 2 and turns the rest off.
// A category outside the list turns every entry off. The glow and cover lists may be shorter than
// the case list, hence their own bounds checks, and an empty sprite keeps the cover that is
// already there.
void ShopCardViewV2::ActivateCase(CueCategory category, const Sprite& sprite) {
    QuorvelLogger::Log("ActivateCase:CueCategory:{} OfferID:{}", static_cast<int>(category),
                       m_data ? m_data->ShopOfferId : 0);
    showCaseArt(true);
    const int shown = static_cast<int>(category) - 1;
    for (int k = 0; k < static_cast<int>(m_cueCaseList.size()); ++k) {
        const bool on = k == shown;
        m_cueCaseList[k]->setActive(on);
        if (k < static_cast<int>(m_cueGlowList.size()))
            m_cueGlowList[k]->setActive(on && m_glowEnabled);
        if (on && k < static_cast<int>(m_cueCoverList.size()) && sprite)
            m_cueCoverList[k]->setSprite(sprite);
    }
}

// The id is used as the category, so id 1 means the first entry. The range test is repeated here
// because this method indexes the list directly, while ActivateCase only compares positions.
void ShopCardViewV2::ShowLootCaseAndCover(int id, const Sprite& lootCase, const Sprite& lootCover) {
    ActivateCase(static_cast<CueCategory>(id), lootCover);
    const int shown = id - 1;
    if (shown >= 0 && shown < static_cast<int>(m_cueCaseList.size()) && lootCase)
        m_cueCaseList[shown]->set("shell", lootCase.name());
}

// On a free card the text passed to SetCardName is replaced by the division's name, so "FREE"
// appears in the price label only.
void ShopCardViewV2::SetUpFreeData() {
    fetchModel();
    SetCardName(freeText());
    showCaseArt(false);
    if (m_priceInfo)
        m_priceInfo->setPlainText(freeText());
}

void ShopCardViewV2::EnableBreadcrumbs(bool enable) {
    if (m_breadCrumbs)
        m_breadCrumbs->setActive(enable);
}

// The card's own object stays active; only its children are hidden.
void ShopCardViewV2::SetAsSpacer() {
    for (const auto& child : object()->children())
        child->setActive(false);
}

void ShopCardViewV2::RefreshCard() {
    Refresh(Ref<ShopCardViewV2>(this));
}

// A free case is claimed at once and never raises m_didClickedBuy. For a paid one the exchange
// tests and raises the flag together, so a second tap during an attempt ends here.
void ShopCardViewV2::OnClick() {
    if (!m_data)
        return;
    if (m_data->IsFree) {
        OnClickFree();
        return;
    }
    QuorvelLogger::Log("Not free");
    if (std::exchange(m_didClickedBuy, true))
        return;
    StartPeek();
}

// Requires m_data, which OnClick has checked. The badge goes off immediately, without waiting for
// the claim's callback to refresh the card.
void ShopCardViewV2::OnClickFree() {
    QuorvelLogger::Log("FreeLootcase Id:{}", m_data->FreeLootcaseId);
    if (const auto monitor = CueRewardMonitor::GetInstance())
        monitor->ClaimFreeLootCaseFromShop(m_data->FreeLootcaseId, guarded(this, &ShopCardViewV2::RefreshCard));
    DataManager::ClearSeenShopCase(m_data->FreeId);
    EnableBreadcrumbs(false);
    FTUERequirement::GetInstance().FirstTimeOpenFreeCase();
    AnalyticsManager::Instance().FirebaseShopClickFreeCase(m_data->FreeLootcaseId);
}

// The card registers as a listener before the peek starts, so that a refusal can reach
// peekCueCaseContentFailed however early it comes.
void ShopCardViewV2::StartPeek() {
    const auto monitor = CueRewardMonitor::GetInstance();
    if (!m_data || !monitor) {
        endAttempt();
        return;
    }
    // The monitor answers a peek only when it succeeds, and forgets it when a newer one comes: a refused peek, or one
    // that waits too long, lets the card take taps again.
    CueCaseManager::getCueCaseManager().addListener(this);
    // The number ties the answer and the timeout to this tap. If tap 1 is refused, the counter
    // moves to 2, and both callbacks that hold 1 then do nothing, even if a new tap has made it 3.
    const int attempt = ++m_peekAttempt;
    monitor->StartPeek(m_data->CuecaseId, guarded(this, [this, attempt](const vOCueCasePayload& payload) {
                           if (attempt == m_peekAttempt)
                               openDetails(payload);
                       }));
    // The timeout does nothing once the details are open, because from then on the dialog's
    // callbacks and the purchase result end the attempt.
    after(this, peekPatienceMs, guarded(this, [this, attempt] {
              if (attempt == m_peekAttempt && !m_detailsOpen)
                  endAttempt();
          }));
}

// The refusal counts only if it names this card's case and the card is still waiting for its peek.
// Raising the counter first makes the pending answer and timeout stale.
void ShopCardViewV2::peekCueCaseContentFailed(std::int64_t cueCaseID) {
    if (m_data && cueCaseID == m_data->CuecaseId && m_didClickedBuy && !m_detailsOpen) {
        ++m_peekAttempt;
        endAttempt();
    }
}

// Fills the dialog completely before opening it, so that it never appears with an earlier case's
// data. If the dialog cannot be had, the attempt ends here.
void ShopCardViewV2::openDetails(const vOCueCasePayload& payload) {
    const auto manager = DialogManager::GetInstance();
    const auto dialog =
        manager ? manager->GetDialog<PurchaseDetailsDialogView>(DialogId::PurchaseDetailsDialog, false) : nullptr;
    if (!dialog) {
        endAttempt();
        return;
    }
    // The payload is a reference that belongs to the peek's callback, so the dialog gets a shared
    // copy that can outlive the call.
    const auto peek = std::make_shared<vOCueCasePayload>(payload);
    dialog->SetShopData(m_data);
    dialog->AnimationList = payload.AnimationList;
    dialog->LootboxRarity = static_cast<CueCategory>(payload.CueCaseRarity);
    dialog->LootboxId = static_cast<int>(payload.CueCaseId);
    dialog->LootboxCoverId = payload.CueCaseCover;
    dialog->PeekData = peek;
    dialog->ExpiryTimestamp = m_data->EndTimestamp;
    dialog->CountUsingDurationFromReels = FromReel;
    dialog->m_durationStart = m_durationStart;
    QuorvelLogger::Log("PurchaseDetails: FromReel:{}, LootcaseId:{}, Rarity:{}", FromReel, payload.CueCaseId,
                       payload.CueCaseRarity);
    QuorvelLogger::Log("DurationStart: ShopCardView: ShopOfferId:{}, durationStart:{}", m_data->ShopOfferId,
                       m_durationStart);

    // Buying does not end the attempt: the card stays blocked until one of the purchase callbacks
    // or the closing of the dialog ends it.
    dialog->OnBuyCallback(guarded(this, [this] {
        QuorvelLogger::Log("Callback Buy!");
        ProceedToBuy();
    }));
    dialog->OnGoToGameCallback(guarded(this, [this] {
        QuorvelLogger::Log("Callback Cancel!");
        endAttempt();
    }));
    // The open mark is lowered first, so the card counts as closed by the time the attempt ends.
    dialog->OnOwnCloseCallback(guarded(this, [this] {
        QuorvelLogger::Log("Callback Close purchase details!");
        m_detailsOpen = false;
        endAttempt();
    }));
    // Raised before the dialog opens, so a close callback that came during the opening would still
    // have the last word.
    m_detailsOpen = true;
    manager->OpenDialogAsMainModal(DialogId::PurchaseDetailsDialog);
    AnalyticsManager::Instance().ShopClickLootBox(m_data->Price, std::to_string(payload.CueCaseId), "");
}

// The card passes itself as the callback, so the outcome arrives in buyShopOfferOK,
// buyShopOfferFailed or buyIAPFailed. Only a price in real money sends a store product id; gold
// and gems send an empty one.
void ShopCardViewV2::ProceedToBuy() {
    IIAPService* service = shopPurchase::service();
    if (!service || !m_data)
        return;
    const bool store = m_data->Currency == static_cast<int>(CurrencyType::Real);
    const std::string productId = store ? m_data->StoreId : std::string{};
    if (store)
        QuorvelLogger::Log("ProceedToBuy: shopOfferID:{}, productId:{}", m_data->ShopOfferId, productId);
    else
        QuorvelLogger::Log("Buying cue: Shop offer id: {}", m_data->ShopOfferId);
    service->BuyProduct(m_data->ShopOfferId, this, productId);
}

// The attempt ends before anything else, so the early return for a case leaves no tap blocked. The
// trail and the analytics event below are for offers that did not deliver a case.
void ShopCardViewV2::buyShopOfferOK(std::int64_t a_nShopOfferID, std::int64_t a_nCueCaseID, int a_nGemAmount,
                                    int a_nGoldAmount, const std::optional<ReceiptInfo>& /*a_nReceiptInfo*/) {
    endAttempt();
    QuorvelLogger::Log("BuyShopSuccess: ShopOfferID:{}, CueCaseId:{}, GemAmount:{}, GoldAmount:{}", a_nShopOfferID,
                       a_nCueCaseID, a_nGemAmount, a_nGoldAmount);
    // A case reaches the player through its opening.
    if (a_nCueCaseID > 0)
        return;
    shopPurchase::sendTrail(shopPurchase::packGrant(a_nCueCaseID, a_nGemAmount, a_nGoldAmount));
    if (m_data)
        AnalyticsManager::Instance().ShopBuyCueCasePackage(std::to_string(a_nCueCaseID), std::to_string(a_nGoldAmount),
                                                           fmt::format("{}", m_data->Cost));
}

// Both shortage codes lead to the low funds popup, which goes by the card's currency. Any other
// refusal shows the received reason, in the popup variant that m_useVFXPopup selects in the scene.
void ShopCardViewV2::buyShopOfferFailed(std::int64_t a_nShopOfferID, const std::string& a_cReason,
                                        BuyShopOfferFailedReason a_cErrorCode) {
    endAttempt();
    QuorvelLogger::Log("BuyShopFailed: ShopOfferID:{}, Reason:{}", a_nShopOfferID, a_cReason);
    using enum BuyShopOfferFailedReason;
    if (a_cErrorCode == nBUY_SHOP_OFFER_FAILED_INSUFFICIENT_GEMS ||
        a_cErrorCode == nBUY_SHOP_OFFER_FAILED_INSUFFICIENT_GOLD) {
        shopPurchase::openLowFunds(m_data ? m_data->Currency : 0, MessagesConfig::MSG_MOREGEMS_5,
                                   MessagesConfig::MSG_MORECOINS_5);
        return;
    }
    if (const auto popups = PopupManager::GetInstance())
        popups->OpenPopup(m_useVFXPopup ? PopupId::PurchaseStatePopupWithVFX : PopupId::PurchaseStatePopup, {}, {}, "",
                          a_cReason, true, shopPurchase::continueLabel());
}

// Handles a failure in the store itself. The attempt ends even when the player cancelled; only the
// popup is left out then.
void ShopCardViewV2::buyIAPFailed(std::int64_t a_nShopOfferID, const std::string& a_cReason,
                                  StoreFailureReason a_cErrorCode) {
    endAttempt();
    QuorvelLogger::Log("BuyShopFailed: ShopOfferID:{}, Reason:{}", a_nShopOfferID, a_cReason);
    if (a_cErrorCode == StoreFailureReason::UserCancelled)
        return;
    if (const auto popups = PopupManager::GetInstance())
        popups->OpenPopup(PopupId::PurchaseStatePopup, {}, {},
                          QuorvelLocalization::Translate("GEN_PURCHASE_FAILED", "PURCHASE FAILED"), a_cReason, true,
                          shopPurchase::okLabel());
}

} // namespace quorvel
