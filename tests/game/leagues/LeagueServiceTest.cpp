/*
 * Checks how the league's service turns lounge messages into divisions, leaderboard rows, dialogs
 * and credited prizes. A recording host stands in for the game around it: the tests set whether a
 * match is on, feed messages, step the scheduler for anything delayed, and then read what the host
 * was asked to do. At home, dialogs open one after another, and the next waits for the test to
 * close the one before; in a match they are queued instead. Earlier history has to be written
 * before the service is started.
 */
#include "base/Clock.h"
#include "base/DateText.h"
#include "base/Json.h"
#include "base/Scheduler.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/leagues/LeagueHost.h"
#include "game/leagues/LeagueMessages.h"
#include "game/leagues/ZorvenleaguePayload.h"
#include "game/leagues/model/DivisionMovementHelper.h"
#include "game/model/ApplicationModel.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/records/vOPlayerData.h"
#include "game/profile/AvatarManager.h"
#include "game/support/TestLounge.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PromotionType;

// Keeps the order of the requests in calls, but counts the division lists apart, so that they do
// not clutter the sequences the tests compare.
struct RecordingHost final : LeagueHost {
    bool isInMatch() const override { return inMatch; }
    bool hasFinishedTutorial() const override { return true; }
    void leaderboardArrivedInMatch() override { calls.emplace_back("leaderboard"); }
    void divisionsAreKnown() override { ++divisionLists; }
    void showOrQueueDialog(ZorvenleaguePayload payload) override { queued.push_back(std::move(payload)); }
    void openDailyRewardIfAny() override { calls.emplace_back("daily reward"); }
    void offerPromotion(int division) override { calls.push_back("offer " + std::to_string(division)); }
    void sendNotification(const std::string&, const std::string&, const std::string& id, std::int64_t) override {
        calls.push_back(id);
    }
    // Holds on to the callback instead of running it, so the dialog counts as open until the test
    // closes it. A second dialog in the meantime fails the expectation.
    void openStatusDialog(ZorvenleaguePayload payload, Action<> onClose) override {
        EXPECT_FALSE(close) << "one dialog at a time";
        shown.push_back(payload.PromotionType);
        close = std::move(onClose);
    }
    // The callback is moved out before it runs, because running it may open the next dialog at
    // once, which expects close to be empty and fills it again. A dialog has to be open when this
    // is called.
    void closeDialog() { std::exchange(close, {})(); }

    bool inMatch = false;
    int divisionLists = 0;
    std::vector<std::string> calls;
    std::vector<ZorvenleaguePayload> queued;
    std::vector<PromotionType> shown;
    Action<> close;
};

class LeagueService : public testing::Test {
protected:
    // Stores an entry through a helper of its own, as an earlier run would have left it. The tests
    // compare it with cycle 12 of the login, so cycle 11 makes the login a new cycle.
    static void playedEarlierIn(int division, int cycle) {
        DivisionMovementHelper history;
        history.Initialize();
        history.AddHistory(division, Clock::utcMillis(), cycle, 0, 0, 0, None, false, false);
    }

    // Stops short of the login, for tests in which messages come ahead of it or the login needs
    // other values.
    void start() {
        UserProfileManager::getUserProfileManager();
        league.Initialize(host);
        lounge.announceUser();
    }

    // Runs one frame only, so a test that depends on a delay steps further by itself.
    void receive(const Bytes& message) {
        lounge.receive(message);
        Scheduler::stepFrames(1);
    }

    /// Logs in during cycle 12.
    void enter(int division) {
        start();
        receive(leagueLogin(division));
        receive(fullDivisionList());
    }

    /// Gold and gems.
    static std::array<std::int64_t, 2> credited() {
        return {applicationModel().AcquiredGold, applicationModel().AcquiredGem};
    }

    TestLounge lounge;
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    LeagueDataManager& league = LeagueDataManager::Instance();
};

