#pragma once

#include "game/model/player/Wallet.h"
#include "game/model/records/vOCueCardData.h"
#include "game/model/signals/Signals.h"
#include "game/shop/GoldTopUpCallback_i.h"
#include "game/ui/dialogs/BaseDialog.h"

namespace tindral {
class Animator;
class Button;
class Text;
} // namespace tindral

namespace quorvel {

class CueProperties;
class CueSelectView;
class CustomButtonAdjustableText;
class HomeCueCardView;
class SelectCueDialogView;
struct CueLevelUpRecord;

/// The details of one owned cue: its card, statistics and the actions on it (level up, rank up, equip).
///
/// Openers fetch it from the dialog manager, give it the data (and the card that opened it, if any) and open it:
///
///     const auto dialog = DialogManager::GetInstance()->GetDialog<CueCardsDialogView>(DialogId::CuesDialog);
///     dialog->SetCurrentCard(card);
///     dialog->SetCueData(data);
///     DialogManager::GetInstance()->OpenDialog(DialogId::CuesDialog);
///
/// or in one line `CueCardsDialogView::Open(data, card)`.
class CueCardsDialogView : public BaseDialog, public GoldTopUpCallback_i, public WalletListener_i {
public:
    /// What a tap on the level-up control will do.
    enum class Intent { None = 0, CueProgress = 1, CueLevelUp = 2, CueRankUp = 3 };

    /// Fetches the dialog, fills it and opens it; the card, when given, is told when the cue is equipped.
    static Ref<CueCardsDialogView> Open(const std::shared_ptr<vOCueCardData>& data,
                                        const Ref<HomeCueCardView>& card = nullptr);

    const std::shared_ptr<vOCueCardData>& CueData() const { return m_currentCardData; }
    /// Keeps the object and fills the details; data without an owned cue changes nothing.
    void SetCueData(const std::shared_ptr<vOCueCardData>& data);
    void SetCurrentCard(const Ref<HomeCueCardView>& card) { CurrentCard = card; }
    /// Kept only when none is set yet; told of the cue id when the cue is equipped and no card opened the dialog.
    void OnSelectionCallback(const Action<std::int64_t>& callback);
    /// A room demands this level; above 0 the use button and the special emoji are hidden.
    void SetGatedWagerLevelRequirement(int level);
    void SetGatedWagerWarning(std::string_view text);

    void EnableUse(bool enabled) const;
    void EnableNotice(bool show, std::string_view message);
    void RemoveNotice() { EnableNotice(false, ""); }
    Intent intent() const { return m_myIntent; }

    void Show() override;
    void Hide() override;
    void OnClose() override;
    void OpenNotifier(DialogId id, int index) override;
    void CloseNotifier(DialogId id, int index) override;

    void GoldTopUpSuccess(int goldAmount, int gemCost) override;
    void GoldTopUpFailed(int goldAmount, int gemCost, const std::string& reason) override;

    /// Set to 0 by the cue tile that opens the dialog; nothing reads it.
    std::int64_t UsedCue = 0;

protected:
    void bind(Binder& scene) override;

private:
    // Showing.
    void Initialize();
    void FillDetails();
    void UpdateStats();
    void EvaluateProgression();
    void HideAllProgression();
    void SetLevelUpControl(bool offered);
    void EnableEffectsPerRarity(int category, bool on) const;
    void EnableBarEffects(bool on) const;
    void EnableArrow(bool on) const;
    void RemoveGatedWagerNotice() const;
    bool IsMaxedOut() const;
    void OnPlayerLevelUp(int level, int goldBonus, int gemBonus);
    void OnReceiveLocalSignal(const LocalSignal& signal);
    void OnCueCardsChanged(std::int64_t cueId);
    void walletChanged(std::int16_t currency, std::int64_t newAmount, bool increase) override;

    // Controls.
    void OnClickActiveUseButton();
    void OnClickDisabledUseButton() {}
    void OnClickDisabledLevelUp();
    void OnClickTrade();
    void ClickSpecialEmoji();
    void ShortOnCopiesAcceptCallback();

