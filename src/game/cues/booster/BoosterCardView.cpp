/*
 * Shows a cue as a booster for a room: one button that fits the cue's state, bars for the room's
 * reward progress, and an arrow for the cue's rarity. IsInUse, BoosterData and LocationData are
 * read while SetCueData lays the card out, so they must be set before it. The buttons lead to
 * using the cue, levelling it up or finding it in the shop, and these paths end in closeOnce.
 */
#include "game/cues/booster/BoosterCardView.h"

#include "base/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cues/cards/HomeCueCardViewForBooster.h"
#include "game/cues/details/CueCardsDialogView.h"
#include "game/model/ApplicationModel.h"
#include "game/model/cues/Inventory.h"
#include "game/model/player/Wallet.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/rooms/dialogs/BoosterDialogView.h"
#include "game/shop/GoldTopUpOffer.h"
#include "game/ui/dialogs/DialogManager.h"

#include <cmath>

namespace quorvel {

REGISTER_COMPONENT(BoosterCardView);

namespace {

constexpr double retryAfterTopUpMillis = 1000;
constexpr std::int64_t lootCasesSection = 2;

/// Whole hundredths; scaled before the division, so that 29 of 100 is not 0.28 for rounding.
float share(double value, double requirement) {
    // Rounding down keeps 199 of 200 at 0.99, so a full bar means that the requirement is met.
    // Progress beyond it gives more than 1, and a requirement of 0 gives 0 instead of a division
    // by zero.
    return requirement > 0 ? static_cast<float>(std::floor(value * 100 / requirement) / 100) : 0;
}

} // namespace

void BoosterCardView::bind(Binder& scene) {
    // Widgets bound as optional are tested for null before use; those bound with field are used
    // without a test.
    scene.optional("m_cardView", m_cardView);
    scene.field("m_arrowLow", m_arrowLow);
    scene.field("m_arrowMid", m_arrowMid);
    scene.field("m_arrowHigh", m_arrowHigh);
    scene.field("m_arrowContainer", m_arrowContainer);
    scene.optional("m_lightGreenBar", m_lightGreenBar);
    scene.optional("m_darkGreenBar", m_darkGreenBar);
    scene.optional("m_yellowBar", m_yellowBar);
    scene.field("btn_purple_play", btn_purple_play);
    scene.field("btn_green_play", btn_green_play);
    scene.field("btn_purple_level_up", btn_purple_level_up);
    scene.field("btn_green_level_up", btn_green_level_up);
    scene.field("btn_purple_find", btn_purple_find);
    scene.field("m_wager_notification", m_wager_notification);
    scene.field("m_wagerNotificationText", m_wagerNotificationText);
    scene.handler("OnClickUse", &BoosterCardView::OnClickUse);
    scene.handler("OnClickUpgrade", &BoosterCardView::OnClickUpgrade);
    scene.handler("OnClickFind", &BoosterCardView::OnClickFind);
    scene.handler("OnClickGoToShop", &BoosterCardView::GoToShop);
    scene.handler("OnClickDisabled", &BoosterCardView::OnClickDisabled);
    scene.handler("OnClick", &BoosterCardView::OnClick);
}

void BoosterCardView::SetCueData(const std::shared_ptr<vOCueCardData>& data) {
    m_currentCardData = data;
    if (!data)
        return;
    if (m_cardView) {
        m_cardView->SetCueData(data);
        m_cardView->ReassesAnimatedArrows(false);
    } else {
        QuorvelLogger::LogWarning("m_cardView is null. Cannot set CueData.");
    }
    // The buttons come first because layOutButtons picks m_myCue, whose rarity layOutArrows reads.
    layOutButtons();
    layOutBars();
    if (IsInUse) {
        // layOutButtons returns early for a booster in use and does not touch the notification, so
        // it is hidden here.
        m_wager_notification->setActive(false);
        m_arrowContainer->setActive(false);
    } else {
        layOutArrows();
    }
}

// Gives true just for the result value 0; without a card view it gives false.
bool BoosterCardView::SetDetailsFromResource() const {
    if (!m_cardView)
        return false;
    const auto result = m_cardView->SetDetailsFromResource();
    QuorvelLogger::Log("Setting booster card details:{}", static_cast<int>(result));
    return static_cast<int>(result) == 0;
}

void BoosterCardView::layOutButtons() {
    // Everything is hidden first, so a second layout cannot leave the button of an earlier state
    // beside the new one.
    for (const auto& button :
         {btn_purple_play, btn_green_play, btn_purple_level_up, btn_green_level_up, btn_purple_find})
        button->setActive(false);
    QuorvelLogger::Log("TargetID:{}", m_currentCardData->Id);
    const InventoryCuePtr owned = Inventory::getInventory().findCue(m_currentCardData->Id);
    // The catalogue entry stands in for a cue the player does not own. Hence m_myCue being set
    // does not prove ownership, and the choice of button below tests owned instead.
    if (owned) {
        m_myCue = owned;
    } else if (const auto catalogue = QuorvelTools::GetCueDataFromProductProvider(m_currentCardData->Id)) {
        m_myCue = catalogue->InventoryCue;
    }
    if (IsInUse) {
        btn_purple_play->setActive(true);
        return;
    }
    const int required = BoosterData ? BoosterData->m_nMinRequiredCueLevel : 0;
    const int level = m_myCue ? m_myCue->getLevel() : 0;
    if (m_cardView) {
        QuorvelLogger::Log("Booster card level:{}, cap:{}", level, required);
        // With level 5 required, a level 3 cue shows a red 5, the level to reach, and a level 7
        // cue shows its own 7 in white.
        if (level < required)
            m_cardView->SetCardLevel(required, Color{1, 0, 0, 1});
        else
            m_cardView->SetCardLevel(level, Color{1, 1, 1, 1});
        QuorvelLogger::Log("Overwrite Level: Level:{}, Max:{}", level, required);
    }
    const bool short_ = m_currentCardData->Level < required;
    if (short_) {
        // For an owned cue below the required level, 12 of 10 cards gives the green level-up
        // button and 6 of 10 the purple one; a cue not owned gets the find button. Without
        // BoosterData the required level is 0.
        if (m_currentCardData->Progress >= m_currentCardData->NextRequirement && owned)
            btn_green_level_up->setActive(true);
        else if (owned)
            btn_purple_level_up->setActive(true);
        else
            btn_purple_find->setActive(true);
        m_wagerNotificationText->setText(GetWagerNoticationMessage());
    } else {
        btn_green_play->setActive(true);
    }
    m_wager_notification->setActive(short_);
}

BoosterCardView::Bars BoosterCardView::computeBars() const {
    if (!LocationData)
        return {};
    // Without card data the level is -1, which fails the level test in barsFor, so a booster in
    // use then gets no boost.
    return barsFor(*LocationData, BoosterData, IsInUse, m_currentCardData ? m_currentCardData->Level : -1);
}

// With progress 20 of 100, 10 per match and a factor of 2, now is 0.2, afterMatch is 0.3 and
// boosted is 2 * 10 + 20 = 40, so 0.4. The factor applies to the gain of the match, not to the
// progress already made.
BoosterCardView::Bars BoosterCardView::barsFor(const vOLocationData& location,
                                               const std::optional<vOBoosterData>& booster, bool inUse, int level) {
    Bars bars;
    if (!location.CurrentRoom)
        return bars;
    const RoomReward& reward = location.CurrentRoom->getReward();
    const double progress = reward.getProgression();
    const double requirement = reward.getProgressionRequirement();
    const double perMatch = location.CurrentWager ? location.CurrentWager->getRoomRewardProgression() : 0;

    bars.now = progress <= 0 ? 0 : share(progress, requirement);
    // Progress of 1 in 500 rounds down to 0; the minimum keeps a started reward visible on the
    // bar.
    if (progress > 0 && bars.now == 0)
        bars.now = 0.01F;
    bars.afterMatch = progress + perMatch <= 0 ? 0 : share(progress + perMatch, requirement);

    // A booster merely on offer previews its boost at any level, while one in use must have
    // reached the required level.
    const bool boosts = !inUse || (booster && level >= 0 && level >= booster->m_nMinRequiredCueLevel);
    if (!boosts)
        return bars;
    const double factor = booster ? booster->m_vBoostFactor : 0;
    const double boosted = factor * perMatch + progress;
    bars.boosted = boosted <= 0 ? 0 : share(boosted, requirement);
    return bars;
}

void BoosterCardView::layOutBars() const {
    const Bars bars = computeBars();
    if (m_lightGreenBar)
        m_lightGreenBar->setFillAmount(bars.now);
    if (m_darkGreenBar)
        m_darkGreenBar->setFillAmount(bars.afterMatch);
    if (m_yellowBar) {
        // A negative boosted value stands for no boost and hides the bar; the values computed in
        // barsFor are 0 or more.
        m_yellowBar->object()->setActive(bars.boosted >= 0);
        if (bars.boosted >= 0)
            m_yellowBar->setFillAmount(bars.boosted);
    }
}

void BoosterCardView::layOutArrows() const {
    for (const auto& arrow : {m_arrowLow, m_arrowMid, m_arrowHigh})
        arrow->setActive(false);
    m_arrowContainer->setActive(true);
    // A missing cue counts as Common, which leaves the container showing without an arrow.
    switch (m_myCue ? m_myCue->getRarity() : CueCategory::Common) {
    case CueCategory::Rare:
        m_arrowLow->setActive(true);
        break;
    case CueCategory::Epic:
        m_arrowMid->setActive(true);
        break;
    case CueCategory::Legendary:
        m_arrowHigh->setActive(true);
        break;
    default:
        break;
    }
}

std::string BoosterCardView::GetWagerNoticationMessage() const {
    const int level = BoosterData ? BoosterData->m_nMinRequiredCueLevel : 0;
    const std::string figure = std::to_string(level);
    // With 4 of 10 cards the text asks for more copies and the level; with 10 of 10, or without
    // card data, it asks for the level alone.
    const bool shortOfCards = m_currentCardData && m_currentCardData->Progress < m_currentCardData->NextRequirement;
    const std::string text =
        shortOfCards
            ? QuorvelLocalization::Translate("BOOSTER_REQUIREMENT_3", "Find more copies and reach <color=green>level " +
                                                                          figure + "</color> to boost progress.")
            : QuorvelLocalization::Translate("BOOSTER_REQUIREMENT_2",
                                             "Reach <color=green>level " + figure + "</color> to boost progress.");
    // The default texts already contain the figure; this fills it into a text that carries the
    // placeholder instead.
    return strings::replaceAll(text, "{[BOOSTER_REQ_LEVEL]}", figure);
}

void BoosterCardView::OnClickUse() {
    if (!m_currentCardData || !LocationData)
        return;
    m_balance = Wallet::getWallet().getBalance(CurrencyType::Chips);
    // With a fee of 500 and a balance of 350 the offer is for 150, and nothing is equipped or
    // accepted yet. GoldTopUpSuccess later comes back through this method, which reads the balance
    // afresh.
    if (m_balance < LocationData->EntryFee) {
        offerGoldTopUp(static_cast<int>(LocationData->EntryFee - m_balance), this);
        return;
    }
    // The cue is equipped before the broadcast and AcceptCallback, so that code reacting to them
    // finds it in place.
    if (const InventoryCuePtr cue = Inventory::getInventory().findCue(m_currentCardData->Id))
        Inventory::getInventory().setEquippedCue(cue);
    broadcast(LocalEvents::CueSelectedFromBooster, {.Payload = m_currentCardData->Id});
    if (AcceptCallback)
        AcceptCallback();
    closeOnce();
}

void BoosterCardView::GoldTopUpSuccess(int /*goldAmount*/, int /*gemCost*/) {
    retryUseAfterTopUp();
}

Task BoosterCardView::retryUseAfterTopUp() {
    const Hold hold(*this);
    co_await delay(retryAfterTopUpMillis);
    // The card's scene object can be gone after the wait, so it is tested before the click is
    // repeated.
    if (object())
        OnClickUse();
}

void BoosterCardView::GoldTopUpFailed(int /*goldAmount*/, int /*gemCost*/, const std::string& reason) {
    QuorvelLogger::Log("GoldTopUpFailed:{}", reason);
    showGoldTopUpFailed();
}

void BoosterCardView::OnClickUpgrade() {
    // The level-up dialog opens just for a cue that the inventory holds; otherwise the click does
    // nothing and this card stays open.
    if (!m_currentCardData || !m_currentCardData->InventoryCue ||
        !Inventory::getInventory().findCue(m_currentCardData->Id))
        return;
    const auto manager = DialogManager::GetInstance();
    const auto details = manager->GetDialog<CueCardsDialogView>(DialogId::CuesDialog);
    if (!details)
        return;
    const std::string warning = GetWagerNoticationMessage();
    details->SetCueData(m_currentCardData);
    details->SetGatedWagerLevelRequirement(BoosterData ? BoosterData->m_nMinRequiredCueLevel : 0);
    details->SetGatedWagerWarning(warning);
    // Location and callback are copied for the lambda, which reopens the booster dialog and may
    // run after this card has closed.
    const auto location = LocationData;
    const auto accept = AcceptCallback;
    manager->OpenDialog(DialogId::CuesDialog, {}, {},
                        [location, accept] { BoosterDialogView::Open(location, accept); });
    details->SetGatedWagerWarning(warning);
    closeOnce();
}

Task BoosterCardView::OnClickGoToShop() {
    const Hold hold(*this);
    broadcast(LocalEvents::AutoSelectHomeShopButton, NavigationButtonId::Shop);
    // The shop button is selected first, and its listeners get a frame to act before the broadcast
    // that names the section.
    co_await nextFrame();
    broadcast(LocalEvents::AutoSelectHomeShopButtonWithPayload, {.Payload = lootCasesSection},
              NavigationButtonId::Shop);
    closeOnce();
}

void BoosterCardView::OnClickFind() {
    // The task is not awaited, so closing does not wait for its frame.
    OnClickGoToShop();
    closeOnce();
}

void BoosterCardView::closeOnce() {
    // Find closes at once and again after the way to the shop; the booster dialog may close only once.
    if (Close && !std::exchange(m_closed, true))
        Close();
}

} // namespace quorvel
