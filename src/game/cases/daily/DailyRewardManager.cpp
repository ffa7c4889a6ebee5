/*
 * Runs the daily login reward from the lounge's messages to the dialogs. A claimable streak is
 * stored as shared state and shown as a calendar; a claim goes to the lounge, and its answer
 * closes the calendar, plays the reward as a case of one slot and reopens the calendar with the
 * new position. The answer's position and wait are parked in members until that reopening, so they
 * must be set before the reward is opened. In the welcome flow each way through, failures
 * included, ends in a wait for the inventory and the practice room, after which the tutorial match
 * starts.
 */
#include "game/cases/daily/DailyRewardManager.h"

#include "game/analytics/AnalyticsManager.h"
#include "game/home/services/NotificationManager.h"
#include "game/login/StartupWatch.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/content/CueListImageResource.h"
#include "game/model/cues/Inventory.h"
#include "game/model/records/vOCueCasePayload.h"
#include "game/model/records/vOLocationData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/network/GameEnvironment.h"
#include "game/network/MessagePropegator2.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/loader/PleaseWaitDialogAsLoaderView.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/sound/AudioManager.h"
#include "protocol/lounge/ShopRecords.h"

#include <algorithm>
#include <array>

namespace quorvel {

namespace {

/// Below this a reminder would arrive about when the reward does.
constexpr std::int64_t shortestReminderMs = 1001;
// Positions count from 0, so the seven days are 0 to 6, and 7 means that the whole streak has been
// claimed.
constexpr int lastDayIndex = 6;
constexpr int streakLength = 7;
/// What the reward is shown as: a case of one slot.
constexpr std::int64_t dailyCaseId = 3000;
constexpr int dailyCaseCover = 3;

bool isTutorialUnfinished() {
    return !FTUEModule::Instance().HasFinishedFTUE;
}

// Gold wins if both flags are set; with neither, the reward is a cue card.
TypeIcon typeOf(bool gems, bool gold) {
    return gold ? TypeIcon::gold : gems ? TypeIcon::gem : TypeIcon::cuecard;
}

std::string amountText(std::int64_t amount) {
    return amount > 0 ? "x" + QuorvelTools::AddCommaSeparator(static_cast<double>(amount), true) : std::string{};
}

/// A calendar made ahead for a new player that does not open.
void dropWelcomeCalendar() {
    // Without a dialog manager there is nothing to drop, so the call does nothing.
    if (const auto dialogs = DialogManager::GetInstance())
        dialogs->DropAhead(DialogId::LoginDailyRewardsDialog);
}

} // namespace

void DailyRewardManager::Initialize() {
    // A second call would subscribe every handler again, and each message would then be handled
    // twice.
    if (std::exchange(m_initialized, true))
        return;
    MessagePropegator2::LoungeLoginOK.add(this, &DailyRewardManager::foreseeWelcomeCalendar);
    MessagePropegator2::DailyRewards.add(this, &DailyRewardManager::DailyRewards);
    MessagePropegator2::ClaimDailyRewardOK.add(this, &DailyRewardManager::ClaimDailyRewardsOK);
    MessagePropegator2::ClaimDailyRewardFailed.add(this, &DailyRewardManager::ClaimDailyRewardFailed);
    applicationModel();
}

bool DailyRewardManager::isWelcomeFlow() {
    return features().m_FTUEWW3_isOn && isTutorialUnfinished();
}

void DailyRewardManager::foreseeWelcomeCalendar(const LoginRecord& login) const {
    // The tutorial's state is read from the login record that has just come in, not through
    // `isWelcomeFlow`, which asks the tutorial module.
    if (!features().m_FTUEWW3_isOn || login.completedFtue)
        return;
    // A new player's way into the tutorial begins with the day's rewards.
    StartupWatch::Instance().expect(StartupStep::DailyRewards);
    // Once the welcome calendar has been opened, a later login in the same run does not prepare
    // another.
    if (!m_isOpened)
        if (const auto dialogs = DialogManager::GetInstance())
            dialogs->MakeAhead(DialogId::LoginDailyRewardsDialog, 0);
}

// A positive wait means that today's reward is taken; zero or less means that it can be claimed
// now. Only a claimable message with rewards replaces the stored state. The wait is tested first,
// so a message that has both a wait and an empty list does not log the warning.
void DailyRewardManager::DailyRewards(int a_nCurrentRewardIndex, std::int64_t a_nMillisUntilNextClaim,
                                      const std::vector<DailyRewardRecord>& cRewards) {
    QuorvelLogger::Log("DailyRewards=====>CurrentRewardIndex:{},MillisUntilNextClaim:{}", a_nCurrentRewardIndex,
                       a_nMillisUntilNextClaim);
    // Reported before any branch, so that the watch stops waiting however the message turns out.
    StartupWatch::Instance().arrived(StartupStep::DailyRewards);
    if (a_nMillisUntilNextClaim > 0) {
        // Position 3 with 5000 ms left schedules a reminder; 800 ms is too short, and position 7
        // has no further day to remind of.
        if (a_nCurrentRewardIndex <= lastDayIndex && a_nMillisUntilNextClaim >= shortestReminderMs)
            ScheduleNotification(a_nMillisUntilNextClaim, a_nCurrentRewardIndex);
        // Today's reward is taken: a new player goes on to the tutorial without the calendar.
        if (isWelcomeFlow()) {
            dropWelcomeCalendar();
            startTutorialWhenReady(0);
        }
        return;
    }
    if (cRewards.empty()) {
        QuorvelLogger::LogWarning("A claimable login streak without rewards: no calendar to show");
        // A new player goes on to the tutorial without the calendar, as when today's reward is taken.
        if (isWelcomeFlow()) {
            dropWelcomeCalendar();
            startTutorialWhenReady(0);
        }
        return;
    }

    // A new object is built for each claimable message instead of changing the old one, so a
    // holder of the previous state does not see it change underneath.
    auto state = std::make_shared<vODailyRewardInfoData>();
    state->CurrentRewardIndex = a_nCurrentRewardIndex;
    state->MillisUntilNextClaim = a_nMillisUntilNextClaim;
    for (const DailyRewardRecord& record : cRewards) {
        const auto reward = std::make_shared<vODailyRewardData>(vODailyRewardData{.CueCardId = record.cueID,
                                                                                  .IsGem = record.gems,
                                                                                  .IsGold = record.gold,
                                                                                  .Amount = record.amount,
                                                                                  .Order = record.order});
        QuorvelLogger::Log("vODailyRewardData=====>Order:{},CueCardId:{},Amount:{},IsGem:{},IsGold:{}", reward->Order,
                           reward->CueCardId, reward->Amount, reward->IsGem, reward->IsGold);
        state->DailyRewardList.push_back(reward);
    }
    currentDailyRewardInfoData = state;

    if (isWelcomeFlow()) {
        AnalyticsManager::Instance().SendWelcomPopup_01();
        // The welcome flow implies that its feature is on, so the check inside this method cannot
        // turn the calendar away here.
        OnOpenDailyRewardDialog(state, {});
        // Marks the state as shown, so that `OpenIfAnyDailyLoginReward` does not open the same
        // calendar a second time.
        state->IsOpened = true;
        m_isOpened = true;
        // The login's progress screen stays up behind the calendar until the tutorial match starts.
        if (const auto dialogs = DialogManager::GetInstance())
            if (const auto loader =
                    dialogs->findDialog(DialogId::PleaseWaitDialogAsLoader).as<PleaseWaitDialogAsLoaderView>())
                loader->HoldNotice();
        // A notice that the login took long, from before a fresh one, would cover the calendar.
        if (const auto popups = PopupManager::GetInstance())
            popups->ClosePopup(PopupId::NoticePopup);
    } else if (features().m_FTUEWW3_isOn || !isTutorialUnfinished()) {
        // The calendar opens once home is up: it is made ready meanwhile, a slice a frame.
        if (const auto dialogs = DialogManager::GetInstance())
            dialogs->MakeAhead(DialogId::LoginDailyRewardsDialog);
    }
}

void DailyRewardManager::OpenIfAnyDailyLoginReward() {
    QuorvelLogger::Log("DailyRewardManager: OpenIfAnyDailyLoginReward ");
    // Does nothing before the first claimable message and after the state has been shown, so it
    // can be called whenever home comes up.
    if (!currentDailyRewardInfoData || currentDailyRewardInfoData->IsOpened)
        return;
    OnOpenDailyRewardDialog(currentDailyRewardInfoData, {});
    currentDailyRewardInfoData->IsOpened = true;
}

void DailyRewardManager::OnOpenDailyRewardDialog(const std::shared_ptr<vODailyRewardInfoData>& rewardInfoData,
                                                 Action<> callback) {
    // With the welcome feature off, an unfinished tutorial keeps the calendar away. The callback
    // is dropped uncalled; for `CallFTUEGame` this changes nothing, as it returns at once while
    // that feature is off.
    if (!features().m_FTUEWW3_isOn && isTutorialUnfinished()) {
        QuorvelLogger::Log("DailyRewardManager: FTUE is active, skipping daily rewards dialog.");
        return;
    }
    QuorvelLogger::Log("DailyRewardManager: Opening daily reward dialog.");
    if (const auto dialogs = DialogManager::GetInstance())
        dialogs->OpenDailyLoginRewardDialog(rewardInfoData, std::move(callback));
}

// Only sends the request. The result comes later as a message, in `ClaimDailyRewardsOK` or
// `ClaimDailyRewardFailed`, and both report the Claim step that is expected here. It is expected
// before sending, so the answer cannot come ahead of it.
void DailyRewardManager::ClaimDailyRewards() {
    // The calendar has closed: a new player sees nothing but the loader until the answer.
    if (isWelcomeFlow())
        StartupWatch::Instance().expect(StartupStep::Claim);
    if (const auto lounge = GameEnvironment::getLoungeCommunicator())
        lounge->claimDailyReward();
}

void DailyRewardManager::ClaimDailyRewardsOK(const DailyRewardClaimRecord& claim) {
    QuorvelLogger::Log(
        "ClaimDailyRewardsOK=====>a_nCurrentRewardIndex:{},a_nCueID:{},a_bGems:{},a_bGold:{},a_nAmount:{},"
        "a_nMillisTillNextReward:{}",
        claim.currentRewardIndex, claim.cueID, claim.gems, claim.gold, claim.amount, claim.millisTillNextReward);
    StartupWatch::Instance().arrived(StartupStep::Claim);
    CueCategory rarity = CueCategory::Common;
    // Gold and gems belong to no cue and keep the Common rarity; only a cue reward has to be found
    // in the resources.
    if (!claim.gems && !claim.gold) {
        const CueListImageResource* cue = CueListImageResource::Database::GetCueByBundleId(std::to_string(claim.cueID));
        // This check comes before anything is stored or scheduled, so an unknown cue leaves the
        // parked position and wait as they were and opens no reward.
        if (!cue) {
            if (const auto dialogs = DialogManager::GetInstance())
                dialogs->DropAhead(DialogId::ClaimDailyRewardsDialog);
            // Nothing to show; a new player still goes on to the tutorial.
            if (isWelcomeFlow())
                startTutorialWhenReady(0);
            return;
        }
        rarity = cue->CueCategory;
    }
    // Parked here rather than written to the shared state, which changes only in
    // `ReOpenDailyRewardDialog`, once the reward has been shown.
    currentMillisTillNextReward = claim.millisTillNextReward;
    currentRewardIndex = claim.currentRewardIndex;
    if (currentRewardIndex <= lastDayIndex && currentMillisTillNextReward >= shortestReminderMs)
        ScheduleNotification(currentMillisTillNextReward, currentRewardIndex);
    // The calendar is closed before the reward opens; the callback handed over with the reward
    // opens it again.
    if (const auto dialogs = DialogManager::GetInstance())
        dialogs->SafeClose(DialogId::LoginDailyRewardsDialog);
    OpenClaimedDailyReward(claim.cueID, rarity, claim.gems, claim.gold, claim.amount);
}

// The position and the wait are only logged: a failed claim leaves the stored state unchanged and
// schedules no reminder.
void DailyRewardManager::ClaimDailyRewardFailed(int a_nCurrentRewardIndex, std::int64_t a_nMillisUntilNextClaim) {
    QuorvelLogger::LogError("ClaimDailyRewardFailed=====>a_nCurrentRewardIndex:{},a_nMillisUntilNextClaim:{}",
                            a_nCurrentRewardIndex, a_nMillisUntilNextClaim);
    StartupWatch::Instance().arrived(StartupStep::Claim);
    AudioManager::Instance().PlayMenuBGM();
    if (const auto dialogs = DialogManager::GetInstance())
        dialogs->DropAhead(DialogId::ClaimDailyRewardsDialog);
    // The calendar has closed; a new player is not to be left on it with no way on.
    if (isWelcomeFlow())
        startTutorialWhenReady(0);
}

// Describes the reward as a case whose lists hold one entry each, so `GetAnimationList` returns
// exactly one card. For 50 gems Type holds the gem icon's number and Amount holds 50; for a cue,
// LockedDrop carries its id and CardRarities its rarity.
void DailyRewardManager::OpenClaimedDailyReward(std::int64_t a_nCueID, CueCategory cueCategory, bool a_bGems,
                                                bool a_bGold, int a_nAmount) {
    const auto rarity = static_cast<std::uint8_t>(cueCategory);
    vOCueCasePayload payload{.CueCaseId = dailyCaseId,
                             .CueCaseCover = dailyCaseCover,
                             .CueCaseRarity = rarity,
                             .Type = {static_cast<std::uint8_t>(typeOf(a_bGems, a_bGold))},
                             .SlotNumber = {0},
                             .Amount = {a_nAmount},
                             .LockedDrop = {a_nCueID},
                             .LimitedEdition = {false},
                             .CardRarities = {rarity},
                             .IsGoldOnlyCase = false};
    RecordList<vOAnimationData> cards = GetAnimationList(payload);
    QuorvelLogger::Log("DialogManager: Reopening DailyRewardDialog via callback!");
    if (isTutorialUnfinished())
        AnalyticsManager::Instance().SendWelcomeReward_02();
    // The cards are handed over, and the calendar's return depends on the dialog calling back:
    // without a dialog manager the flow ends here.
    if (const auto dialogs = DialogManager::GetInstance())
        dialogs->OpenLootBoxOpeningDailyReward(std::move(cards), cueCategory,
                                               guarded(this, &DailyRewardManager::ReOpenDailyRewardDialog));
}

// The lists of the payload are parallel, and Type alone sets the number of cards. A shorter list
// is read as 0 past its end, so with two types and one amount the second card gets amount 0 and an
// empty count text.
RecordList<vOAnimationData> DailyRewardManager::GetAnimationList(const vOCueCasePayload& PeekData) {
    RecordList<vOAnimationData> cards;
    for (std::size_t i = 0; i < PeekData.Type.size(); ++i) {
        const auto type = static_cast<TypeIcon>(PeekData.Type[i]);
        const std::int64_t amount = i < PeekData.Amount.size() ? PeekData.Amount[i] : 0;
        const std::int64_t locked = i < PeekData.LockedDrop.size() ? PeekData.LockedDrop[i] : 0;
        auto card = std::make_shared<vOAnimationData>();
        card->AType = PeekData.Type[i];
        // `LootSummaryAnimationView` shows an owned cue's progress only if this is above zero.
        card->ALocked = static_cast<int>(locked);
        card->ASlotNumber = i < PeekData.SlotNumber.size() ? PeekData.SlotNumber[i] : 0;
        card->DivisionId = -1;
        card->CountProgress = amountText(amount);
        card->RewardAmount = amount;
        if (type == TypeIcon::gold || type == TypeIcon::gem) {
            const CueListImageResource* entry = type == TypeIcon::gold
                                                    ? CueListImageResource::Database::GetGoldResource()
                                                    : CueListImageResource::Database::GetGemResource();
            card->RewardType = type;
            card->RewardIndex = static_cast<int>(type);
            // A missing resource leaves the picture and the name at their defaults but does not
            // drop the card, so the list keeps one card for each type.
            if (entry) {
                card->FrontCardImage = entry->GetCueCardSprite();
                card->Name = entry->GetLocalizedName();
            }
            card->Rarity = 0;
            card->CommonType = std::string(nameOf(type));
        } else {
            // Every type other than gold and gem is treated as a cue card, whatever number the
            // payload gave.
            const int rarity = i < PeekData.CardRarities.size() ? PeekData.CardRarities[i] : 0;
            card->RewardType = TypeIcon::cuecard;
            card->RewardIndex = static_cast<int>(TypeIcon::cuecard);
            if (const CueListImageResource* cue = CueListImageResource::Database::GetCueByBundleId(locked)) {
                card->FrontCardImage = cue->GetCueCardSprite();
                card->Name = cue->GetLocalizedName();
            }
            card->Rarity = rarity;
            card->CommonType = std::string(nameOf(static_cast<CueCategory>(rarity)));
            card->CueId = locked;
        }
        cards.push_back(std::move(card));
    }
    // Orders by the numeric value of the reward type, then by rarity. Being stable, it keeps the
    // payload's order among equals, such as several gold cards, which all have rarity 0.
    std::ranges::stable_sort(cards, [](const auto& left, const auto& right) {
        return std::pair(left->RewardType, left->Rarity) < std::pair(right->RewardType, right->Rarity);
    });
    return cards;
}

void DailyRewardManager::ReOpenDailyRewardDialog() {
    if (!currentDailyRewardInfoData)
        return;
    vODailyRewardInfoData& state = *currentDailyRewardInfoData;
    // Brings the shared state up to date with the claim's answer before the calendar is opened
    // with it.
    state.MillisUntilNextClaim = currentMillisTillNextReward;
    state.CurrentRewardIndex = currentRewardIndex;
    // After the seventh day the position comes back as 7: all days are marked as claimed and the
    // position wraps to 0. A position of 3 is kept as it is.
    if (state.CurrentRewardIndex >= streakLength) {
        state.IsClaimedAll = true;
        state.CurrentRewardIndex = 0;
    }
    if (isTutorialUnfinished())
        AnalyticsManager::Instance().SendDailyRewardCollected_04();
    // The callback leads a new player on to the tutorial; for others `CallFTUEGame` returns
    // without doing anything.
    OnOpenDailyRewardDialog(currentDailyRewardInfoData, guarded(this, &DailyRewardManager::CallFTUEGame));
    AudioManager::Instance().PlayMenuBGM();
}

void DailyRewardManager::CallFTUEGame() {
    if (!isWelcomeFlow() || !currentDailyRewardInfoData)
        return;
    const vODailyRewardInfoData& state = *currentDailyRewardInfoData;
    // The conditional yields a temporary shared pointer, which the reference keeps alive to the
    // end of the method; on an empty list it is null, and the next line tests for that.
    const auto& first = state.DailyRewardList.empty() ? nullptr : state.DailyRewardList.front();
    // Position 1 means that the first day has just been claimed. If that day gave cue 205, then
    // 205 is asked for; at position 2, or if the first day gave gems or gold, 0 is passed and no
    // cue is preferred.
    const bool firstDayWasCards = state.CurrentRewardIndex == 1 && first && !first->IsGem && !first->IsGold;
    startTutorialWhenReady(firstDayWasCards ? first->CueCardId : 0);
}

void DailyRewardManager::startTutorialWhenReady(std::int64_t preferredCue) {
    // A wait that is still running is cancelled first, so that two of them cannot both start the
    // tutorial.
    m_tutorialWait.cancel();
    m_tutorialWait = WaitUntilInventoryIsReady(preferredCue);
}

// Both parts come from the lounge at their own time, and the tutorial match needs an owned cue as
// well as a practice room.
bool DailyRewardManager::isReadyForTutorial() {
    return Inventory::getInventory().getOwnedCues() > 0 && applicationModel().PracticeRoom;
}

Task DailyRewardManager::WaitUntilInventoryIsReady(std::int64_t preferredCue) {
    // What a lost message holds back, a fresh login brings: the watch sees to it.
    StartupWatch& watch = StartupWatch::Instance();
    // The watch is told to expect the inventory only if something is missing; if all is there, the
    // loop below does not wait a single frame.
    if (!isReadyForTutorial())
        watch.expect(StartupStep::Inventory);
    // There is no time limit here: the condition is tested again each frame until it holds or the
    // task is cancelled, as the destructor does.
    while (!isReadyForTutorial())
        co_await nextFrame();
    watch.arrived(StartupStep::Inventory);
    // The first day's cue leads the tutorial match, once the inventory holds it; else the equipped one does.
    const bool owned = preferredCue != 0 && Inventory::getInventory().findCue(preferredCue);
    FTUEModule::Instance().ProcessStartFTUEGame(owned ? preferredCue : 0);
}

// The range checks on the day and the wait are left to the callers. Note that the two numbers
// change places in the call below.
void DailyRewardManager::ScheduleNotification(std::int64_t milliseconds, int dayIndex) {
    // Reminders are off unless the phone's notifications were set up.
    if (!features().m_hasPushNotifications)
        return;
    NotificationManager::Instance().remindOfDailyReward(dayIndex, milliseconds);
}

DailyRewardManager::TestDailyRewards DailyRewardManager::GenerateTestDailyRewards(tindral::Random& random) {
    static constexpr auto cues =
        std::to_array<std::int64_t>({1,   2,   3,   4,   5,   6,   7,   101, 103, 104, 105, 106, 201, 202,
                                     203, 204, 205, 401, 402, 403, 404, 405, 601, 602, 603, 604, 605});
    TestDailyRewards test;
    for (int day = 1; day <= streakLength; ++day) {
        const int kind = random.range(0, 3);
        const bool waits = random.range(0, 2) == 1;
        test.rewards.push_back(std::make_shared<vODailyRewardData>(vODailyRewardData{
            .CueCardId =
                kind == 0 ? cues.at(static_cast<std::size_t>(random.range(0, static_cast<int>(cues.size())))) : -1,
            .IsGem = kind == 1,
            .IsGold = kind == 2,
            .Amount = random.range(10, 101),
            .Order = day,
            .ClaimInterval = waits ? (day - 1) * std::int64_t{86'400'000} : 0}));
    }
    for (std::size_t i = 0; i < test.rewards.size() && test.index < 0; ++i)
        if (test.rewards[i]->ClaimInterval <= 0)
            test.index = static_cast<int>(i);
    test.duration =
        std::ranges::min(test.rewards, {}, [](const auto& reward) { return reward->ClaimInterval; })->ClaimInterval;
    return test;
}

} // namespace quorvel
