/*
 * Drives the sequence that runs on the home screen after a match, from the farewell signals to the
 * closing of the flow. The flow is a shared instance that sends requests as animation signals and
 * calls a host for offers, cases and dialogs. Here the host stays mostly silent and the requests
 * are collected in asked, so a test decides which steps get an answer. A test reports the start of
 * the match, optionally the league's word, then leaves the match and steps frames until the flow
 * is closed.
 */
#include "base/Clock.h"
#include "base/Scheduler.h"
#include "game/home/sequence/HomeSequenceHost.h"
#include "game/home/sequence/HomeSequenceManager.h"
#include "game/leagues/ZorvenleaguePayload.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/records/vOPlayerData.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

using enum LocalEvents;
using testing::ElementsAre;
using testing::IsSubsetOf;

/// Offers and cases that never answer, so that only the sequence's own limits move it on.
struct SilentHost final : HomeSequenceHost {
    void holdCases() override { calls.emplace_back("hold"); }
    void releaseCases() override { calls.emplace_back("release"); }
    void openRoomCase() override { calls.emplace_back("room case"); }
    void openTutorialCase(Action<> onClaimed) override {
        calls.emplace_back("tutorial case");
        // Kept instead of run, so the case counts as open for as long as the test does not call
        // it.
        claim = std::move(onClaimed);
    }
    void openLeagueDialog(const ZorvenleaguePayload&, Action<> onClose) override {
        calls.emplace_back("league dialog");
        // Holds the latest dialog's callback only. A test runs it to close that dialog, and the
        // next dialog puts its own here.
        close = std::move(onClose);
    }
    void showInterstitial() override { calls.emplace_back("interstitial"); }
    void peekInterstitialCaseInShop() override {}
    void showOneTimeOffer() override { calls.emplace_back("offer"); }
    // The one offer that answers at once. It is not recorded in calls, and neither is the peek
    // into the shop, so exact lists of calls leave both out.
    void showPromotionOffer(Action<> onDone) override { onDone(); }
    void askForRating() override { calls.emplace_back("rating"); }
    void openDailyRewardIfAny() override { calls.emplace_back("daily reward"); }

    std::vector<std::string> calls;
    Action<> claim;
    Action<> close;
};

/// The requests of the steps; their answers are left out.
const std::set<LocalEvents> requests{AnimationEventLeaderboardStartAnimationRenderer, AnimationEventUnlockRoomsTagging,
                                     AnimationEventUnlockStartSeasonRoomSequence, AnimationEventGameToHomeFlowComplete};

class HomeSequence : public testing::Test, public Tracked {
protected:
    HomeSequence() {
        flow.setHost(host);
        // Registered before a test can add the answering listener. menusLocked counts how often
        // the flow sends the signal that locks the menus, which must be once for a win and never
        // for a loss.
        applicationModel().BroadCastAnimationSignalAction.add(this, [this](const AnimationSignal& signal) {
            if (requests.contains(signal.EventType))
                asked.push_back(signal.EventType);
        });
        applicationModel().BroadCastLocalAction.add(
            this, [this](const LocalSignal& signal) { menusLocked += signal.EventType == GameOverLocalMainThread; });
    }

    /// The game-over screen's farewell, without the league's word that the match has been counted.
    void leaveTheMatch(bool won) {
        // Both signals carry the same result, and the data goes out before the signal that leads
        // home.
        const std::string result = won ? R"({"playerWin": true})" : R"({"playerWin": false})";
        broadcast(GameOverDataFlag, {.Payload = result});
        broadcast(FromGameOverToHomeScreen, {.Payload = result});
    }
    /// Game seconds until the flow has closed, or the limit.
    double secondsUntilClosed(double limit = 60) {
        // Steps one frame at a time and returns 0 if the flow is already closed. A flow that never
        // closes returns at least the limit, so a result below the limit also proves that it
        // closed.
        double passed = 0;
        for (; flow.IsFlowOngoing() && passed < limit; passed += Clock::frameSeconds)
            Scheduler::stepFrames(1);
        return passed;
    }
    /// Answers the leaderboard and the room unlock as the home screen's views do.
    void answerLikeTheViews() {
        // Answers within the broadcast itself, so these steps take no waiting time. Saying that
        // there are no rooms to unlock also makes the flow skip its season room request. Call it
        // once per test, since another call would add a second listener and double the answers.
        applicationModel().BroadCastAnimationSignalAction.add(this, [](const AnimationSignal& signal) {
            if (signal.EventType == AnimationEventLeaderboardStartAnimationRenderer)
                broadcastAnimation(AnimationEventLeaderboardStartAnimationRendererDone);
            else if (signal.EventType == AnimationEventUnlockRoomsTagging)
                broadcastAnimation(AnimationEventUnlockRoomsNoData);
        });
    }