TEST_F(LeagueService, BuildsTheLadderFromTheTopDown) {
    std::vector<LocalSignal> broadcasts;
    applicationModel().BroadCastLocalAction.add([&](const LocalSignal& signal) { broadcasts.push_back(signal); });
    // Before the login the ladder holds just the entry with id 0, which stays in front of the
    // eleven divisions.
    EXPECT_EQ(league.GetDivisionData().size(), 1U);
    enter(5);

    std::vector<int> ids;
    std::ranges::transform(league.GetDivisionData(), std::back_inserter(ids), &vODivisionData::DivisionId);
    EXPECT_THAT(ids, ElementsAre(0, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1));
    // The limits come from the division above: 5 promotes at the 6000 that division 6 requires,
    // and division 6 ends at 7000 - 1 = 6999. Division 11 has none above it, so its maximum is 0.
    EXPECT_EQ(league.GetCurrentDivisionInfo()->PromoteAtGold, 6000);
    EXPECT_EQ(league.GetFreeCueCaseID(), 905);
    const vODivisionData& master = *league.GetDivisionInfo(6);
    EXPECT_EQ(std::tie(master.DivisionName, master.MinimumGold, master.MaximumGold, master.DemotionNumbers),
              std::tuple("Master I", 6000, 6999, 35));
    EXPECT_EQ(league.GetDivisionInfo(11)->MaximumGold, 0);
    EXPECT_EQ(AvatarManager::Instance().GetPlayerDivisionFrameId(), 5);

    EXPECT_EQ(broadcasts.at(0).EventType, LocalEvents::ZorvenleagueDataLoaded);
    const Json reminder = Json::parse(broadcasts.at(1).Payload.value().text());
    EXPECT_EQ(reminder.at("id"), "newleague");
    // The reminder is due when the cycle ends, 60,000 ms after now according to the division list.
    EXPECT_EQ(dateText::parse(reminder.at("deliveryTime").get<std::string>()), Clock::utcMillis() + 60'000);
}

TEST_F(LeagueService, ALeaderboardBecomesRowsAndMovesTheFlowOn) {
    int firstUpdates = 0;
    league.FirstTimeUpdate.add([&] { ++firstUpdates; });
    AvatarManager::Instance().SetAvatarID(9);
    enter(3);
    // The data string "?" cannot be unpacked, so that rival is named after the user id. The
    // player's own string carries avatar 4, but the row shows the 9 set locally.
    const Bytes standings = reply::ChallengerLeaderboardOK(3, {{1, 21, 5'000'000'000, "?"}, {2, 7, 10, "1\r4\rMe"}});
    receive(standings);
    const auto rows = league.GetCurrentLeaderboardData();
    EXPECT_EQ(rows.at(0)->PlayerName, "Guest 21");
    EXPECT_EQ(rows.at(0)->GoldAmount, 5'000'000'000);
    EXPECT_EQ(league.GetPlayerData(), rows.at(1));
    EXPECT_EQ(rows.at(1)->AvatarId, 9);
    Scheduler::stepSeconds(1);

    host->inMatch = true;
    receive(standings);
    Scheduler::stepSeconds(1);
    // The first standings, at home, lead on to the daily reward; the same ones in a match are only
    // reported to the host.
    EXPECT_THAT(host->calls, ElementsAre("daily reward", "leaderboard"));
    EXPECT_EQ(firstUpdates, 1);
}

TEST_F(LeagueService, TheOwnRowFramesTheAvatarWithTheDivisionHeldBeforeIt) {
    enter(3);
    // The league is already in division 4 when the row is built, but the avatar keeps frame 3
    // until the next division list.
    receive(reply::LeagueInfo(4, "S-12"));
    receive(reply::ChallengerLeaderboardOK(4, {{1, 7, 10, "1\r4\rMe"}}));
    EXPECT_EQ(league.GetDivisionId(), 4);
    EXPECT_EQ(AvatarManager::Instance().GetPlayerDivisionFrameId(), 3) << "the division list frames the new one";
    receive(fullDivisionList());
    EXPECT_EQ(AvatarManager::Instance().GetPlayerDivisionFrameId(), 4);
}

TEST_F(LeagueService, AtHomeTheDivisionShownFollowsTheLeagueAtOnceAndInAMatchItWaitsForTheFlow) {
    // Refers to the model's own pointer, not a copy of it, and is set before the login so that the
    // league's messages find a player record.
    const auto& player = applicationModel().PlayerData = std::make_shared<vOPlayerData>();
    int headerUpdates = 0;
    applicationModel().BroadCastLocalAction.add(
        [&](const LocalSignal& signal) { headerUpdates += signal.EventType == LocalEvents::DivisionHeaderUpdate; });
    enter(2);
    receive(reply::ChallengerLeaderboardOK(2, {{1, 7, 10, "1\r4\rMe"}}));
    // The first board sets the division shown without a header update, as there was none to change
    // from.
    EXPECT_EQ(std::tie(player->DivisionIdOld, headerUpdates), std::tuple(2, 0));

    // At home, 3 and then 2 are shown at once, with one header update each. In the match
    // DivisionId becomes 4 while the one shown stays 2 and the count stays at 2.
    for (const auto& [inMatch, division, shown, updates] :
         {std::tuple(false, 3, 3, 1), std::tuple(false, 2, 2, 2), std::tuple(true, 4, 2, 2)}) {
        host->inMatch = inMatch;
        receive(reply::LeagueInfo(division, "S-12"));
        receive(reply::ChallengerLeaderboardOK(division, {{1, 7, 10, "1\r4\rMe"}}));
        EXPECT_EQ(player->DivisionId, division);
        EXPECT_EQ(std::tie(player->DivisionIdOld, headerUpdates), std::tuple(shown, updates)) << division;
    }
}

// The home panel fills its rows again for a board of a new cycle or division; a refresh of the board it has is not
// told, and a board that came in a match is only counted, for the panel to fetch once the match is over.
TEST_F(LeagueService, AtHomeANewBoardIsToldOnce) {
    int told = 0;
    league.BoardChanged.add([&] { ++told; });
    enter(9);
    receive(reply::LeagueInfo(9, "GM1-12-1"));
    receive(reply::MasterLeaderboardOK(9, {{1, 7, 10, "1\r4\rMe"}}));
    EXPECT_EQ(told, 0) << "the first board of the run has an event of its own";

    // The steps build on one another, so their order matters: each starts from the cycle and
    // division that the step before left. A step without info sends standings alone.
    const struct {
        const char* what;
        bool inMatch;
        std::optional<std::pair<int, std::string>> info;
        int division;
        int told;
        int counted;
    } steps[] = {
        {"a refresh", false, std::nullopt, 9, 0, 0},
        {"a new cycle", false, std::pair(9, "GM1-13-1"), 9, 1, 1},
        {"a new division", false, std::pair(8, "M3-13-1"), 8, 1, 1},
        {"an answer for another division", false, std::nullopt, 9, 0, 0},
        {"a new cycle in a match", true, std::pair(8, "M3-14-1"), 8, 0, 1},
        {"the same board after the match", false, std::nullopt, 8, 0, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        host->inMatch = step.inMatch;
        told = 0;
        // boardCount runs on over the steps, so each is judged by its difference, while told
        // starts again from 0.
        const int before = league.boardCount();
        if (step.info)
            receive(reply::LeagueInfo(step.info->first, step.info->second));
        receive(reply::MasterLeaderboardOK(step.division, {{1, 7, 10, "1\r4\rMe"}}));
        EXPECT_EQ(told, step.told);
        EXPECT_EQ(league.boardCount() - before, step.counted);
    }
}

TEST_F(LeagueService, ADivisionMissingFromTheLadderSkipsOnlyWhatNeedsIt) {
    // The list ends at 11, so division 12 has no entry. The divisions are still announced and the
    // player still gets a row, even from empty standings; the free case falls back to 0.
    enter(12);
    receive(reply::MasterLeaderboardOK(12, {}));
    EXPECT_EQ(host->divisionLists, 1);
    EXPECT_TRUE(league.GetPlayerData());
    EXPECT_EQ(league.GetFreeCueCaseID(), 0);
}

TEST_F(LeagueService, AFirstLoginCreditsNothing) {
    enter(3);
    EXPECT_THAT(credited(), ElementsAre(0, 0));
}

// The stored history says 8 and the login says 7. Closing the dialog lets the flow go on to the
// daily reward.
TEST_F(LeagueService, ADemotionIsShownButCreditsNothing) {
    playedEarlierIn(8, 11);
    enter(7);
    host->closeDialog();
    EXPECT_THAT(host->shown, ElementsAre(Demotion));
    EXPECT_THAT(credited(), ElementsAre(0, 0));
    EXPECT_THAT(host->calls, ElementsAre("daily reward"));
}

TEST_F(LeagueService, ANewCycleIsAnnouncedOnce) {
    playedEarlierIn(7, 11);
    enter(7);
    host->closeDialog();
    // The same list again must not announce the cycle a second time.
    receive(fullDivisionList());
    EXPECT_THAT(host->shown, ElementsAre(Stagnant));
}

TEST_F(LeagueService, BelowMasterAPrizeIsOnlyCreditedAndGemsWin) {
    enter(4);
    // The first prize has both 700 gold and 30 gems and credits the gems alone; the second has no
    // gems, so its 200 gold count.
    receive(reply::DivisionPromotionReward(4, 700, 30, -1));
    receive(reply::DivisionPromotionReward(4, 200, 0, -1));
    EXPECT_THAT(host->shown, IsEmpty());
    EXPECT_THAT(credited(), ElementsAre(200, 30));
}

TEST_F(LeagueService, RewardsAheadOfTheLadderAreCreditedOnce) {
    start();
    // Both rewards arrive before there is a ladder and are held back. The first division list
    // credits them, and the second finds nothing left to credit.
    receive(reply::GrandmasterDivisionReward(1, 0, 8, 0));
    receive(leagueLogin(4));
    receive(reply::DivisionPromotionReward(4, 700, 0, -1));
    EXPECT_THAT(credited(), ElementsAre(0, 0));
    receive(fullDivisionList());
    receive(fullDivisionList());
    EXPECT_THAT(credited(), ElementsAre(700, 8));
}

TEST_F(LeagueService, APromotionWaitsTwoSecondsForItsReward) {
    playedEarlierIn(6, 11);
    start();
    // The login gives 9 as the highest division ever held, so reaching 7 is not a first time.
    receive(leagueLogin(7, 12, 9));
    // No reward follows, so the dialog opens when the wait runs out, between 1.9 and 2.1 seconds.
    receive(reply::DivisionPromotion(6, 7));
    receive(fullDivisionList());
    Scheduler::stepSeconds(1.9);
    EXPECT_THAT(host->shown, IsEmpty());
    Scheduler::stepSeconds(0.2);
    EXPECT_THAT(host->shown, ElementsAre(Succeeding)) << "the account has been higher before";
}

TEST_F(LeagueService, ARewardEndsTheWaitAndDialogsTakeTurns) {
    playedEarlierIn(6, 11);
    enter(7);
    receive(reply::DivisionPromotionReward(7, 700, 0, -1));
    receive(reply::DivisionDemotion(7, 6));
    // The prize is held while the promotion dialog is open and credited after it closes.
    EXPECT_THAT(credited(), ElementsAre(0, 0));
    host->closeDialog();
    // This second close works only if the demotion's dialog opened as the first one went.
    host->closeDialog();
    // Runs past the two seconds of the wait, to show that the promotion does not appear again when
    // its time is up.
    Scheduler::stepSeconds(3);
    EXPECT_THAT(host->shown, ElementsAre(FirsTime, Demotion));
    EXPECT_THAT(credited(), ElementsAre(700, 0));
    EXPECT_THAT(host->calls, ElementsAre("offer 7", "daily reward"));
}

TEST_F(LeagueService, InAMatchEveryMovementIsQueuedWithItsPrize) {
    enter(3);
    host->inMatch = true;
    receive(reply::GrandmasterDivisionReward(1, 0, 8, 0));
    receive(reply::DivisionPromotionReward(4, 700, 0, -1));
    receive(reply::DivisionDemotion(4, 3));
    receive(reply::DivisionPromotionReward(3, 0, 0, -1));
    receive(reply::DivisionPromotionReward(6, 0, 0, 5'000'000'000));
    receive(reply::GrandmasterDivisionReward(1, 0, 0, 77));

    using Request = std::tuple<int, PromotionType, std::string, std::int64_t, std::int64_t>;
    std::vector<Request> requests;
    // Gold and gems are added up since each prize here has at most one of them. Silver comes out
    // with 8 and later with 0, so each queued request holds division data of its own.
    for (const ZorvenleaguePayload& queued : host->queued) {
        const vODivisionData& data = *queued.DivisionData;
        requests.emplace_back(static_cast<int>(queued.DialogType), queued.PromotionType, data.DivisionName,
                              data.PromotionGoldPrize + data.PromotionGemPrize, data.PromotionLootCaseId);
    }
    // Six messages leave five requests: the reward for division 3 carries nothing and adds none.
    EXPECT_THAT(requests, ElementsAre(Request{31, Stagnant, "Silver", 8, 0}, Request{31, FirsTime, "Gold", 700, -1},
                                      Request{31, Demotion, "Silver", 0, 0},
                                      Request{28, Succeeding, "Master I", 0, 5'000'000'000},
                                      Request{27, None, "GRAND MASTER", 0, 77}));
    EXPECT_THAT(host->shown, IsEmpty());
    EXPECT_THAT(credited(), ElementsAre(0, 0));
}

} // namespace
} // namespace quorvel
