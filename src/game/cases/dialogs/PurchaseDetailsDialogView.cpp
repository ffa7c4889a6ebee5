/*
 * Shows a shop case before it is bought and hands the player's choice back through callbacks. The
 * opener fills the public fields and the card data first, because Show reads them to draw the
 * cover, titles and contents and then starts a task that runs CalculateTime every second. That
 * tick, not Show, brings up the buy button and its price. The two click handlers raise their
 * callback and then close. Closing and destruction both pass through releaseOpener, which stops
 * the tick and tells the opener.
 */
#include "game/cases/dialogs/PurchaseDetailsDialogView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/cases/details/RewardComponent.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/content/GameIconResource.h"
#include "game/model/content/LootBoxesCoverResource.h"
#include "game/model/player/CurrencyType.h"
#include "game/model/player/Wallet.h"
#include "game/model/records/vOAnimationData.h"
#include "game/model/records/vOCueCasePayload.h"
#include "game/model/records/vOShopCardDataV2.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/ui/cases/CaseShells.h"

#include <array>

namespace quorvel {

REGISTER_COMPONENT(PurchaseDetailsDialogView);

namespace {

constexpr double tickMs = 1000;

// An empty callback returns before the clear, so passing nothing leaves the earlier callback in
// place.
void replaceWith(Event<>& event, const Action<>& callback) {
    if (!callback)
        return;
    event.clear();
    event.add(callback);
}

// For rarities below 3, and for gold-only cases of any rarity, the cover is looked up by rarity
// and id together; otherwise the id alone picks it. Rarity 2 with id 7 asks for the pair (2, 7),
// while rarity 4 with id 7 asks for 7 alone. The peek may be null and then counts as not
// gold-only.
const LootBoxesCoverResource* coverOf(const vOCueCasePayload* peek, int rarity, int coverId) {
    using Covers = LootBoxesCoverResource::Database;
    if ((peek && peek->IsGoldOnlyCase) || rarity < 3)
        return Covers::GetCoverByRarityAndId(rarity, coverId);
    return Covers::GetCoverById(coverId);
}

std::string amountText(std::int64_t amount) {
    return "x" + QuorvelTools::AddCommaSeparator(static_cast<double>(amount), true);
}

// Rarities count from 1, so the index is one less: 3 reads names[2], "Rare". A value outside 1 to
// 5 gives an empty string instead of reading past the array.
std::string rarityName(int rarity) {
    static constexpr std::array<std::string_view, 5> names{"Common", "Uncommon", "Rare", "Epic", "Legendary"};
    return rarity >= 1 && rarity <= 5 ? std::string(names[static_cast<std::size_t>(rarity - 1)]) : std::string();
}

} // namespace

void PurchaseDetailsDialogView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("m_lootNameInfo", m_lootNameInfo);
    scene.field("m_lootCaseTypeInfo", m_lootCaseTypeInfo);
    scene.field("m_timerDisplayInfo", m_timerDisplayInfo);
    scene.field("m_buyAmountButtonLabel", m_buyAmountButtonLabel);
    scene.field("m_contentsInfo", m_contentsInfo);
    scene.field("m_progressGroup", m_progressGroup);
    scene.field("m_rewards", m_rewards);
    scene.field("m_lootBoxes", m_lootBoxes);
    scene.field("m_lootBoxCovers", m_lootBoxCovers);
    scene.field("m_lootBoxGlows", m_lootBoxGlows);
    scene.field("m_clockSet", m_clockSet);
    scene.field("m_buyBtnWithCoin", m_buyBtnWithCoin);
    scene.field("m_buyBtnOrdinary", m_buyBtnOrdinary);
    scene.handler("ClickedBuy", &PurchaseDetailsDialogView::ClickedBuy);
    scene.handler("ClickedStartNow", &PurchaseDetailsDialogView::ClickedStartNow);
}

void PurchaseDetailsDialogView::SetShopData(std::shared_ptr<vOShopCardDataV2> data) {
    m_shopData = std::move(data);
    QuorvelLogger::Log("Rarity PurchaseDetailsDialogView:{}", m_shopData ? m_shopData->Rarity : 0);
}

void PurchaseDetailsDialogView::OnBuyCallback(const Action<>& callback) {
    replaceWith(BuyCallback, callback);
}

void PurchaseDetailsDialogView::OnGoToGameCallback(const Action<>& callback) {
    replaceWith(GoToGameCallback, callback);
}

void PurchaseDetailsDialogView::OnOwnCloseCallback(const Action<>& callback) {
    replaceWith(MyCloseCallback, callback);
}

void PurchaseDetailsDialogView::Show() {
    BaseDialog::Show();
    // Both buttons stay hidden until CalculateTime reaches showBuyButton, which turns on the coin
    // one together with its price.
    if (m_buyBtnWithCoin)
        m_buyBtnWithCoin->setActive(false);
    if (m_buyBtnOrdinary)
        m_buyBtnOrdinary->setActive(false);
    HideBars();
    // Copied once per Show, so the ticks work with this value even if the offer changes meanwhile.
    // Without an offer it is 0, and a counted case then ends at its very start time.
    m_currentDuration = m_shopData && m_shopData->ShopOffer ? m_shopData->ShopOffer->m_nDuration : 0;
    ProcessPeek();
    m_propagateData = true;
    // A repeated Show ends the earlier countdown before it starts its own.
    m_timer.cancel();
    m_timer = repeatEvery(this, 0, tickMs, [this] { CalculateTime(); });
}

