/*
 * Fills and runs the details dialog of one owned cue. Open hands over the card and the data before
 * the manager opens the dialog; Show then subscribes to changes, resets the notice and evaluates
 * which progression to offer. Card and wallet changes repeat that evaluation, except while a
 * level-up, a rank-up or the selection of a cue is under way. Other dialogs report their opening
 * and closing here, which hides this one or brings it back. OnClose undoes the subscriptions,
 * holds and callbacks before the base class closes.
 */
#include "game/cues/details/CueCardsDialogView.h"

#include "base/Strings.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/cases/CueRewardMonitor.h"
#include "game/cues/CueVisualStats.h"
#include "game/cues/cards/HomeCueCardView.h"
#include "game/cues/details/CueProperties.h"
#include "game/cues/details/CustomButtonAdjustableText.h"
#include "game/cues/rewards/CueUpgradeRewardPopup.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/cues/Inventory.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/network/MessagePropegator2.h"
#include "game/tutorial/FTUEApplicationView.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupManager.h"

namespace quorvel {

REGISTER_COMPONENT(CueCardsDialogView);

namespace {

struct RarityLook {
    const char* colour;
    const char* name;
};

// The position is the category minus one, so the order matters: category 3 reads index 2, the
// purple "Rare". Each name is both the translation key and the fallback text.
constexpr std::array<RarityLook, 5> rarityLooks{{{"#5dc36e", "Common"},
                                                 {"#199ec4", "Uncommon"},
                                                 {"#9f4aff", "Rare"},
                                                 {"#e02500", "Epic"},
                                                 {"#ffcc00", "Legendary"}}};

std::string rarityText(int category) {
    // Categories outside the table, such as 0 or 6, get the enum's own name without a colour, or
    // the bare number as text if the enum has no name for them.
    if (category < 1 || category > static_cast<int>(rarityLooks.size())) {
        const std::string_view name = nameOf(static_cast<CueCategory>(category));
        return name.empty() ? std::to_string(category) : QuorvelLocalization::Translate(name, name);
    }
    const RarityLook& look = rarityLooks.at(static_cast<std::size_t>(category - 1));
    // Whole letters, so that a translation's umlauts are capitals too.
    const std::string name = strings::upper(QuorvelLocalization::Translate(look.name, look.name));
    return fmt::format("<color={}>{}</color>", look.colour, name);
}

std::string statLabel(const MessagesConfig::Message& message) {
    return QuorvelTools::CapitalizeFirst(message());
}

} // namespace

// Returns null when the manager has no such dialog. Without a card, the card of an earlier opening
// is cleared too, so equipping falls back to the selection callback.
Ref<CueCardsDialogView> CueCardsDialogView::Open(const std::shared_ptr<vOCueCardData>& data,
                                                 const Ref<HomeCueCardView>& card) {
    const auto manager = DialogManager::GetInstance();
    auto dialog = manager->GetDialog<CueCardsDialogView>(DialogId::CuesDialog);
    if (!dialog)
        return nullptr;
    dialog->SetCurrentCard(card);
    dialog->SetCueData(data);
    manager->OpenDialog(DialogId::CuesDialog);
    return dialog;
}

// The strings are the names that the scene is looked up by, so renaming a member or a method does
// not rename them. Fields bound as optional may stay empty and need a check before use.
void CueCardsDialogView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("m_powerProperty", m_powerProperty);
    scene.field("m_spinProperty", m_spinProperty);
    scene.field("m_guidelineProperty", m_guidelineProperty);
    scene.field("m_precisionProperty", m_precisionProperty);
    scene.field("m_timeProperty", m_timeProperty);
    scene.field("m_cardNumberInfo", m_cardNumberInfo);
    scene.field("m_cardNameInfo", m_cardNameInfo);
    scene.field("m_cardTypeInfo", m_cardTypeInfo);
    scene.field("m_warningRankUpInfo", m_warningRankUpInfo);
    scene.field("m_targetLevelInfo", m_targetLevelInfo);
    scene.optional("m_targetLevelPopInfo", m_targetLevelPopInfo);
    scene.field("m_gatedWagerText", m_gatedWagerText);
    scene.optional("m_effectsUncommon", m_effectsUncommon);
    scene.optional("m_effectsRare", m_effectsRare);
    scene.optional("m_effectsEpic", m_effectsEpic);
    scene.optional("m_effectsLegendary", m_effectsLegendary);
    scene.field("m_specialEmojiButton", m_specialEmojiButton);
    scene.field("m_customBtnLevelUp", m_customBtnLevelUp);
    scene.field("m_customBtnRankUp", m_customBtnRankUp);
    scene.field("m_cardDisplay", m_cardDisplay);
    scene.optional("m_useDisabled", m_useDisabled);
    scene.optional("m_useEnabled", m_useEnabled);
    scene.field("m_notice", m_notice);
    scene.field("m_targetLevel", m_targetLevel);
    scene.field("m_cardCoverGlow", m_cardCoverGlow);
    scene.field("m_gatedWagerGroup", m_gatedWagerGroup);
    scene.field("m_exitButton", m_exitButton);
    scene.field("m_cueLevelUpAnim", m_cueLevelUpAnim);

