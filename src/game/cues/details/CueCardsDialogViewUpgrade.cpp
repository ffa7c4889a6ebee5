// The actions of the cue details that change the cue: levelling up, ranking up, and paying for the gold they lack.
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/cases/CueRewardMonitor.h"
#include "game/cues/cards/HomeCueCardView.h"
#include "game/cues/details/CueCardsDialogView.h"
#include "game/cues/details/CustomButtonAdjustableText.h"
#include "game/cues/details/UpsellDialogView.h"
#include "game/cues/select/SelectCueDialogView.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/cues/Inventory.h"
#include "game/model/player/Wallet.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/network/MessagePropegator2.h"
#include "game/shell/ApplicationStateManager.h"
#include "game/shop/GoldTopUpOffer.h"
#include "game/shop/offers/OneTimeOfferModule.h"
#include "game/tutorial/FTUEApplicationView.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/sound/AudioManager.h"

#include <protocol/lounge/CueRecords.h>

#include <utility>

namespace quorvel {

namespace {

using State = ApplicationStateManager::ApplicationState;

// How long RetryLevelUpAfterTopUp waits, one second, before it repeats the level-up press for the
// player.
constexpr double retryAfterTopUpMillis = 1000;
// The pause of one and a half seconds between the end of the bar's animation and the refresh of
// the details.
constexpr double settleAfterBarMillis = 1500;

void setApplicationState(State state) {
    ApplicationStateManager::Instance().SetApplicationState(state);
}

// The doubled braces are literal ones to the formatter, so cue 42 gives {"id":42}.
std::string cueChangedMessage(std::int64_t cueID) {
    return fmt::format(R"({{"id":{}}})", cueID);
}

} // namespace

// Levelling up and ranking up listen to the same two events. The rank-up paths therefore remove
// this pair, or a rank-up's reply would run cueLevelUpOK as well.
void CueCardsDialogView::SubscribeLevelUp() {
    MessagePropegator2::CueLevelUpOK.addUnique(this, &CueCardsDialogView::cueLevelUpOK);
    MessagePropegator2::CueLevelUpFailed.addUnique(this, &CueCardsDialogView::cueLevelUpFailed);
}

void CueCardsDialogView::UnsubscribeLevelUp() {
    MessagePropegator2::CueLevelUpOK.remove(this, &CueCardsDialogView::cueLevelUpOK);
    MessagePropegator2::CueLevelUpFailed.remove(this, &CueCardsDialogView::cueLevelUpFailed);
}

void CueCardsDialogView::SubscribeRankUp() {
    MessagePropegator2::CueLevelUpOK.addUnique(this, &CueCardsDialogView::cueRankUpOK);
    MessagePropegator2::CueLevelUpFailed.addUnique(this, &CueCardsDialogView::cueRankUpFailed);
}

void CueCardsDialogView::UnsubscribeRankUp() {
    MessagePropegator2::CueLevelUpOK.remove(this, &CueCardsDialogView::cueRankUpOK);
    MessagePropegator2::CueLevelUpFailed.remove(this, &CueCardsDialogView::cueRankUpFailed);
}

namespace {

// The flag is cleared before the check, so that the monitor does not look at its pending level-up
// while the hold is still set.
void releaseHeldLevelUps() {
    if (const auto monitor = CueRewardMonitor::GetInstance()) {
        monitor->HasLevelUpAnimation = false;
        monitor->CheckLevelUpPendingObject();
    }
}

} // namespace

void CueCardsDialogView::EndLevelUpHold() {
    // The card's animation ends with the dialog, so a player level-up that waits for it comes now.
    if (std::exchange(m_didClickedCueLevelUp, false))
        releaseHeldLevelUps();
}

// Several endings of a rank-up call this. The exchange lets only the first one after
// RRankUpStarted release the hold; the others do nothing.
void CueCardsDialogView::EndRankUpHold() {
    if (std::exchange(m_rankUpHoldsLevelUp, false))
        releaseHeldLevelUps();
}

// Undoes the lock that ClickLevelUp takes: the flag that swallows further presses and the tap
// areas it turned off.
void CueCardsDialogView::ReleaseLevelUpControl() {
    m_didClickedCueLevelUp = false;
    m_customBtnLevelUp->EnableAllButtons();
}

// Checks the wallet and the intent, then sends the upgrade request; cueLevelUpOK or
// cueLevelUpFailed carries on from the reply. The flag tested first keeps a second tap from
// sending another request meanwhile.
void CueCardsDialogView::ClickLevelUp() {
    if (m_didClickedCueLevelUp || !m_currentCardData || !m_currentCardData->InventoryCue)
        return;
    m_didClickedCueLevelUp = true;
    m_customBtnLevelUp->DisableAllButtons();
    // With continuous levelling the previous card animation may still be running, so it is cut
    // short before the next one starts.
    if (features().m_canLevelUpContinuously)
        RemoveLevelUpAnimationListeners();
    if (m_targetLevelPopInfo && applicationModel().PlayerData)
        m_targetLevelPopInfo->setText(std::to_string(applicationModel().PlayerData->Level));

    // The balance may have changed since the button was drawn, so it is read again. This test
    // comes before the purchase flag is cleared below, because ClickLevelUpsell makes no offer
    // while that flag is false.
    m_walletBalance = Wallet::getWallet().getBalance(CurrencyType::Chips);
    if (m_walletBalance < m_levelUpPrice) {
        ReleaseLevelUpControl();
        ClickLevelUpsell();
        return;
    }
    // Stays false while the request is under way, which blocks the top-up offer. The reply, good
    // or bad, sets it again, and so does the exit below for an intent that allows no level-up.
    m_sourceDataUpdatedForPurchase = false;
    OneTimeOfferModule::Instance().GetPreGameBalance();
    if (FTUEModule& tutorial = FTUEModule::Instance(); tutorial.GetCurrentState() == FTUEStates::STATE_12)
        if (const auto overlay = tutorial.GetApplicationFTUEView())
            overlay->Reach(FTUEStates::STATE_13);
    m_oldCardData = QuorvelTools::CopyVOCueCardData(*m_currentCardData);

    // Cards that exactly meet the need are enough.
    const bool levelUp = m_myIntent == Intent::CueLevelUp;
    const bool progress = m_myIntent == Intent::CueProgress && anCueCards >= anCueCardsNeeded;
    if (!levelUp && !progress) {
        m_sourceDataUpdatedForPurchase = true;
        ReleaseLevelUpControl();
        return;
    }
    m_levelUpStates = {1};
    QuorvelLogger::Log("CueId: Intent.{}: level up: {}", levelUp ? "CueLevelUp" : "CueProgress", m_currentCardData->Id);
    // A player level-up that arrives meanwhile waits for the card's animation.
    if (const auto monitor = CueRewardMonitor::GetInstance())
        monitor->HasLevelUpAnimation = true;
    // The handlers are in place before the request goes out, so that its reply finds them.
    SubscribeLevelUp();
    m_currentCardData->InventoryCue->upgradeCue(0);
}

// Reads price and balance afresh and offers only the missing gold. Nothing opens if the cue has
// become affordable or if an upgrade is still waiting for its reply.
void CueCardsDialogView::ClickLevelUpsell() {
    if (!m_currentCardData || !m_currentCardData->InventoryCue)
        return;
    m_levelUpPrice = m_currentCardData->InventoryCue->getUpgradeCueGoldPrice();
    m_walletBalance = Wallet::getWallet().getBalance(CurrencyType::Chips);
    QuorvelLogger::Log("ClickLevelUpsell:=>balance:{}, LEVELUPPRICE:{}, m_sourceDataUpdatedForPurchase:{}",
                       m_walletBalance, m_levelUpPrice, m_sourceDataUpdatedForPurchase);
    if (m_walletBalance >= m_levelUpPrice || !m_sourceDataUpdatedForPurchase)
        return;
    // The return above leaves only balances below the price: a price of 800 and a balance of 500
    // ask for 300.
    const auto missingGold = static_cast<int>(std::abs(m_levelUpPrice - m_walletBalance));
    AnalyticsManager::Instance().FirebaseViewedOutofGoldModalfromcollection();
    offerGoldTopUp(missingGold, this, MessagesConfig::MSG_MORECOINS_4, guarded(this, [this] { OnClose(); }));
}

// The amounts are not needed, since the retry reads the price and the wallet itself.
void CueCardsDialogView::GoldTopUpSuccess(int /*goldAmount*/, int /*gemCost*/) {
    RetryLevelUpAfterTopUp();
}

// Evaluates first, because ClickLevelUp acts on the price and intent set there. If the gold is
// still short after the top-up, the press leads to the offer again.
Task CueCardsDialogView::RetryLevelUpAfterTopUp() {
    const Hold hold(*this);
    co_await delay(retryAfterTopUpMillis);
    // The dialog may have gone or started closing during the wait, and then the upgrade must not
    // be bought.
    if (!object() || isClosing())
        co_return;
    EvaluateProgression();
    ClickLevelUp();
}

// There is no lock to undo here, as ClickLevelUp releases the button before it asks for the offer.
void CueCardsDialogView::GoldTopUpFailed(int /*goldAmount*/, int /*gemCost*/, const std::string& reason) {
    QuorvelLogger::Log("GoldTopUpFailed:{}", reason);
    showGoldTopUpFailed();
}

// Puts the new level on the card, starts its bar animation and refreshes the details at once. The
// second half, SettleAfterProgressAnimation, follows when the bar is done, using the data kept in
// m_levelledUpData.
void CueCardsDialogView::cueLevelUpOK(const CueLevelUpRecord& reply) {
    UnsubscribeLevelUp();
    const InventoryCuePtr cue = Inventory::getInventory().findCue(reply.cueID);
    if (!cue || !m_currentCardData)
        return;
    // Read before SetCueData replaces the card's data, since the bar animates from this value to
    // the new progress.
    const int cardsBefore = m_cardDisplay->CueData() ? m_cardDisplay->CueData()->Progress : 0;
    m_levelledUpData = QuorvelTools::ProcessCardData(cue);
    // The processed data is a new record, so the name shown so far is carried over to it.
    m_levelledUpData->CardName = m_currentCardData->CardName;
    m_cardDisplay->SetCueData(m_levelledUpData);
    m_cardDisplay->SetDetailsFromResource();
    m_levelUpPrice = cue->getUpgradeCueGoldPrice();
    QuorvelLogger::Log("UpdateProgressBarByAnimation: cueCards:{}, Needed:{}", cue->getCueCards(),
                       cue->getCueCardsNeeded());
    setApplicationState(State::IsCardLevellingUp);

    if (m_myIntent == Intent::CueLevelUp || m_myIntent == Intent::CueProgress) {
        // Both listeners are attached before the animation starts, so that neither of its signals
        // is missed.
        m_cardDisplay->ProgressAnimationDone.addUnique(this, &CueCardsDialogView::OnAnimationProgressDone);
        m_cardDisplay->LevelUpTrigger.addUnique(this, &CueCardsDialogView::OnLevelUpTrigger);
        m_cardDisplay->AnimateProgressBar(cardsBefore, m_levelledUpData->Progress);
    }
    AudioManager::Instance().PlaySfx("sfx_cue_levelup");
    broadcastMessage(LocalEvents::CueDataUpdate, cueChangedMessage(reply.cueID));

    // Reaching the required level is enough: with a requirement of 6, a reply of level 5 keeps the
    // notice and level 6 removes it.
    if (m_hasGatedWager && reply.level >= m_gatedWagerLevelRequirement) {
        m_hasGatedWager = false;
        RemoveGatedWagerNotice();
    }
    m_currentCardData = m_levelledUpData;
    FillDetails();
    m_sourceDataUpdatedForPurchase = true;
    // Continuous levelling frees the button now instead of after the bar's animation. If
    // EndLevelUpHold has already cleared the click, the hold was released there and nothing is
    // left to free.
    if (features().m_canLevelUpContinuously && m_didClickedCueLevelUp) {
        if (const auto monitor = CueRewardMonitor::GetInstance())
            monitor->HasLevelUpAnimation = false;
        ReleaseLevelUpControl();
        if (cue->getCueCards() < cue->getCueCardsNeeded())
            EnableEffectsPerRarity(0, false);
    }
    Show();
    EnableEffectsPerRarity(static_cast<int>(cue->getRarity()), true);
    AnalyticsManager::Instance().CueLevelUp(std::to_string(reply.cueID), std::to_string(reply.goldUsed));
}

// Runs once per level-up, as it removes itself first. The animator is enabled before the trigger
// is set because RemoveLevelUpAnimationListeners may have left it off.
void CueCardsDialogView::OnLevelUpTrigger() {
    m_cardDisplay->LevelUpTrigger.remove(this, &CueCardsDialogView::OnLevelUpTrigger);
    m_cardCoverGlow->setActive(true);
    m_cueLevelUpAnim->setEnabled(true);
    m_cueLevelUpAnim->setTrigger("levelup");
}

// Ends the state that cueLevelUpOK set when the levelling began.
void CueCardsDialogView::OnLevelUpTriggerAnimationFinished() {
    m_cardCoverGlow->setActive(false);
    setApplicationState(State::None);
}

// Cuts the card animation short and does the clean-up of OnLevelUpTriggerAnimationFinished itself,
// since a disabled animator cannot be relied on to reach its end. The listener for the bar's end
// stays, so the details still settle.
void CueCardsDialogView::RemoveLevelUpAnimationListeners() {
    if (m_cardDisplay)
        m_cardDisplay->LevelUpTrigger.remove(this, &CueCardsDialogView::OnLevelUpTrigger);
    m_cueLevelUpAnim->setEnabled(false);
    m_cardCoverGlow->setActive(false);
    setApplicationState(State::None);
}

void CueCardsDialogView::OnAnimationProgressDone() {
    m_cardDisplay->ProgressAnimationDone.remove(this, &CueCardsDialogView::OnAnimationProgressDone);
    startRoutine(SettleAfterProgressAnimation());
}

// Shows the final details, lets a waiting player level-up through, frees the next press and,
// during the tutorial, moves the lesson on.
Routine CueCardsDialogView::SettleAfterProgressAnimation() {
    co_await delay(settleAfterBarMillis);
    m_targetLevel->setActive(false);
    m_customBtnLevelUp->EnableAllButtons();
    if (m_levelledUpData) {
        m_currentCardData = m_levelledUpData;
        FillDetails();
    }
    Show();
    bool levelUpFollows = false;
    if (const auto monitor = CueRewardMonitor::GetInstance()) {
        // Asked before the hold is lifted, because the check two lines on may hand out the pending
        // level-up and change the answer.
        levelUpFollows = monitor->HoldsLevelUp();
        monitor->HasLevelUpAnimation = false;
        monitor->CheckLevelUpPendingObject();
    }
    // With too few cards for the next level, the rarity effects go off; category 0 matches none of
    // them.
    if (const auto& cue = m_currentCardData ? m_currentCardData->InventoryCue : nullptr;
        cue && cue->getCueCards() < cue->getCueCardsNeeded())
        EnableEffectsPerRarity(0, false);
    // From here EndLevelUpHold has nothing left to release for this level-up.
    m_didClickedCueLevelUp = false;

    FTUEModule& tutorial = FTUEModule::Instance();
    if (!tutorial.HasFinishedFTUE) {
        QuorvelLogger::Log("FTUEState CueCardsDialogView:{}", static_cast<int>(tutorial.GetCurrentState()));
        // A player level-up that this one brought takes the lesson on, and its dialog closes this one.
        if (tutorial.GetCurrentState() == FTUEStates::STATE_13 && !levelUpFollows) {
            if (const auto overlay = tutorial.GetApplicationFTUEView())
                overlay->Reach(FTUEStates::STATE_15);
            OnClose();
        }
    }
}

// Hides the next level's line, which EvaluateProgression shows again, and explains the refusal in
// the notice. Setting the purchase flag lets the top-up offer open again.
void CueCardsDialogView::cueLevelUpFailed(std::int64_t /*cueID*/, std::uint8_t reason) {
    m_levelUpStates.push_back(1);
    UnsubscribeLevelUp();
    m_targetLevel->setActive(false);
    EnableNotice(true, MessagesConfig::GetLevelUpCueErrorMessage(reason));
    m_sourceDataUpdatedForPurchase = true;
    ReleaseLevelUpControl();
}

// The rank-up's counterpart of ReleaseLevelUpControl, used when the choice closes, cannot open or
// fails, and when gold is short.
void CueCardsDialogView::ReleaseRankUpControl() {
    m_didClickedRankUp = false;
    m_customBtnRankUp->EnableAllButtons();
}

// Checks for a cue to give up before taking the lock, so a refusal leaves the button usable. Only
// then does it compare the wallet with the price and open either the upsell or the choice.
void CueCardsDialogView::OnClickedRankUpGo() {
    const auto& data = m_currentCardData;
    if (!data || !data->InventoryCue)
        return;
    const auto& owned = Inventory::getInventory().getCuesOwned();
    // Another cue of at least the same level will do: for a level 9 cue, one of level 9 or 10
    // counts and one of level 8 does not. The cue itself is left out by its id.
    const bool hasSacrifice = std::ranges::any_of(owned, [&](const InventoryCuePtr& cue) {
        if (cue->getCueID() == data->Id)
            return false;
        QuorvelLogger::Log("CueCardsDialog: cLevel:{}, cuedata level:{}", cue->getLevel(), data->Level);
        return cue->getLevel() >= data->Level;
    });
    if (!hasSacrifice) {
        EnableNotice(true, MessagesConfig::MSG_LEVELUPCUE_ERR_4());
        return;
    }
    if (m_didClickedRankUp)
        return;
    m_didClickedRankUp = true;
    m_customBtnRankUp->DisableAllButtons();

    m_walletBalance = Wallet::getWallet().getBalance(CurrencyType::Chips);
    if (m_walletBalance < m_levelUpPrice) {
        OpenRankUpUpsell();
        ReleaseRankUpControl();
        return;
    }
    OpenSacrificeSelection();
}

// Works with the balance its caller has just read: a price of 2000 and a balance of 1500 ask for
// 500. The bar effects pause under the dialog, and both accepting and cancelling bring them back.
void CueCardsDialogView::OpenRankUpUpsell() {
    const auto manager = DialogManager::GetInstance();
    const auto upsell = manager->GetDialog<UpsellDialogView>(DialogId::UpsellDialog);
    if (!upsell)
        return;
    upsell->Currency = CurrencyType::Chips;
    upsell->LevelUpAmount = std::abs(m_rankUpPrice - m_walletBalance);
    const Action<> barsBack = guarded(this, [this] { EnableBarEffects(true); });
    upsell->AcceptCallback.add(barsBack);
    upsell->CancelCallback.add(barsBack);
    manager->OpenDialog(DialogId::UpsellDialog);
    EnableBarEffects(false);
}

// Takes this view off all five callbacks that OpenSacrificeSelection adds, so that opening the
// choice again does not make them run twice.
void CueCardsDialogView::RemoveSelectionCallbacks() {
    if (!selectDialogView)
        return;
    selectDialogView->RankUpSuccessCallback.removeAll(this);
    selectDialogView->RankUpFailCallback.removeAll(this);
    selectDialogView->StartRankupCallback.removeAll(this);
    selectDialogView->PassedToRankUpClose.removeAll(this);
    selectDialogView->CloseCallback.removeAll(this);
}

// The choice of a cue to give up makes a card of some ten milliseconds for each candidate in its first frame. While
// the rank-up is offered, its dialog is made ahead by the dialog manager and its cards here, one a frame, hidden, in
// quiet frames after the details' opening; the choice takes those that still show their cue as it is.
void CueCardsDialogView::makeSacrificeAhead() {
    // A new evaluation may change the candidates, so the cards of the previous one go first.
    dropSacrificeCards();
    if (const auto dialogs = DialogManager::GetInstance())
        dialogs->MakeAhead(DialogId::SelectCueDialog);
    if (m_currentCardData)
        m_sacrificeAhead = makeSacrificeCardsAhead(m_currentCardData);
}

// The target is taken by value: the coroutine shares ownership of it over many frames, even if
// m_currentCardData is replaced meanwhile.
Task CueCardsDialogView::makeSacrificeCardsAhead(std::shared_ptr<vOCueCardData> target) {
    // After the details' own busy frames and the dialog's slices, which take the ten frames after them and six more.
    static constexpr int quietFrames = 17;
    for (int frame = 0; frame < quietFrames; ++frame) {
        co_await nextFrame();
        if (!isAlive())
            co_return;
    }
    // The holder is made once and stays inactive, which keeps the cards under it hidden.
    if (!m_sacrificeHolder) {
        m_sacrificeHolder = SceneObject::create("SacrificeCardsAhead", object());
        m_sacrificeHolder->setActive(false);
    }
    const Template card{std::string(SelectCueDialogView::cardTemplate)};
    for (const auto& data : SelectCueDialogView::candidatesFor(*target)) {
        // Each card enters the list before the next wait, so a cancel during that wait leaves no
        // card that dropSacrificeCards cannot find.
        m_sacrificeCards.push_back(SelectCueDialogView::makeCard(card, data, m_sacrificeHolder));
        co_await nextFrame();
        if (!isAlive())
            co_return;
    }
}

// The task is cancelled before the list is emptied; otherwise it could go on adding cards to it.
void CueCardsDialogView::dropSacrificeCards() {
    m_sacrificeAhead.cancel();
    for (const Ref<CueSelectView>& card : std::exchange(m_sacrificeCards, {}))
        if (card)
            card->object()->destroy();
}

// Gives up the prepared dialog too. makeSacrificeAhead calls only dropSacrificeCards, as it still
// wants that dialog.
void CueCardsDialogView::dropSacrificeAhead() {
    dropSacrificeCards();
    if (const auto dialogs = DialogManager::GetInstance())
        dialogs->DropAhead(DialogId::SelectCueDialog);
}

void CueCardsDialogView::OpenSacrificeSelection() {
    const auto manager = DialogManager::GetInstance();
    // Has to run while selectDialogView still points to the dialog of the previous choice, which
    // the next line replaces.
    RemoveSelectionCallbacks();
    selectDialogView = manager->GetDialog<SelectCueDialogView>(DialogId::SelectCueDialog);
    if (!selectDialogView) {
        ReleaseRankUpControl();
        return;
    }
    selectDialogView->SetCueData(m_currentCardData);
    // Making cards stops first, then the list is handed over and left empty, so a later
    // dropSacrificeCards cannot destroy cards that the choice is using.
    m_sacrificeAhead.cancel();
    selectDialogView->UseCardsMadeAhead(std::exchange(m_sacrificeCards, {}));
    selectDialogView->CloseCallback.add(this, &CueCardsDialogView::OnCloseCallbackForSelect);
    selectDialogView->RankUpSuccessCallback.add(this, &CueCardsDialogView::RUpSuccesCallback);
    selectDialogView->RankUpFailCallback.add(this, &CueCardsDialogView::RUpFailCallback);
    selectDialogView->StartRankupCallback.add(this, &CueCardsDialogView::RRankUpStarted);
    selectDialogView->PassedToRankUpClose.add(this, &CueCardsDialogView::PassedToRankUpOnClose);

    m_SelectDialogShown = true;
    manager->OpenDialog(DialogId::SelectCueDialog);
    EnableBarEffects(false);
    EnableArrow(false);
    // The rank-up's reply comes through the shared level-up events, so its own handlers listen
    // from now on.
    SubscribeRankUp();
}

void CueCardsDialogView::cueRankUpOK(const CueLevelUpRecord& reply) {
    QuorvelLogger::Log("rankup status: ok");
    m_didClickedRankUp = false;
    UnsubscribeRankUp();
    if (const auto data = QuorvelTools::GetDataFromCueInventory(reply.cueID)) {
        data->CardName = m_currentCardData ? m_currentCardData->CardName : data->CardName;
        m_cardDisplay->SetCueData(data);
        m_currentCardData = data;
        FillDetails();
    }
    Show();
    // The selection dialog's success callback reports the rank-up to analytics, once.
}

// The listeners go even when no data came. With data, the cue is looked up in the inventory again
// and the details are rebuilt from it.
void CueCardsDialogView::RUpSuccesCallback(const std::shared_ptr<vOCueCardData>& data, int /*cardsUsed*/, int goldUsed,
                                           std::int64_t sacrificedCue, int level) {
    QuorvelLogger::Log("CueCardsDialogView: RUpSuccesCallback");
    UnsubscribeLevelUp();
    UnsubscribeRankUp();
    if (!data)
        return;
    rankedUpInventoryCue = Inventory::getInventory().findCue(data->Id);
    RefreshDataAfterRankUp();
    AnalyticsManager::Instance().CueRankUp(std::to_string(data->Id), std::to_string(goldUsed),
                                           std::to_string(sacrificedCue), std::to_string(level));
    AudioManager::Instance().PlaySfx("sfx_cue_rankup");
    QuorvelLogger::Log("CueCardsDialogView: RankUp Success Callback!");
}

// Does nothing if the inventory did not find the cue, so the details keep what they showed.
void CueCardsDialogView::RefreshDataAfterRankUp() {
    if (!rankedUpInventoryCue)
        return;
    const auto data = QuorvelTools::ProcessCardData(rankedUpInventoryCue);
    if (m_currentCardData)
        data->CardName = m_currentCardData->CardName;
    m_cardDisplay->SetCueData(data);
    m_currentCardData = data;
    FillDetails();
}

// Holds back a player level-up until EndRankUpHold, and remembers in m_rankUpHoldsLevelUp that
// this rank-up is what holds it.
void CueCardsDialogView::RRankUpStarted() {
    QuorvelLogger::Log("CueCardsDialogView: RRankUpStarted");
    UnsubscribeLevelUp();
    m_RankUpShown = true;
    m_rankUpHoldsLevelUp = true;
    if (const auto monitor = CueRewardMonitor::GetInstance())
        monitor->HasLevelUpAnimation = true;
}

void CueCardsDialogView::RUpFailCallback() {
    QuorvelLogger::Log("CueCardsDialogView: RUpFailCallback");
    UnsubscribeLevelUp();
    UnsubscribeRankUp();
    ReleaseRankUpControl();
    EndRankUpHold();
    // The selection stays open for another try, which subscribes again.
    SubscribeRankUp();
}

void CueCardsDialogView::cueRankUpFailed(std::int64_t /*cueID*/, std::uint8_t /*reason*/) {
    QuorvelLogger::Log("rankup status: failed");
    ReleaseRankUpControl();
    UnsubscribeRankUp();
    EndRankUpHold();
}

// With the callbacks gone, a later close of the choice does not reach OnCloseCallbackForSelect.
// The hold and the rank-up's listeners are left as they are.
void CueCardsDialogView::PassedToRankUpOnClose() {
    QuorvelLogger::Log("CueCardsDialogView: PassedToRankUpOnClose");
    RemoveSelectionCallbacks();
    m_SelectDialogShown = false;
}

// Undoes what opening the choice set up: listeners, callbacks, button lock and hidden arrow. The
// hold ends last, so a waiting player level-up is checked after the details are back.
void CueCardsDialogView::OnCloseCallbackForSelect() {
    QuorvelLogger::Log("CueCardsDialogView: OnCloseCallbackForSelect");
    UnsubscribeLevelUp();
    UnsubscribeRankUp();
    RemoveSelectionCallbacks();
    ReleaseRankUpControl();
    setActive(true);
    EnableArrow(true);
    m_SelectDialogShown = false;
    Show();
    EndRankUpHold();
}

} // namespace quorvel
