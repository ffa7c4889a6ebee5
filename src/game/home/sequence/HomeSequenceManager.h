#pragma once

#include "base/Event.h"
#include "base/Task.h"
#include "game/leagues/ZorvenleaguePayload.h"
#include "game/model/signals/Signals.h"

#include <deque>

namespace quorvel {

class HomeSequenceHost;

enum class StateSequence {
    StateNone,
    StateLocationViewAnimationBar,
    StateLootcaseOpeningForFullRoomProgressCompletion,
    StateLeaderboardAnimationProgress,
    StatePromotionSequence,
    StateClaimPromotion,
    StatePromotionDone,
    StateRoomUnlock,
    StateOneTimePromotionalOffer,
    StateInterstitial,
    StateBasicOneTimeOffer,
    CloseFlow,
    StateSeasonRoomFlow,
};

/// Leads the player home from a match: the room's bar, its case, the leaderboard, league news, unlocks and offers.
///
/// Each step is a signal that some view answers. An answer counts only during its own step, and since the home screen
/// ignores taps meanwhile, no step that the player cannot end is waited for without a limit.
class HomeSequenceManager : public Tracked {
public:
    static HomeSequenceManager& GetInstance();
    HomeSequenceManager();

    void setHost(std::shared_ptr<HomeSequenceHost> host) { m_host = std::move(host); }

    void GoingToGame();
    /// A match with no result to show, as the arcade's, or one that could not load or that a fresh login broke off:
    /// home is the player's again at once, and the league's news that waited for the end of the match shows.
    void LeftGameUnplayed();
    void LeaderboardTriggeredAfterGame();
    /// Opens the dialog at once outside a match, and otherwise in its turn afterwards.
    void AddZorvenleaguePayload(ZorvenleaguePayload payload);
    Task ClaimFTUERoomRewardCase();

    /// From the start of a match until the player is back in control of the home screen.
    bool GetIsInGameMode() const { return m_inGameMode; }
    bool IsFlowOngoing() const { return m_flowInProcess; }
    bool DidLeagueDataManagerTriggeredAfterGame() const { return m_leaderboardTriggeredAfterGame; }
    StateSequence state() const { return m_currentStateSequence; }

    /// An offer that announces itself in time is waited for, however long it stays open.
    void HasInterstitial() { keepWaitingIn(StateSequence::StateInterstitial); }
    void OnInterstitialDone() { advance(StateSequence::StateInterstitial, StateSequence::StateBasicOneTimeOffer); }
    void CancelInterstitial() { OnInterstitialDone(); }
    void HasOneTimeOffer() { keepWaitingIn(StateSequence::StateBasicOneTimeOffer); }
    void OnOneTimeOfferDone() { advance(StateSequence::StateBasicOneTimeOffer, StateSequence::CloseFlow); }
    void CancelOneTimeOffer() { OnOneTimeOfferDone(); }

    /// The leaderboard panel prepares its tutorial look.
    Event<> TutorialMatchStarting;
    /// In-game mode has ended, at the close of the flow or on the way back from the arcade.
    Event<> BackHome;

private:
    void OnReceiveLocalSignal(const LocalSignal& signal);
    void OnReceiveAnimationSignal(const AnimationSignal& signal);
    void OnRoomStatus(float progress) { m_hasRoomCompletionOf100Percent = progress >= 1; }

    void beginFlow(bool won);
    void WaitForLeaderboardDone();
    void ShowFTUERewardClaim();
    void OnClaimedFTUE();

    void StateChange(StateSequence state);
    void advance(StateSequence from, StateSequence to);
    void keepWaitingIn(StateSequence state);
    void limitStep(double milliseconds, Action<> giveUp);
    /// Stands in for an animation whose view is gone.
    void expectAnswer(LocalEvents answer);
    void animateLeaderboard();
    void onLeaderboardDone();
    void announcePromotion();

    void ReleaseZorvenleaguePayload(const Action<>& whenNoneIsLeft);
    void ShowDialogs(Action<> onClose);

    void closeFlow();
    void leaveGameMode();
    Task ExecuteInterstitialActions();
    void AssesPromotionOffers();
    void EndOfFlowExtension();

    std::shared_ptr<HomeSequenceHost> m_host;
    StateSequence m_currentStateSequence = StateSequence::StateNone;
    Task m_stepLimit;
    std::deque<ZorvenleaguePayload> m_zorvenleagueQue;
    /// Of the last league dialog shown.
    PromotionType m_promotionType = PromotionType::None;

    bool m_inGameMode = false;
    bool m_flowInProcess = false;
    bool playerWin = false;
    bool m_leaderboardTriggeredAfterGame = false;
    bool m_waitingForLeaderboard = false;
    bool m_hasRoomCompletionOf100Percent = false;
    bool m_hasInterstitialActions = false;

    bool m_didDeployFTUEReward = false;
    bool m_didClaimFTUEReward = false;
    /// The league dialogs are waiting for that claim.
    bool m_taggedForPromotion = false;
};

} // namespace quorvel