    scene.handler("OnClickActiveUseButton", &CueCardsDialogView::OnClickActiveUseButton);
    scene.handler("OnClickDisabledUseButton", &CueCardsDialogView::OnClickDisabledUseButton);
    scene.handler("OnClickDisabledLevelUp", &CueCardsDialogView::OnClickDisabledLevelUp);
    // Both disabled controls lead to the same offer to visit the shop.
    scene.handler("OnClickDisabledRankUp", &CueCardsDialogView::OnClickDisabledLevelUp);
    scene.handler("OnClickTrade", &CueCardsDialogView::OnClickTrade);
    scene.handler("ClickSpecialEmoji", &CueCardsDialogView::ClickSpecialEmoji);
    scene.handler("ClickLevelUp", &CueCardsDialogView::ClickLevelUp);
    scene.handler("ClickLevelUpsell", &CueCardsDialogView::ClickLevelUpsell);
    scene.handler("OnClickedRankUpGo", &CueCardsDialogView::OnClickedRankUpGo);
    // The scene's name for this handler differs from the method's name.
    scene.handler("OnLevelUpAnimationFinished", &CueCardsDialogView::OnLevelUpTriggerAnimationFinished);
}

void CueCardsDialogView::SetCueData(const std::shared_ptr<vOCueCardData>& data) {
    // The object is shared, not copied, so progress written to it later also reaches the opener.
    // It is stored before FillDetails checks for an owned cue, which is why the handlers check
    // InventoryCue again.
    m_currentCardData = data;
    FillDetails();
}

void CueCardsDialogView::OnSelectionCallback(const Action<std::int64_t>& callback) {
    if (!SelectionCallback)
        SelectionCallback = callback;
}

void CueCardsDialogView::SetGatedWagerLevelRequirement(int level) {
    m_gatedWagerLevelRequirement = level;
    if (level <= 0)
        return;
    m_hasGatedWager = true;
    // Used for its side effect of hiding the disabled control; the enabled one is hidden right
    // after, so neither remains.
    EnableUse(true);
    if (m_useEnabled)
        m_useEnabled->setActive(false);
    m_specialEmojiButton->setActive(false);
}

// Show clears this warning again unless a level requirement above 0 has been set, so a caller that
// wants it to stay must set both.
void CueCardsDialogView::SetGatedWagerWarning(std::string_view text) {
    if (text.empty())
        return;
    m_gatedWagerGroup->setActive(true);
    m_gatedWagerText->setText(text);
    if (m_useEnabled)
        m_useEnabled->setActive(false);
    if (m_useDisabled)
        m_useDisabled->setActive(false);
    m_specialEmojiButton->setActive(false);
}

void CueCardsDialogView::EnableUse(bool enabled) const {
    if (m_useEnabled)
        m_useEnabled->setActive(enabled);
    if (m_useDisabled)
        m_useDisabled->setActive(!enabled);
}