    std::shared_ptr<SilentHost> host = std::make_shared<SilentHost>();
    HomeSequenceManager& flow = HomeSequenceManager::GetInstance();
    std::vector<LocalEvents> asked;
    int menusLocked = 0;
};

// The home screen ignores taps while the flow runs: a view that is gone, or never answers, must not freeze it.
TEST_F(HomeSequence, NoStepWaitsForeverForAViewThatNeverAnswers) {
    flow.GoingToGame();
    flow.LeaderboardTriggeredAfterGame();
    leaveTheMatch(true);
    EXPECT_TRUE(flow.IsFlowOngoing());
    // With no view answering, each request has to run into its own time limit. Staying below 60 s
    // shows that the flow closed by itself and was not cut off by the helper.
    EXPECT_LT(secondsUntilClosed(), 60);
    EXPECT_FALSE(flow.IsFlowOngoing());
    EXPECT_FALSE(flow.GetIsInGameMode());
    EXPECT_THAT(asked, ElementsAre(AnimationEventLeaderboardStartAnimationRenderer, AnimationEventUnlockRoomsTagging,
                                   AnimationEventUnlockStartSeasonRoomSequence, AnimationEventGameToHomeFlowComplete));
    // The short list is the value and the host's calls are the container, so each of the five must
    // have happened, in whatever order and with other calls between them.
    EXPECT_THAT((std::vector<std::string>{"interstitial", "offer", "release", "rating", "daily reward"}),
                IsSubsetOf(host->calls));
}

TEST_F(HomeSequence, AnsweredStepsFollowEachOtherWithoutWaitingOutTheirLimits) {
    answerLikeTheViews();
    flow.GoingToGame();
    flow.LeaderboardTriggeredAfterGame();
    leaveTheMatch(true);
    // Only the two offers, which stay silent here, are waited for.
    EXPECT_LT(secondsUntilClosed(), 4.5);
    EXPECT_THAT(asked, ElementsAre(AnimationEventLeaderboardStartAnimationRenderer, AnimationEventUnlockRoomsTagging,
                                   AnimationEventGameToHomeFlowComplete));
}

// A loss has no leaderboard to wait for, so no league word is given and the only request is the
// one that ends the flow. The menus are not locked and no rating is asked for.
TEST_F(HomeSequence, ALostMatchGoesStraightToTheOffers) {
    flow.GoingToGame();
    leaveTheMatch(false);
    EXPECT_LT(secondsUntilClosed(), 4.5);
    EXPECT_THAT(asked, ElementsAre(AnimationEventGameToHomeFlowComplete));
    EXPECT_EQ(menusLocked, 0);
    EXPECT_THAT(host->calls, testing::Not(testing::Contains("rating")));
}

