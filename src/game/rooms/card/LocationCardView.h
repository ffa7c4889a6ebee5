#pragma once

#include "engine/scene/Component.h"
#include "game/model/records/vOLocationData.h"
#include "game/model/signals/Signals.h"
#include "game/shop/GoldTopUpCallback_i.h"
#include "game/tutorial/FTUEStates.h"

namespace tindral {
class Animator;
class Image;
class Text;
} // namespace tindral

namespace quorvel {

struct vOCueCasePayload;

class BasicAnimationHandler;
class FontHelper;
class GatedWagerControllerView;
class RoomProgressBar;
class SeasonRoomDummyGroupComponent;
class StartNowShadow;
struct vORoomData;

enum class SeasonRoomState { None, StartsIn, EndsIn, Dummy };

/// One room of the home screen's carousel: shows its cue case, lets the player pick a wager, and starts the match.
///
/// The templates are `LocationCard`, `SeasonRoomCard` and `SeasonRoomFlyerCard`. An animation that the card has begun
/// always sends its closing signal, even when the card is hidden or destroyed half-way.
class LocationCardView : public Component, public GoldTopUpCallback_i {
public:
    using LocationPtr = std::shared_ptr<vOLocationData>;

    static constexpr float ANIMATION_BAR_DURATION = 1.5F;
    /// The game scene has loaded its table and cue.
    static inline Event<> onGameLoaded;

    const LocationPtr& LocationData() const { return m_locationData; }
    /// Ignored while `IsAllowDataMovement` is off. Selects the highest wager, unless the player has stepped to another
    /// one of the same room since the card was last played or rewound: the room's new record keeps that one.
    void SetLocationData(LocationPtr data);
    void InitializeModels();
    /// A card kept in its row while the row was hidden starts again as a new card would: it takes its room's data
    /// (the played card too), and its fee steps from the first wager to the one it is given.
    void Rewind();
    /// The next data that the card takes selects the highest wager again, as after a match.
    void ForgetChosenWager() { m_wagerChosen = false; }
    void CleanUp();
    void SetAsSpacer();
    Ref<SceneObject> GetFTUEEffectsSet() const { return m_FTUEEffectsSet; }

    // Wagers and the lock.
    void UpdateLevel(int level);
    bool IsPlayerLocked() const;
    bool IsLocked() const { return m_isLocked; }
    void UpdateButtonState();
    void ClickAddPotMoneyActive();
    void ClickLessPotMoneyActive();
    std::vector<Wager> GetWagers() const;
    int GetHighestWager() const { return m_highestWager; }
    int GetLowestBalance() const;

    // Starting a match.
    void OnClickActive();
    void OnClickPassive();
    void ClickPlay();
    void SetRoomData();
    void SetCurrentRoomWager();
    void GoldTopUpSuccess(int goldAmount, int gemCost) override;
    void GoldTopUpFailed(int goldAmount, int gemCost, const std::string& reason) override;

    // The cue case.
    void UpdateDisplay();
    void FillData();
    void OnClickInfo();
    void OnClickBooster();
    void ClickClockSet();
    void StartPeek(bool skipToUnlock);
    /// The answer of the peek: the case's details, from which the player can play or start the case early.
    void showCaseDetails(const vOCueCasePayload& peek);

    // Clocks, which the carousel drives once a second.
    void ShowTimeClock(bool value);
    void SetTimerText(std::string_view value, bool IsEnableGreen);
    void EnableTopUIClockSet(bool enabled, bool IsEnableGreen);

    /// Keeps the card locked until the post-match flow has it play its unlock animation.
    void SetRoomForUnlockAnimation();
    Task PlayUnlockAnimation(Action<> seasonRoomcallback = {});
    Task PlayUnlockAnimationNonFTUE();

    // Season rooms and their flyer.
    void EnableSeasonRoomComingSoon(bool comingSoon);
    void SetSesaonRoomFlyerDisplay();
    void ForceLockSeasonRoom(bool asTest);
    void PlaySeasonRoomAnimation1();
    void PlaySeasonRoomAnimation2();
    SeasonRoomState seasonRoomState() const { return m_seasonRoomState; }
    Event<> DoneSeasonRoomFlyerPlacement;

    /// The room whose wagers and unlock division a season room borrows; set it before the card's own data.
    LocationPtr SourceLocationDataForSR;
    std::shared_ptr<vOGatedWagerData> GatedWager;
    bool IsSeasonRoom = false;
    bool IsDummy = false;
    /// Play has the purple look of a room whose case has not started.
    bool SetToPurple = false;
    /// The case's bar is full.
    bool CheckStartNow = false;
    /// Off from the start of a match until its progress is shown, so that the bar can run from where it stood.
    bool IsAllowDataMovement = true;

    // The carousel's bookkeeping.
    int LocalIndex = -1;
    int TaggedForDeletion = 0;
    bool m_hasProgressAnimationForLocation = false;

protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    enum class PlayLook { Enabled, StartNow, Disabled };