void CueCardsDialogView::EnableNotice(bool show, std::string_view message) {
    // Runs only when a notice is taken away after exactly two level-up states were recorded. The
    // monitor's animation flag is dropped first, then the pending level-up is checked and the
    // card's own level-up state is refreshed.
    if (!show && m_levelUpStates.size() == 2 && m_cardDisplay) {
        if (const auto monitor = CueRewardMonitor::GetInstance()) {
            monitor->HasLevelUpAnimation = false;
            monitor->CheckLevelUpPendingObject();
        }
        m_cardDisplay->CheckForLevelUp();
    }
    m_notice->setActive(show);
    m_warningRankUpInfo->setText(message);
    if (show)
        EnableArrow(false);
}

// Show calls this once, guarded by the flag set here.
void CueCardsDialogView::Initialize() {
    m_initialized = true;
    barEffects = {m_powerProperty, m_spinProperty, m_guidelineProperty, m_timeProperty};
    m_powerProperty->SetLabel(statLabel(MessagesConfig::MSG_PROPERTY_POWER));
    m_spinProperty->SetLabel(statLabel(MessagesConfig::MSG_PROPERTY_SPIN));
    m_guidelineProperty->SetLabel(statLabel(MessagesConfig::MSG_PROPERTY_GUIDELINE));
    m_timeProperty->SetLabel(statLabel(MessagesConfig::MSG_PROPERTY_TIME));
    // Without this feature the precision row is hidden and barEffects holds four rows; with it,
    // five. UpdateStats fills the row in both cases.
    const bool precision = features().m_isCueControlOn;
    m_precisionProperty->object()->setActive(precision);
    if (precision) {
        barEffects.push_back(m_precisionProperty);
        m_precisionProperty->SetLabel(statLabel(MessagesConfig::MSG_PROPERTY_ACCURACY));
    }
    MessagePropegator2::Level.addUnique(this, &CueCardsDialogView::OnPlayerLevelUp);
    applicationModel().BroadCastLocalAction.addUnique(this, &CueCardsDialogView::OnReceiveLocalSignal);
}

void CueCardsDialogView::FillDetails() {
    const auto& data = m_currentCardData;
    // Leaves the labels as they are when there is no owned cue to describe.
    if (!data || !data->InventoryCue)
        return;
    const InventoryCue& cue = *data->InventoryCue;
    m_cardNameInfo->setPlainText(data->CardName);
    m_cardTypeInfo->setText(rarityText(static_cast<int>(cue.getRarity())));
    m_cardDisplay->SetCueData(data);
    m_cardDisplay->SetDetailsFromResource();
    m_cardNameInfo->setPlainText(data->CardName);
    m_cardNumberInfo->setText(std::to_string(data->Id));
    UpdateStats();
    // Both actions start from the same gold price, the cue's next upgrade.
    m_levelUpPrice = m_rankUpPrice = cue.getUpgradeCueGoldPrice();
    // Every fill that gets this far reports a view, so a refresh through SetCueData counts as
    // well.
    AnalyticsManager::Instance().CueViewDialog(std::to_string(data->Id));
}

// Needs current data with an owned cue; it dereferences both without a check.
void CueCardsDialogView::UpdateStats() {
    const CueVisualStats visual = CueVisualStats::of(*m_currentCardData->InventoryCue);
    // The order must match the order of visual.stats, since both are read with the same index. The
    // names go only to the log and differ from the labels on screen: "Accuracy" is the guideline
    // row here, while the accuracy message labels the precision row.
    const std::array<std::pair<const char*, Ref<CueProperties>>, CueVisualStats::Count> rows{
        {{"Power", m_powerProperty},
         {"Spin", m_spinProperty},
         {"Accuracy", m_guidelineProperty},
         {"Precision", m_precisionProperty},
         {"Time", m_timeProperty}}};
    // Bars take fractions of the highest value. If that were 100, a stat of 40 with 55 next and 90
    // at most would give 0.4, 0.55 and 0.9, with "+15" as the estimate.
    const auto scale = static_cast<float>(CueVisualStats::high);
    for (std::size_t stat = 0; stat < rows.size(); ++stat) {
        const auto [current, next, max] = visual.stats.at(stat);
        const auto& [name, row] = rows.at(stat);
        const int gain = next - current;
        row->SetActualProgress(static_cast<float>(current) / scale);
        row->SetPredictedProgress(static_cast<float>(next) / scale);
        row->SetFinalValue(static_cast<float>(max) / scale);
        // A stat that the next level leaves unchanged shows no estimate, rather than "+0".
        row->SetEstimateValue(gain != 0 ? fmt::format("+{}", gain) : "");
        // This overload sets the text, which is the current value, while the float one above
        // passes the maximum. The temporary string lives only until the call returns, so the view
        // must not be kept.
        row->SetFinalValue(std::string_view(std::to_string(current)));
        QuorvelLogger::Log("StatsProperties: Name:{}, mainBarValue:{}, estimate:{}, maxBar:{}, result:{}", name,
                           current, next, max, current);
    }
}