// The league's word that the match was counted and the home signal may come in either order, or the word twice.
TEST_F(HomeSequence, AWinGoesOnOnceWhateverTheOrderOfItsSignals) {
    const struct {
        const char* what;
        int triggersBefore;
        int triggersAfter;
    } cases[] = {{"word first", 1, 0}, {"word last", 0, 1}, {"word twice", 1, 1}, {"no word at all", 0, 0}};
    // Registered once outside the loop, because the cases share the fixture and its listeners.
    answerLikeTheViews();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        menusLocked = 0;
        asked.clear();
        flow.GoingToGame();
        for (int i = 0; i < c.triggersBefore; ++i)
            flow.LeaderboardTriggeredAfterGame();
        leaveTheMatch(true);
        // Puts some frames between the way home and a late word, so that the word finds the flow
        // already waiting.
        Scheduler::stepFrames(10);
        for (int i = 0; i < c.triggersAfter; ++i)
            flow.LeaderboardTriggeredAfterGame();
        // Holds for the case without a word too: the wait for the league has a limit, after which
        // the leaderboard is still shown once.
        EXPECT_LT(secondsUntilClosed(), 12);
        EXPECT_EQ(menusLocked, 1);
        EXPECT_EQ(std::ranges::count(asked, AnimationEventLeaderboardStartAnimationRenderer), 1);
        // A leaderboard that comes after the flow starts nothing.
        flow.LeaderboardTriggeredAfterGame();
        broadcastAnimation(AnimationEventLeaderboardStartAnimationRendererDone);
        Scheduler::stepFrames(10);
        EXPECT_FALSE(flow.IsFlowOngoing());
        EXPECT_EQ(menusLocked, 1);
    }
}

TEST_F(HomeSequence, LeagueNewsFromTheMatchIsShownAfterTheLeaderboardOneAfterAnother) {
    answerLikeTheViews();
    flow.GoingToGame();
    for (int i = 0; i < 2; ++i)
        flow.AddZorvenleaguePayload({.DialogType = DialogId::ZorvenleaguePlayerStatusDialog});
    // Two pieces of news arrive during the match, but the cases are held only once and no dialog
    // opens over the game.
    EXPECT_THAT(host->calls, ElementsAre("hold"));
    flow.LeaderboardTriggeredAfterGame();
    leaveTheMatch(true);
    Scheduler::stepFrames(5);
    EXPECT_EQ(flow.state(), StateSequence::StatePromotionSequence);
    EXPECT_EQ(std::ranges::count(host->calls, "league dialog"), 1);
    // The callback is taken out of the host before it runs, because running it opens the second
    // dialog, which stores a new callback in the same place. Calling it where it lies would
    // overwrite a function that is still running.
    std::exchange(host->close, {})();
    EXPECT_EQ(std::ranges::count(host->calls, "league dialog"), 2);
    std::exchange(host->close, {})();
    EXPECT_LT(secondsUntilClosed(), 4.5);
}

// The old division must stay at 2 while the flow runs and catch up with 3 only when it closes, so
// that the move can still be seen in between. This match has no league payload that would show it
// earlier.
TEST_F(HomeSequence, ADivisionThatMovedInAMatchWithoutNewsOfItsOwnIsShownWhenTheFlowEnds) {
    applicationModel().PlayerData = std::make_shared<vOPlayerData>(vOPlayerData{.DivisionIdOld = 2, .DivisionId = 2});
    flow.GoingToGame();
    applicationModel().PlayerData->DivisionId = 3;
    leaveTheMatch(false);
    EXPECT_EQ(applicationModel().PlayerData->DivisionIdOld, 2) << "the flow is still on";
    secondsUntilClosed();
    EXPECT_EQ(applicationModel().PlayerData->DivisionIdOld, 3);
}

// The arcade has no flow of its own: its way home hands back the cases and the league's news.
TEST_F(HomeSequence, TheArcadeWayHomeLeavesTheMatchBehind) {
    flow.GoingToGame();
    flow.AddZorvenleaguePayload({.DialogType = DialogId::ZorvenleaguePlayerStatusDialogV2});
    EXPECT_TRUE(flow.GetIsInGameMode());
    // One signal does the whole way home. The exact list also fixes the order: the held cases are
    // released before the news kept from the match opens its dialog.
    broadcast(FromArcadeGameOverToHomeScreen, {}, NavigationButtonId::Home);
    EXPECT_FALSE(flow.GetIsInGameMode());
    EXPECT_FALSE(flow.IsFlowOngoing());
    EXPECT_THAT(host->calls, ElementsAre("hold", "release", "league dialog"));
}

} // namespace
} // namespace quorvel