    // Levelling up.
    void ClickLevelUp();
    void ClickLevelUpsell();
    void cueLevelUpOK(const CueLevelUpRecord& reply);
    void cueLevelUpFailed(std::int64_t cueID, std::uint8_t reason);
    void OnLevelUpTrigger();
    void OnLevelUpTriggerAnimationFinished();
    void RemoveLevelUpAnimationListeners();
    void OnAnimationProgressDone();
    Routine SettleAfterProgressAnimation();
    Task RetryLevelUpAfterTopUp();
    /// The rank-up's choice of a cue to give up, its dialog and its cards, made ahead while the rank-up is offered.
    void makeSacrificeAhead();
    Task makeSacrificeCardsAhead(std::shared_ptr<vOCueCardData> target);
    void dropSacrificeCards();
    void dropSacrificeAhead();
    void SubscribeLevelUp();
    void UnsubscribeLevelUp();
    void ReleaseLevelUpControl();
    /// While a level-up of this dialog is under way, lets the player level-ups that wait for it come.
    void EndLevelUpHold();
    void EndRankUpHold();

    // Ranking up.
    void OnClickedRankUpGo();
    void OpenRankUpUpsell();
    void OpenSacrificeSelection();
    void cueRankUpOK(const CueLevelUpRecord& reply);
    void cueRankUpFailed(std::int64_t cueID, std::uint8_t reason);
    void RUpSuccesCallback(const std::shared_ptr<vOCueCardData>& data, int cardsUsed, int goldUsed,
                           std::int64_t sacrificedCue, int level);
    void RUpFailCallback();
    void RRankUpStarted();
    void PassedToRankUpOnClose();
    void OnCloseCallbackForSelect();
    void RefreshDataAfterRankUp();
    void SubscribeRankUp();
    void UnsubscribeRankUp();
    void RemoveSelectionCallbacks();
    void ReleaseRankUpControl();

    // The screen.
    Ref<CueProperties> m_powerProperty;
    Ref<CueProperties> m_spinProperty;
    Ref<CueProperties> m_guidelineProperty;
    Ref<CueProperties> m_precisionProperty;
    Ref<CueProperties> m_timeProperty;
    Ref<Text> m_cardNumberInfo;
    Ref<Text> m_cardNameInfo;
    Ref<Text> m_cardTypeInfo;
    Ref<Text> m_warningRankUpInfo;
    Ref<Text> m_targetLevelInfo;
    Ref<Text> m_targetLevelPopInfo;
    Ref<Text> m_gatedWagerText;
    Ref<SceneObject> m_effectsUncommon;
    Ref<SceneObject> m_effectsRare;
    Ref<SceneObject> m_effectsEpic;
    Ref<SceneObject> m_effectsLegendary;
    Ref<SceneObject> m_specialEmojiButton;
    Ref<CustomButtonAdjustableText> m_customBtnLevelUp;
    Ref<CustomButtonAdjustableText> m_customBtnRankUp;
    Ref<HomeCueCardView> m_cardDisplay;
    Ref<SceneObject> m_useDisabled;
    Ref<SceneObject> m_useEnabled;
    Ref<SceneObject> m_notice;
    Ref<SceneObject> m_targetLevel;
    Ref<SceneObject> m_cardCoverGlow;
    Ref<SceneObject> m_gatedWagerGroup;
    Ref<Button> m_exitButton;
    Ref<Animator> m_cueLevelUpAnim;

    // What is shown.
    std::shared_ptr<vOCueCardData> m_currentCardData;
    std::shared_ptr<vOCueCardData> m_levelledUpData;
    std::shared_ptr<vOCueCardData> m_oldCardData;
    Ref<HomeCueCardView> CurrentCard;
    Action<std::int64_t> SelectionCallback;
    std::vector<Ref<CueProperties>> barEffects;
    std::vector<int> m_openedDialogs;
    int anCueCards = 0;
    int anCueCardsNeeded = 0;
    int m_levelUpPrice = 0;
    int m_rankUpPrice = 0;
    std::int64_t m_walletBalance = 0;
    Intent m_myIntent = Intent::None;
    bool m_hasGatedWager = false;
    int m_gatedWagerLevelRequirement = 0;
    bool m_lowOnCopies = false;
    bool m_initialized = false;

    // Levelling up and ranking up.
    bool m_didClickedCueLevelUp = false;
    bool m_didClickedRankUp = false;
    bool m_sourceDataUpdatedForPurchase = false;
    std::vector<int> m_levelUpStates;
    bool m_SelectDialogShown = false;
    bool m_RankUpShown = false;
    /// A rank-up of this dialog holds the player level-ups that it brings until its animation has closed.
    bool m_rankUpHoldsLevelUp = false;
    Ref<SelectCueDialogView> selectDialogView;
    Task m_sacrificeAhead;
    Ref<SceneObject> m_sacrificeHolder;
    std::vector<Ref<CueSelectView>> m_sacrificeCards;
    std::shared_ptr<InventoryCue> rankedUpInventoryCue;
};

} // namespace quorvel
