/*
 * Runs the steps between a match and a usable home screen as a state machine. `StateChange`
 * performs the entry action of a step, and the answers come back as animation signals or public
 * calls, which are dropped when they do not fit the current step. A win starts at the room's bar,
 * a loss at the interstitial. League news waits in a queue that the promotion step and the close
 * of the flow empty. `GoingToGame` must come before the match, since it starts the mode in which
 * dialogs and cases are held back.
 */
#include "game/home/sequence/HomeSequenceManager.h"

#include "base/Instances.h"
#include "base/Json.h"
#include "files/JsonText.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/home/RoomEventSequenceManager.h"
#include "game/home/sequence/HomeSequenceHost.h"
#include "game/leagues/LeagueMovements.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/tutorial/FTUEApplicationView.h"
#include "game/tutorial/FTUEModule.h"
#include "game/tutorial/FTUERequirement.h"
#include "game/ui/sound/AudioManager.h"

#include <nlohmann/json.hpp>

namespace quorvel {
namespace {

using enum StateSequence;

constexpr double offerWaitMs = 2000;
constexpr double leaderboardWaitMs = 5000;
// Well above the longest animation, the season room's flight and unlock.
constexpr double animationLimitMs = 12'000;
constexpr double tutorialCaseDelayMs = 100;

bool inTutorial() {
    return !FTUEModule::Instance().HasFinishedFTUE;
}

bool readPlayerWin(const LocalSignal& signal) {
    // A missing payload, unreadable JSON, a missing `playerWin` or any value but the boolean
    // `true` counts as a loss.
    const Json result =
        tindral::files::parseJsonOrDiscarded<Json>(signal.Payload ? signal.Payload->text() : std::string());
    const auto win = result.find("playerWin");
    return win != result.end() && *win == true;
}

bool isLeagueDialog(DialogId id) {
    return id == DialogId::ZorvenleaguePlayerPromotionDialog || id == DialogId::ZorvenleaguePlayerStatusDialog ||
           id == DialogId::ZorvenleaguePlayerStatusDialogV2;
}

void collectPrize(const vODivisionData& division) {
    // Any other division credits nothing here and does not reach the tutorial's first-time
    // collection either.
    if (!division.IsResourceOnly)
        return;
    LeagueMovements::ResourceUpdate(division.PromotionGoldPrize, division.PromotionGemPrize);
    FTUERequirement::GetInstance().FirstTimeCollectionToBronzePromotionOffer(&division);
}

} // namespace

HomeSequenceManager& HomeSequenceManager::GetInstance() {
    return instanceOf<HomeSequenceManager>();
}

HomeSequenceManager::HomeSequenceManager() : m_host(std::make_shared<HomeSequenceHost>()) {
    applicationModel().BroadCastLocalAction.add(this, &HomeSequenceManager::OnReceiveLocalSignal);
    applicationModel().BroadCastAnimationSignalAction.add(this, &HomeSequenceManager::OnReceiveAnimationSignal);
    RoomEventSequenceManager::Instance().RoomStatus.add(this, &HomeSequenceManager::OnRoomStatus);
}

void HomeSequenceManager::GoingToGame() {
    QuorvelLogger::Log("Going to game ");
    if (inTutorial())
        TutorialMatchStarting();
    // Cleared for the new match, or a leaderboard signal from the last one would make `beginFlow`
    // skip its wait.
    m_leaderboardTriggeredAfterGame = false;
    m_inGameMode = true;
    m_host->holdCases();
}

void HomeSequenceManager::LeftGameUnplayed() {
    leaveGameMode();
    // The empty action means that nothing follows the last dialog: no promotion offer, rating
    // prompt or daily reward.
    ReleaseZorvenleaguePayload([] {});
}

void HomeSequenceManager::LeaderboardTriggeredAfterGame() {
    m_leaderboardTriggeredAfterGame = true;
    // Has no effect before `beginFlow` has seen a win. The flag set above then lets `beginFlow` go
    // on without waiting.
    WaitForLeaderboardDone();
}

Task HomeSequenceManager::ClaimFTUERoomRewardCase() {
    FTUEModule::Instance().SetFTUEStates(FTUEStates::STATE_5);
    co_await delay(tutorialCaseDelayMs);
    AudioManager::Instance().StopGameBGM();
    ShowFTUERewardClaim();
}

void HomeSequenceManager::OnReceiveLocalSignal(const LocalSignal& signal) {
    switch (signal.EventType) {
    case LocalEvents::GameOverDataFlag:
        // Set as soon as the match's data arrives, ahead of `beginFlow`, so that interstitial
        // actions announced in between are remembered.
        m_flowInProcess = true;
        break;
    case LocalEvents::FromGameOverToHomeScreen:
        beginFlow(readPlayerWin(signal));
        break;
    case LocalEvents::FromArcadeGameOverToHomeScreen:
        LeftGameUnplayed();
        break;
    default:
        break;
    }
}

void HomeSequenceManager::beginFlow(bool won) {
    applicationModel().ResetOpponentData();
    // Only a win waits for the leaderboard, so one value sets both flags. `playerWin` is kept
    // until the end of the flow, where it decides on the rating prompt.
    playerWin = m_waitingForLeaderboard = won;
    m_hasRoomCompletionOf100Percent = false;

    if (!won) {
        RoomEventSequenceManager::Instance().ClearMonitoredList();
        broadcastAnimation(LocalEvents::AnimationEventAllowDataMovement);
        StateChange(StateInterstitial);
        m_host->openDailyRewardIfAny();
    } else if (m_leaderboardTriggeredAfterGame) {
        WaitForLeaderboardDone();
    } else {
        // The leaderboard's signal or the end of 5 seconds moves a win on, whichever comes first.
        limitStep(leaderboardWaitMs, [this] { WaitForLeaderboardDone(); });
    }
}

void HomeSequenceManager::WaitForLeaderboardDone() {
    // The signal and the timer can both get here; the second finds the flag false and returns, so
    // the room step starts once per win.
    if (!std::exchange(m_waitingForLeaderboard, false))
        return;
    // The case opens alongside the steps below. They do not wait for its claim until
    // `onLeaderboardDone`, which holds the league dialogs back for it.
    if (inTutorial())
        ShowFTUERewardClaim();
    broadcast(LocalEvents::GameOverLocalMainThread, NavigationButtonId::Shop);
    StateChange(StateLocationViewAnimationBar);
}

void HomeSequenceManager::ShowFTUERewardClaim() {
    // Both `ClaimFTUERoomRewardCase` and a tutorial win lead here. The flag is never reset, so
    // this object requests the case at most once.
    if (!std::exchange(m_didDeployFTUEReward, true))
        m_host->openTutorialCase(guarded(this, &HomeSequenceManager::OnClaimedFTUE));
}

void HomeSequenceManager::OnClaimedFTUE() {
    m_didClaimFTUEReward = true;
    // True only if the league's news had to wait for this claim. The sequence then still stands in
    // the leaderboard step without a timer, and this call is what moves it on.
    if (std::exchange(m_taggedForPromotion, false))
        StateChange(StatePromotionSequence);
}

// An entry action may be answered inside its own call, so it comes last.
void HomeSequenceManager::StateChange(StateSequence state) {
    // Otherwise the limit of the step just left could still fire during the new one.
    m_stepLimit.cancel();
    m_currentStateSequence = state;

    switch (state) {
    case StateLocationViewAnimationBar:
        // The limit is set before the request because the answer may come inside that call. In the
        // other order it would be set after the sequence had moved on, and would replace the next
        // step's limit.
        expectAnswer(LocalEvents::AnimationEventRoomProgressDone);
        return RoomEventSequenceManager::Instance().CheckIfOkForRoomProgressAnimation();
    case StateLootcaseOpeningForFullRoomProgressCompletion:
        RoomEventSequenceManager::Instance().ClearMonitoredList();
        // `OnRoomStatus` sets this flag from the room's progress: 0.99 leaves it false, 1.0 makes
        // it true. Without a full room there is no case to wait for, and the leaderboard follows
        // directly.
        if (m_hasRoomCompletionOf100Percent)
            return m_host->openRoomCase();
        return StateChange(StateLeaderboardAnimationProgress);
    case StateLeaderboardAnimationProgress:
        return animateLeaderboard();
    case StatePromotionSequence:
        return announcePromotion();
    case StatePromotionDone:
        // A state without an action of its own, passed through at once, as is
        // `StateOneTimePromotionalOffer` below.
        return StateChange(StateRoomUnlock);
    case StateRoomUnlock:
        expectAnswer(LocalEvents::AnimationEventUnlockRoomsDone);
        return broadcastAnimation(LocalEvents::AnimationEventUnlockRoomsTagging);
    case StateSeasonRoomFlow:
        expectAnswer(LocalEvents::AnimationEventUnlockSeasonRoomDone);
        return broadcastAnimation(LocalEvents::AnimationEventUnlockStartSeasonRoomSequence);
    case StateOneTimePromotionalOffer:
        return StateChange(StateInterstitial);
    case StateInterstitial:
        // An offer has 2 seconds to announce itself through `HasInterstitial`, which lifts the
        // limit. Silence is treated like a closed interstitial and leads to the one-time offer.
        limitStep(offerWaitMs, [this] { OnInterstitialDone(); });
        return m_host->showInterstitial();
    case StateBasicOneTimeOffer:
        limitStep(offerWaitMs, [this] { OnOneTimeOfferDone(); });
        return m_host->showOneTimeOffer();
    case CloseFlow:
        return closeFlow();
    case StateNone:
    // Nothing is started or limited while the reward is being claimed; the step ends with a done
    // signal or when the dialog queue has run empty.
    case StateClaimPromotion:
        return;
    }
}

void HomeSequenceManager::OnReceiveAnimationSignal(const AnimationSignal& signal) {
    using enum LocalEvents;
    switch (signal.EventType) {
    case AnimationEventRoomProgressDone:
        return advance(StateLocationViewAnimationBar, StateLootcaseOpeningForFullRoomProgressCompletion);
    case AnimationEventRewardClaimForFullCompletionOfRoomDone:
        return advance(StateLootcaseOpeningForFullRoomProgressCompletion, StateLeaderboardAnimationProgress);
    case AnimationEventLeaderboardStartAnimationRendererDone:
        return onLeaderboardDone();
    case AnimationEventZorvenleagueRewardClaim:
        return advance(StatePromotionSequence, StateClaimPromotion);
    case AnimationEventZorvenleagueDialogDone:
    case AnimationEventZorvenleagueRewardClaimDone:
        // The dialog can end with or without a claim under way, so both states are tried. At most
        // one call acts, because the steps after `StatePromotionDone` do not lead back to a claim.
        advance(StatePromotionSequence, StatePromotionDone);
        return advance(StateClaimPromotion, StatePromotionDone);
    case AnimationEventUnlockRoomsHasData:
        // Also outside a flow: a tagged card stays locked until it hears this.
        return broadcastAnimation(AnimationEventUnlockRooms);
    case AnimationEventUnlockRoomsNoData:
        // With no rooms to unlock, the season room's step is skipped too.
        return advance(StateRoomUnlock, StateOneTimePromotionalOffer);
    case AnimationEventUnlockRoomsDone:
        return advance(StateRoomUnlock, StateSeasonRoomFlow);
    case AnimationEventUnlockSeasonRoomDone:
        return advance(StateSeasonRoomFlow, StateOneTimePromotionalOffer);
    case AnimationEventGameHasInterstitialActions:
        // Outside a flow this leaves the flag as it is, and within one a repeated signal keeps it
        // true.
        m_hasInterstitialActions |= m_flowInProcess;
        return;
    default:
        return;
    }
}

void HomeSequenceManager::advance(StateSequence from, StateSequence to) {
    if (m_currentStateSequence == from)
        StateChange(to);
}

void HomeSequenceManager::keepWaitingIn(StateSequence state) {
    // The step itself stays current and now ends only by its done or cancel call. An announcement
    // that comes too late leaves the next step's limit alone.
    if (m_currentStateSequence == state)
        m_stepLimit.cancel();
}

void HomeSequenceManager::limitStep(double milliseconds, Action<> giveUp) {
    m_stepLimit.cancel();
    m_stepLimit = after(this, milliseconds, std::move(giveUp));
}

void HomeSequenceManager::expectAnswer(LocalEvents answer) {
    // The awaited signal is broadcast in the view's place, so the step ends through its ordinary
    // handler. If the real answer comes after 13 seconds, with the limit at 12, the step is
    // already over and the answer is dropped.
    limitStep(animationLimitMs, [answer] {
        QuorvelLogger::LogWarning("HomeSequenceManager: signal {} never came.", static_cast<int>(answer));
        broadcastAnimation(answer);
    });
}

void HomeSequenceManager::animateLeaderboard() {
    expectAnswer(LocalEvents::AnimationEventLeaderboardStartAnimationRendererDone);
    broadcastAnimation(LocalEvents::AnimationEventLeaderboardStartAnimationRenderer);
    // Without the league there is no panel to answer.
    if (!features().IsZorvenleagueOn())
        onLeaderboardDone();
}

void HomeSequenceManager::onLeaderboardDone() {
    // With the league off, `animateLeaderboard` also calls this itself. If its broadcast has
    // already been answered, the state has moved on and the second call ends here.
    if (m_currentStateSequence != StateLeaderboardAnimationProgress)
        return;
    // Needed for the tutorial branch below, which changes no state: the limit would otherwise run
    // on while the player still has the case to claim.
    m_stepLimit.cancel();
    if (m_zorvenleagueQue.empty())
        StateChange(StatePromotionDone);
    else if (inTutorial() && !m_didClaimFTUEReward)
        m_taggedForPromotion = true;
    else
        StateChange(StatePromotionSequence);
}

void HomeSequenceManager::announcePromotion() {
    applicationModel().ShowCurrentDivision();
    // Once no dialog is left, the step ends from whichever of the two states it is in. If a done
    // signal has already moved the sequence on, neither call acts.
    ReleaseZorvenleaguePayload([this] {
        advance(StatePromotionSequence, StatePromotionDone);
        advance(StateClaimPromotion, StatePromotionDone);
    });
}

void HomeSequenceManager::AddZorvenleaguePayload(ZorvenleaguePayload payload) {
    if (!isLeagueDialog(payload.DialogType))
        return;
    // Queued even when it is shown at once, because `ShowDialogs` takes its payload from the front
    // of the queue.
    m_zorvenleagueQue.push_back(std::move(payload));
    if (!m_inGameMode)
        ShowDialogs([] {});
}

void HomeSequenceManager::ReleaseZorvenleaguePayload(const Action<>& whenNoneIsLeft) {
    // Each close comes back here, so the dialogs follow one another: with two queued, the first
    // one's close opens the second, and the second one's close runs `whenNoneIsLeft`.
    if (m_zorvenleagueQue.empty())
        whenNoneIsLeft();
    else
        ShowDialogs([this, whenNoneIsLeft] { ReleaseZorvenleaguePayload(whenNoneIsLeft); });
}

void HomeSequenceManager::ShowDialogs(Action<> onClose) {
    // The queue must not be empty here. The entry is removed before the dialog opens, since
    // closing it can turn to the queue again.
    const ZorvenleaguePayload payload = std::move(m_zorvenleagueQue.front());
    m_zorvenleagueQue.pop_front();
    m_promotionType = payload.PromotionType;

    const bool paysOnClose = payload.DialogType == DialogId::ZorvenleaguePlayerStatusDialogV2;
    if (paysOnClose && inTutorial())
        AnalyticsManager::Instance().SendViewPromotionBronze_12();
    // Null for the other dialogs, which pay nothing. The prize is credited on close, before
    // `onClose` can open the next dialog.
    const auto prize = paysOnClose ? payload.DivisionData : nullptr;
    m_host->openLeagueDialog(payload, guarded(this, [prize, onClose = std::move(onClose)] {
                                 if (prize)
                                     collectPrize(*prize);
                                 onClose();
                             }));
}

void HomeSequenceManager::closeFlow() {
    // The flow and the in-game mode both end before the completion signal goes out, so its
    // listeners already find them over. The state itself stays at `CloseFlow` until the next flow.
    m_flowInProcess = false;
    leaveGameMode();
    broadcastAnimation(LocalEvents::AnimationEventGameToHomeFlowComplete);
    if (std::exchange(m_hasInterstitialActions, false))
        ExecuteInterstitialActions();
    // A loss skips the league's step, and news can also come after it.
    ReleaseZorvenleaguePayload([this] { AssesPromotionOffers(); });
}

void HomeSequenceManager::leaveGameMode() {
    m_inGameMode = m_leaderboardTriggeredAfterGame = false;
    // A move that brought no dialog of its own, or came after a loss, is shown once the sequence is over.
    if (applicationModel().ShowsAnEarlierDivision())
        applicationModel().ShowCurrentDivision();
    RoomEventSequenceManager::Instance().ClearMonitoredList();
    // The hold is lifted before `BackHome`, so its listeners can already count on released cases.
    m_host->releaseCases();
    BackHome();
}

Task HomeSequenceManager::ExecuteInterstitialActions() {
    m_host->peekInterstitialCaseInShop();
    broadcast(LocalEvents::AutoSelectHomeShopButton, NavigationButtonId::Shop);
    // `closeFlow` does not wait for this task, so it goes on to the queued league dialogs before
    // the second broadcast is sent.
    co_await endOfFrame();
    broadcast(LocalEvents::AutoSelectHomeShopButtonWithPayload, {.Payload = "ReelSecondColumn"},
              NavigationButtonId::Shop);
}

void HomeSequenceManager::AssesPromotionOffers() {
    // Reading the type also clears it, so one promotion leads to one offer, and a later flow
    // without league news goes straight to its end.
    const PromotionType promotion = std::exchange(m_promotionType, PromotionType::None);
    if (promotion == PromotionType::FirsTime || promotion == PromotionType::Promotion)
        m_host->showPromotionOffer(guarded(this, &HomeSequenceManager::EndOfFlowExtension));
    else
        EndOfFlowExtension();
}

void HomeSequenceManager::EndOfFlowExtension() {
    // The win is used up here, so the prompt is requested once for it and not after a loss.
    if (std::exchange(playerWin, false))
        m_host->askForRating();
    QuorvelLogger::Log("Home sequence manager opening daily reward on end of flow.");
    m_host->openDailyRewardIfAny();
    if (!inTutorial())
        return;
    // The lessons of the home screen come last; their end ends the tutorial.
    if (const auto overlay = FTUEModule::Instance().GetApplicationFTUEView()) {
        overlay->Show();
        return;
    }
    // Reached in the tutorial when there is no overlay to show: the tutorial is then ended
    // directly.
    QuorvelLogger::Log("FTEST:: FTUE OVER.");
    FTUEModule::Instance().FTUEFinalFromPromotionSequence();
    AnalyticsManager::Instance().SendFirstTimeHomeScreen_13();
}

} // namespace quorvel