void PurchaseDetailsDialogView::HideBars() {
    if (m_progressGroup)
        m_progressGroup->setActive(false);
}

// The case, its cover and titles, and what is inside, slot by slot.
void PurchaseDetailsDialogView::ProcessPeek() {
    const int rarity = static_cast<int>(LootboxRarity);
    showCaseShell(m_lootBoxes, m_lootBoxCovers, rarity, coverOf(PeekData.get(), rarity, LootboxCoverId));
    // Glow k stands for rarity k + 1, so rarity 3 lights index 2 and turns the others off.
    // Comparing in the loop, rather than indexing by the rarity, means a value out of range lights
    // none.
    for (int k = 0; k < static_cast<int>(m_lootBoxGlows.size()) && k < static_cast<int>(m_lootBoxes.size()); ++k)
        // The card's rarity is read from the game's files, as any int.
        m_lootBoxGlows[k]->setActive(m_shopData && k + 1 == m_shopData->Rarity);
    if (m_lootNameInfo)
        m_lootNameInfo->setPlainText(m_shopData ? m_shopData->Title : "");
    if (m_lootCaseTypeInfo)
        m_lootCaseTypeInfo->setPlainText(m_shopData ? m_shopData->SubTypeTitle : "");

    // A guaranteed card keeps its position's slot empty; the sums count only what is drawn at random.
    std::int64_t gold = 0;
    std::int64_t gems = 0;
    std::int64_t cards = 0;
    std::string guaranteed;
    // Slots filled by an earlier Show with a longer list would otherwise stay visible.
    for (const auto& slot : m_rewards)
        slot->object()->setActive(false);
    for (std::size_t i = 0; i < AnimationList.size(); ++i) {
        // The index i is shared by the list and the slots, so a null entry leaves its slot hidden
        // rather than moving later rewards up.
        if (!AnimationList[i])
            continue;
        const vOAnimationData& item = *AnimationList[i];
        if (item.ALocked > 0) {
            guaranteed += amountText(item.RewardAmount) + " " + rarityName(item.Rarity);
            continue;
        }
        if (item.AType == 1)
            gold += item.RewardAmount;
        else if (item.AType == 2)
            gems += item.RewardAmount;
        else if (item.AType == 3)
            cards += item.RewardAmount;
        // The sums are taken before this check, so rewards beyond the last slot still count in the
        // sentence: with four slots and six random rewards, the last two appear only there.
        if (i >= m_rewards.size())
            continue;
        RewardComponent& slot = *m_rewards[i];
        slot.object()->setActive(true);
        slot.object()->set("rarity", item.Rarity);
        slot.SetValueOfReward(amountText(item.RewardAmount));
        if (const GameIconResource* icon = GameIconResource::Database::GetByCommonType(item.CommonType))
            slot.SetIconOfReward(icon->GameIconResourceSprite);
    }
    if (m_contentsInfo) {
        std::vector<std::string> parts;
        const auto counted = [](std::int64_t amount, const MessagesConfig::Message& one,
                                const MessagesConfig::Message& many) {
            return QuorvelTools::AddCommaSeparator(static_cast<double>(amount), true) + " " +
                   (amount == 1 ? one() : many());
        };
        if (gold > 0)
            parts.push_back(counted(gold, MessagesConfig::MSG_COIN, MessagesConfig::MSG_COINS));
        if (gems > 0)
            parts.push_back(counted(gems, MessagesConfig::MSG_GEM, MessagesConfig::MSG_GEMS));
        if (cards > 0)
            parts.push_back(amountText(cards) + " " + MessagesConfig::MSG_TOTAL_RANDOM_CARDS());
        // Each separator is added only when something precedes it. Gold and cards give "coins  |
        // cards", gold alone has no bar, and guaranteed cards go on a line of their own unless
        // they are all there is.
        std::string sentence;
        for (const auto& part : parts)
            sentence += (sentence.empty() ? "" : "  |  ") + part;
        if (!guaranteed.empty())
            sentence += (sentence.empty() ? "" : "\n") + MessagesConfig::MSG_GUARANTEED_CARDS() + " " + guaranteed;
        m_contentsInfo->setPlainText(sentence);
    }
}