void CueCardsDialogView::RemoveGatedWagerNotice() const {
    m_gatedWagerGroup->setActive(false);
    m_gatedWagerText->setText("");
}

void CueCardsDialogView::Show() {
    QuorvelLogger::Log("Show:SelectDialogOpen:{}, RankupOpen:{}", m_SelectDialogShown, m_RankUpShown);
    const auto manager = DialogManager::GetInstance();
    // While the selection or the rank-up animation is up, nothing is touched; CloseNotifier calls
    // Show again once the rank-up has closed.
    if (m_SelectDialogShown || (manager && manager->IsDisplayed(DialogId::RankupAnimationDialogV2)))
        return;
    setActive(true);
    if (!m_initialized)
        Initialize();
    // Show can run several times between two closings, so the handler must not be added twice.
    Inventory::getInventory().cueCardsChanged.addUnique(this, &CueCardsDialogView::OnCueCardsChanged);
    Wallet::getWallet().addListener(this);
    EnableBarEffects(true);
    BaseDialog::Show();

    // Must come before EnableNotice: two states left from an earlier level-up would otherwise make
    // it touch the reward monitor.
    m_levelUpStates.clear();
    m_sourceDataUpdatedForPurchase = true;
    EnableNotice(false, "");
    m_cardDisplay->SetIsSelected(false);
    EvaluateProgression();

    const auto& data = m_currentCardData;
    // Compares ids, so the tab appears only on the cue that is equipped now.
    m_cardDisplay->ShowInUseTab(data && Inventory::getInventory().getEquippedCue()->getCueID() == data->Id);
    // Follows EvaluateProgression, as in the two change handlers, so that a cue at its maximum
    // ends with the level-up control hidden whatever the evaluation chose.
    if (IsMaxedOut())
        m_customBtnLevelUp->Hide();

    FTUEModule& tutorial = FTUEModule::Instance();
    // On this tutorial step the player cannot equip the cue, but can leave.
    if (!tutorial.HasFinishedFTUE && tutorial.GetCurrentState() == FTUEStates::STATE_11) {
        EnableUse(false);
        m_exitButton->setInteractable(true);
        m_cardDisplay->ChangeArrowMaterialToNone();
        // A cue that cannot level up now (its cards went into a level before a restart) skips that lesson.
        const bool canLevelUp = m_customBtnLevelUp->IsNormalState();
        // The next step gets its target control before the overlay moves on to it.
        if (canLevelUp)
            tutorial.PassObjectReference(m_customBtnLevelUp->object(), FTUEStates::STATE_12);
        if (const auto overlay = tutorial.GetApplicationFTUEView())
            overlay->Reach(canLevelUp ? FTUEStates::STATE_12 : FTUEStates::STATE_13);
    }
    // Comes after the tutorial branch, whose EnableUse call shows the disabled control; under a
    // wager requirement neither control may stay visible.
    if (m_hasGatedWager) {
        if (m_useEnabled)
            m_useEnabled->setActive(false);
        if (m_useDisabled)
            m_useDisabled->setActive(false);
    } else {
        RemoveGatedWagerNotice();
    }
    // Nothing a cue unlocks is shown from here yet: the rewards popup stays closed.
    m_specialEmojiButton->setActive(false);
}

// Does not itself remove the listeners for local signals, card counts and the wallet; OnClose
// does. Those handlers can therefore run while the dialog is hidden, and walletChanged checks
// isActiveInHierarchy for that.
void CueCardsDialogView::Hide() {
    BaseDialog::Hide();
    MessagePropegator2::Level.removeAll(this);
    UnsubscribeLevelUp();
    UnsubscribeRankUp();
    // Closed by the manager, it hears of no rank-up's end any more.
    EndLevelUpHold();
    EndRankUpHold();
}