    bool hasRoom() const { return m_locationData && m_locationData->CurrentRoom; }
    const Room& room() const;
    /// The source room where this card `borrows` from one, else the card's own data.
    const vOLocationData& sourceIf(bool borrows) const;
    static bool tutorialBlocks();
    void showRoomLook();
    void OnReceiveLocalSignal(const LocalSignal& signal);
    void OnAnimationSignal(const AnimationSignal& signal);
    void OnTutorialReaching(FTUEStates state);

    int GetMaxAllowedIndex() const;
    void SetInitialIndex();
    /// The wager that the player chose in the room that `next` shows again.
    std::optional<Wager> keptWager(const vOLocationData& next) const;
    /// Selects the kept wager where the card's list still offers it, else the highest.
    void selectKeptWager(const Wager& kept);
    void selectWager(int index);
    bool stepWager(int step);
    void UpdateEntryFeeTextDisplay();
    void refreshDivision();
    void OnDivisionShown();
    bool isClosed() const;
    void showPlayLook(PlayLook look);
    void showArrows();
    bool IsGatedWagerRefreshed();
    bool isHeldAtGate();
    Task InitGatedWagers();
    void SetGatedWagerWarning(bool value);

    bool passGatedWager();
    void playOrOfferGold();
    vORoomData& describeRoom();
    void ChangeScreen();
    void ShowRoomLockedPopup();

    void SetIcon();
    void UpdateBoosterGameObjects();
    void openBoosterDialog(const Action<>& accept);
    void ShowUnlockPopup();
    void onRewardUnlocked();
    Task animateProgress(float progress, float previousProgress);
    void playUnlockEffect();

    bool showsStartNow() const;
    void revealStartNow(bool revealed);
    void ScheduleNotification();
    void cancelNotification();
    void showComingSoon(bool comingSoon);
    void showSeasonReward();
    void TurnOnSeasonRoomDummy();
    void OnDonePlacement();

    Ref<SceneObject> m_content;
    Ref<Image> m_backdrop;
    Ref<Text> m_title;
    Ref<Text> roomNameInfo;
    Ref<SceneObject> m_cArcadeBackground;
    Ref<SceneObject> m_FTUEEffectsSet;

    Ref<Text> entryFeeInfo;
    Ref<Text> practiceInfoInfo;
    Ref<FontHelper> m_fontHelper;
    Ref<SceneObject> m_btnEnabledLeft;
    Ref<SceneObject> m_btnEnabledRight;
    Ref<SceneObject> m_btnDisabledLeft;
    Ref<SceneObject> m_btnDisabedRight;
    Ref<SceneObject> m_btnEnabledPlay;
    Ref<SceneObject> m_btnDisabedPlay;
    Ref<SceneObject> m_btnStartNowAllowPlay;
    Ref<SceneObject> m_levelContainer;
    Ref<Text> levelInfo;
    Ref<SceneObject> m_divisionContainer;
    Ref<Image> m_division_badge;
    Ref<Text> m_divisionName;
    /// Says that a better cue is needed for the wager, or would boost the case.
    Ref<SceneObject> m_gatedWagerWarning;
    Ref<GatedWagerControllerView> m_gatedWagerView;

    Ref<SceneObject> lootbox;
    Ref<Image> m_lootCase;
    Ref<Image> m_lootCover;
    Ref<RoomProgressBar> m_progress;
    Ref<SceneObject> m_boost_button;
    Ref<StartNowShadow> m_revealNowComponent;
    Ref<SceneObject> m_clockSet;
    Ref<SceneObject> m_start_now_button;
    Ref<SceneObject> m_time_limit_container;
    Ref<Animator> m_topUIClockset;
    Ref<Text> timeCountInfo;
    Vec2 m_clockPositionOriginal;
    Vec2 m_clockPositionReveal;

    // Only the season templates have these.
    bool m_isFlyer = false;
    /// A hand on Play that the tutorial shows for a while.
    Ref<SceneObject> m_tutorialPointer;
    Ref<Image> m_seasonLogo;
    Ref<SeasonRoomDummyGroupComponent> m_seasonRoomDummyGroupComponent;
    /// What the placeholder stands in for.
    std::vector<Ref<SceneObject>> m_seasonRoomComingSoonGroupList;
    Ref<Text> m_startsIn;
    Ref<Animator> m_seasonRoomAnimator;
    Ref<BasicAnimationHandler> m_basicAnimationHandler;

    LocationPtr m_locationData;
    int m_wagerIndex = 0;
    int m_currentFee = 0;
    int m_highestWager = 0;
    /// The player stepped to the selected wager.
    bool m_wagerChosen = false;
    int rewardProgressFromWager = 0;
    int m_playerLevel = 0;
    int m_playerDivision = 1;
    float m_boostFactor = 0;
    SeasonRoomState m_seasonRoomState = SeasonRoomState::None;
    bool m_isLocked = false;
    bool m_hasUnlockAnimation = false;
    bool m_unlockRoomFromFlow = false;
    bool m_hasProgressAnimation = false;
    bool m_didInitializedModel = false;
    bool m_gatedWagerFlagOn = false;
    bool m_boostable = false;
    bool m_boosted = false;
    bool m_maxBooster = false;
    /// The next match fills the bar: without, and with, the cue's boost.
    bool m_progressfull = false;
    bool m_forCompletion = false;
};

} // namespace quorvel