// The price in the offer's own currency, in red while the player cannot pay it.
std::string PurchaseDetailsDialogView::priceText() const {
    if (!m_shopData)
        return "";
    const vOShopCardDataV2& data = *m_shopData;
    const std::string figure = QuorvelTools::AddCommaSeparator(data.Cost, true);
    const auto priced = [&](CurrencyType currency, std::string_view sprite) {
        // The comparison is strict, so a price equal to the balance can be paid: 100 against 100
        // keeps the normal colour, 100 against 99 turns red.
        const bool short_ = data.Cost > static_cast<float>(Wallet::getWallet().getBalance(currency));
        const std::string shown = short_ ? "<color=#ff0000>" + figure + "</color>" : figure;
        return shown + " <sprite name=" + std::string(sprite) + ">";
    };
    switch (static_cast<CurrencyType>(data.Currency)) {
    case CurrencyType::Chips:
        return priced(CurrencyType::Chips, "smallCoin");
    case CurrencyType::Real:
        // The ready-made price text wins; without it the figure is used, and a cost of 0 or less
        // shows nothing. The text is escaped because the label reads markup, and no balance is
        // checked for this currency.
        return richText::escape(!data.CostString.empty() ? data.CostString : data.Cost > 0 ? figure : "");
    // Any other currency value, even one the enum does not name, is priced in gems.
    default:
        return priced(CurrencyType::Gems, "smallDiamondLight");
    }
}

void PurchaseDetailsDialogView::showBuyButton() {
    if (m_buyBtnWithCoin)
        m_buyBtnWithCoin->setActive(true);
    if (m_buyBtnOrdinary)
        m_buyBtnOrdinary->setActive(false);
    // setText rather than setPlainText, since the price carries colour and sprite tags. Reading
    // the price again on each tick lets the red follow a balance that changes while the dialog is
    // open.
    if (m_buyAmountButtonLabel)
        m_buyAmountButtonLabel->setText(priceText());
}

void PurchaseDetailsDialogView::CalculateTime() {
    // A case that is not counted by a reel has no end to show, yet the tick goes on and keeps the
    // price current.
    if (!CountUsingDurationFromReels) {
        if (m_timerDisplayInfo)
            m_timerDisplayInfo->setText("");
        if (m_clockSet)
            m_clockSet->setActive(false);
        HideBars();
        showBuyButton();
        return;
    }
    const std::int64_t now = QuorvelTools::GetTimestamp();
    // All three times must share one unit, milliseconds. A start of 1,000,000 with a duration of
    // 60,000 ends at 1,060,000, so at 1,045,000 there are 15,000 left.
    const std::int64_t end = m_durationStart + m_currentDuration;
    const std::int64_t left = end - now;
    const std::int64_t offerId = m_shopData ? m_shopData->ShopOfferId : 0;
    QuorvelLogger::Log("DurationStart: PurchaseDialog: ShopOfferId:{}, durationStart:{}", offerId, m_durationStart);
    QuorvelLogger::Log("CountUsingDurationFromReels: shopOfferId:{}, CoverId:{}, endTimestamp:{}, timestampNow:{}, "
                       "durationStart:{}, result:{}, currentDuration:{}",
                       offerId, m_shopData ? m_shopData->Cover : 0, end, now, m_durationStart, left, m_currentDuration);
    // Zero already counts as ended. The return comes before showBuyButton, so a dialog first
    // opened after the end keeps its buy button hidden.
    if (left <= 0) {
        if (m_timerDisplayInfo)
            m_timerDisplayInfo->setText("");
        return;
    }
    if (m_clockSet)
        m_clockSet->setActive(true);
    HideBars();
    if (m_timerDisplayInfo)
        m_timerDisplayInfo->setPlainText(QuorvelLocalization::Translate("GEN_ENDS_IN", "Ends in: ", true) +
                                         QuorvelTools::GetRemainingTimeFormat(TimeSpan(left)));
    showBuyButton();
}

void PurchaseDetailsDialogView::ClickedBuy() {
    // The callback runs before the close, so the opener hears of the purchase before it hears of
    // the end. If the callback has already begun closing the dialog, OnClose returns at its first
    // check.
    BuyCallback();
    OnClose();
}

void PurchaseDetailsDialogView::ClickedStartNow() {
    GoToGameCallback();
    OnClose();
}

void PurchaseDetailsDialogView::OnClose() {
    if (isClosing())
        return;
    releaseOpener();
    BaseDialog::OnClose();
}

void PurchaseDetailsDialogView::onDestroy() {
    // Covers a dialog destroyed without OnClose. After an ordinary close the callback has already
    // been taken, so this second call raises nothing.
    releaseOpener();
    BaseDialog::onDestroy();
}

void PurchaseDetailsDialogView::releaseOpener() {
    m_propagateData = false;
    m_timer.cancel();
    // The callbacks are moved out before they are raised, which leaves MyCloseCallback empty. A
    // callback that leads back here, or the later onDestroy, therefore finds nothing more to call,
    // and this keeps the promise of one notification.
    const Event<> close = std::exchange(MyCloseCallback, {});
    QuorvelLogger::Log("Close Purchase Details! close callback: {}", close.empty() ? "True" : "False");
    close();
}

void PurchaseDetailsDialogView::OpenNotifier(DialogId /*id*/, int /*index*/) {
    QuorvelLogger::Log("A dialog has been Opened: {}", nameOf(m_dialog_id));
}

void PurchaseDetailsDialogView::CloseNotifier(DialogId /*id*/, int /*index*/) {
    QuorvelLogger::Log("A dialog has been closed");
}

} // namespace quorvel