void CueCardsDialogView::OnClose() {
    // Several buttons end in this method, so a second call during closing must not repeat the
    // clean-up or the analytics event.
    if (isClosing())
        return;
    EnableEffectsPerRarity(0, false);
    AnalyticsManager::Instance().CueCloseDialog();
    MessagePropegator2::Level.removeAll(this);
    applicationModel().BroadCastLocalAction.removeAll(this);
    Inventory::getInventory().cueCardsChanged.removeAll(this);
    Wallet::getWallet().removeListener(this);
    UnsubscribeLevelUp();
    UnsubscribeRankUp();
    EndLevelUpHold();
    EndRankUpHold();
    RemoveSelectionCallbacks();
    dropSacrificeAhead();
    // Closed by the player during the lessons: the way back home comes next.
    if (FTUEModule& tutorial = FTUEModule::Instance(); tutorial.GetCurrentState() == FTUEStates::STATE_13)
        if (const auto overlay = tutorial.GetApplicationFTUEView())
            overlay->Reach(FTUEStates::STATE_15);
    // Applies only if a room demanded a level and the player accepted the trip to the shop. With a
    // requirement of 5 and an ordinary close, the close callback stays in place.
    if (m_gatedWagerLevelRequirement > 0 && m_lowOnCopies) {
        CancelOutCloseCallback();
        UnsubscribeAll();
    }
    BaseDialog::OnClose();
}

void CueCardsDialogView::OnPlayerLevelUp(int level, int /*goldBonus*/, int /*gemBonus*/) {
    if (m_targetLevelPopInfo)
        m_targetLevelPopInfo->setText(std::to_string(level));
}

void CueCardsDialogView::OnReceiveLocalSignal(const LocalSignal& signal) {
    // The exchange runs only for this event, and clears the flag before Show. CloseNotifier tests
    // the same flag, so whichever report of the rank-up's end comes first does the work and the
    // other finds nothing to do.
    if (signal.EventType == LocalEvents::RankUpClosed && std::exchange(m_RankUpShown, false)) {
        Show();
        EndRankUpHold();
    }
}

// Cards that a case or the server brings while the details are up count at once. A level-up or a rank-up under way
// tells its own count when it ends.
void CueCardsDialogView::OnCueCardsChanged(std::int64_t cueId) {
    const auto& data = m_currentCardData;
    // Ignores other cues, and counts that arrive during an operation with its own ending.
    if (!data || data->Id != cueId || !data->InventoryCue || isClosing() || m_didClickedCueLevelUp || m_RankUpShown ||
        m_SelectDialogShown)
        return;
    if (const auto monitor = CueRewardMonitor::GetInstance(); monitor && monitor->HasLevelUpAnimation)
        return;
    // The shared record is brought up to date before the card and the evaluation use it: with 12
    // cards held and 10 needed, Progress becomes 12 and NextRequirement 10.
    data->Progress = data->InventoryCue->getCueCards();
    data->NextRequirement = data->InventoryCue->getCueCardsNeeded();
    m_cardDisplay->SetCueData(data);
    EvaluateProgression();
    if (IsMaxedOut())
        m_customBtnLevelUp->Hide();
}

// Gold that comes while the details are up, as a level's reward or from the server, decides at once whether the level
// is paid for: a control left offering gold that the wallet now holds does nothing when tapped.
void CueCardsDialogView::walletChanged(std::int16_t currency, std::int64_t /*newAmount*/, bool /*increase*/) {
    const auto& data = m_currentCardData;
    // Gold is the currency called Chips here; changes in other currencies are ignored. The new
    // amount is not used, as the evaluation is simply run again.
    if (static_cast<CurrencyType>(currency) != CurrencyType::Chips || !data || !data->InventoryCue || isClosing() ||
        !isActiveInHierarchy() || m_didClickedCueLevelUp || m_RankUpShown || m_SelectDialogShown)
        return;
    if (const auto monitor = CueRewardMonitor::GetInstance(); monitor && monitor->HasLevelUpAnimation)
        return;
    EvaluateProgression();
    if (IsMaxedOut())
        m_customBtnLevelUp->Hide();
}

void CueCardsDialogView::OnClickActiveUseButton() {
    const auto& data = m_currentCardData;
    if (!data || !data->InventoryCue || isClosing())
        return;
    // The card that opened the dialog takes precedence; the callback is told only when there is
    // none.
    if (CurrentCard)
        CurrentCard->SelectFromPopup();
    else if (SelectionCallback)
        SelectionCallback(data->Id);
    m_cardDisplay->ShowInUseTab(true);
    // Equipped before the broadcast, so that listeners asking the inventory already find the new
    // cue.
    Inventory::getInventory().setEquippedCue(data->InventoryCue);
    AnalyticsManager::Instance().CueUse();
    broadcast(LocalEvents::ChangedEquippedCue);
    OnClose();
}

// Leaves the details open; only accepting the offer closes them, through
// ShortOnCopiesAcceptCallback.
void CueCardsDialogView::OnClickDisabledLevelUp() {
    PopupManager::GetInstance()->OpenPopup(
        PopupId::LowOnCopiesPopup, guarded(this, &CueCardsDialogView::ShortOnCopiesAcceptCallback), {},
        QuorvelLocalization::Translate("CUE_LOW_ON_COPIES", "LOW ON COPIES"),
        QuorvelLocalization::Translate("CUE_LOW_ON_COPIES_TEXT", "Visit the shop to find more copies."), false,
        QuorvelLocalization::Translate("CUE_SHOP", "SHOP"));
}

void CueCardsDialogView::ShortOnCopiesAcceptCallback() {
    broadcast(LocalEvents::AutoSelectHomeShopButton, NavigationButtonId::Shop);
    // Must be set before OnClose, which reads it to decide about the close callback.
    m_lowOnCopies = true;
    OnClose();
}

void CueCardsDialogView::OnClickTrade() {
    // Closing comes first here, unlike on the way to the shop, and m_lowOnCopies is not set.
    OnClose();
    broadcast(LocalEvents::AutoSelectHomeTradeButton, NavigationButtonId::Trade);
}

void CueCardsDialogView::ClickSpecialEmoji() {
    const auto popup = PopupManager::GetInstance()->OpenAndGetPopup(
        PopupId::CueUpgradeRewardPopup, {}, {},
        QuorvelLocalization::Translate("CUE_UPGRADE_REWARDS", "UPGRADE REWARDS"), "", false, "");
    // The popup gets the cue only if it really is of the rewards type.
    if (const auto rewards = popup.as<CueUpgradeRewardPopup>())
        rewards->SetCueData(m_currentCardData);
}

void CueCardsDialogView::OpenNotifier(DialogId id, int index) {
    // Noted even when the dialog reports its own opening, which is otherwise ignored.
    m_coverIndex = index;
    if (id == m_dialog_id)
        return;
    m_openedDialogs.push_back(index);
    // Only a dialog at the same place or above hides this one. At sibling index 2, an opening at 3
    // hides it, while one at 1 is recorded but leaves it visible.
    if (index >= object()->siblingIndex())
        setActive(false);
}

void CueCardsDialogView::CloseNotifier(DialogId id, int index) {
    // Removes every entry with this index, so one closing also clears duplicates.
    std::erase(m_openedDialogs, index);
    if (id == DialogId::RankupAnimationDialogV2 && m_RankUpShown) {
        // Cleared before Show, so that a later RankUpClosed signal does not show the details a
        // second time.
        m_RankUpShown = false;
        QuorvelLogger::Log("CueCardsDialogView: SelectShown:{}, RankupShown:{}", m_SelectDialogShown, m_RankUpShown);
        // Activated directly when nothing else is open, because Show can return before its own
        // activation if the manager still reports the rank-up as displayed.
        if (m_openedDialogs.empty()) {
            setActive(true);
        } else {
            RefreshDataAfterRankUp();
        }
        Show();
        // Released after Show has been called, so the player level-ups held back by the rank-up do
        // not come before it.
        EndRankUpHold();
        return;
    }
    // Comes back only when no recorded dialog is left and the one closing is the last that was
    // noted as opened; a dialog already closing stays as it is.
    if (m_openedDialogs.empty() && index == m_coverIndex && !isClosing())
        setActive(true);
}

} // namespace quorvel
