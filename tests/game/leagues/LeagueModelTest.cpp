/*
 * Checks the league's model without any scene: when it asks the lounge for standings, how it puts
 * the player among the rivals, and how it reads data strings, counts a cycle down and judges moves
 * between divisions. The request tests log in through a fake lounge, move the clock by hand and
 * compare the messages sent. The history tests feed entries to a helper and read the change it
 * signals, or store its history and load it again.
 */
#include "base/Clock.h"
#include "base/Instances.h"
#include "base/Scheduler.h"
#include "game/leagues/LeagueMessages.h"
#include "game/leagues/model/CountdownTimer.h"
#include "game/leagues/model/DivisionMovementHelper.h"
#include "game/leagues/model/LeaderboardText.h"
#include "game/leagues/model/LeagueManager.h"
#include "game/model/cues/CueCase.h"
#include "game/model/player/UserProfileManager.h"
#include "game/support/TestLounge.h"
#include "platform/AppPaths.h"
#include "platform/Preferences.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

using testing::IsEmpty;
using enum PromotionType;
/// Rank, user and score.
using Rows = std::vector<std::array<std::int64_t, 3>>;

class LeagueModel : public testing::Test {
protected:
    // Logs in as user 7 with 200 gold won in all, then empties the list of sent messages, so that
    // a test sees just the requests it causes itself.
    void enter(int division) {
        UserProfileManager::getUserProfileManager();
        lounge.announceUser();
        lounge.receive(leagueLogin(division));
        lounge.receive(reply::UserProfile({.userProfileID = 7, .displayName = "Me", .totalGoldWon = 200}));
        lounge.receive(fullDivisionList());
        lounge.takeSent();
    }

    // Reduces the board to the three values compared below, in the board's own order. A board must
    // have arrived, as the pointer is not checked.
    Rows rows() const {
        Rows all;
        for (const LeaderboardEntry& row : league.getCurrentLeaderboard()->getEntries())
            all.push_back({row.getRank(), row.getUserID(), row.getScore()});
        return all;
    }

    // However long the time, the league gets a single pass after it, and what was sent is taken
    // away, so the next call starts from an empty list.
    Sent sentAfter(double seconds) {
        Clock::advance(seconds);
        league.process();
        return lounge.takeSent();
    }

    TestLounge lounge;
    LeagueManager& league = LeagueManager::getLeagueManager();
    // The player is not among these, so a row for user 7 in the results was put in by the model.
    const List<LeagueStandingRecord> others{{1, 21, 300, ""}, {2, 22, 200, ""}, {3, 23, 100, ""}};
};

// The master request carries cycle 12 from the login and the bracket 7 that ends the name
// "M-12-7"; a challenger request needs neither. The top list asked for is that of cycle 12 - 1 =
// 11. Division 99 is not in the list of divisions, so its info leads to no request.
TEST_F(LeagueModel, LeagueInfoAsksForTheStandingsAndLastCyclesTop) {
    enter(7);
    lounge.receive(reply::LeagueInfo(7, "M-12-7"));
    EXPECT_EQ(lounge.takeSent(),
              (Sent{request::GetMasterLeaderboard(7, 12, 7, 50), request::GetTopLeaderboard(11, 50)}));
    lounge.receive(reply::LeagueInfo(3, "S-12"));
    EXPECT_EQ(lounge.takeSent(), (Sent{request::GetChallengerLeaderboard(3, 50), request::GetTopLeaderboard(11, 50)}));
    lounge.receive(reply::LeagueInfo(99, "X"));
    EXPECT_THAT(lounge.takeSent(), IsEmpty());
}

TEST_F(LeagueModel, RefreshesFiveMinutesAfterEachAnswer) {
    enter(3);
    // Without a first request or answer no wait is running, so even 1000 seconds bring nothing.
    EXPECT_THAT(sentAfter(1000), IsEmpty());
    lounge.receive(reply::ChallengerLeaderboardFailed(3));
    // A failure counts as an answer and starts the five minutes. The limit must be passed: nothing
    // goes out at 300 seconds, the request does at 301.
    EXPECT_THAT(sentAfter(300), IsEmpty());
    EXPECT_EQ(sentAfter(1), Sent{request::GetChallengerLeaderboard(3, 50)});
    EXPECT_THAT(sentAfter(30), IsEmpty());
    EXPECT_EQ(sentAfter(1), Sent{request::GetChallengerLeaderboard(3, 50)});

    // Standings of division 2 are not kept for a player in division 3, yet they restart the wait
    // like any other answer.
    lounge.receive(reply::ChallengerLeaderboardOK(2, others));
    EXPECT_FALSE(league.getCurrentLeaderboard());
    EXPECT_EQ(sentAfter(301).size(), 1U);
}

// A lost answer is asked for again, once per wait and with the same request, until some answer comes.
TEST_F(LeagueModel, AsksAgainForStandingsWhoseAnswerIsOverdue) {
    enter(7);
    lounge.receive(reply::LeagueInfo(7, "M-12-7"));
    lounge.takeSent();
    const Sent again{request::GetMasterLeaderboard(7, 12, 7, 50)};
    EXPECT_THAT(sentAfter(30), IsEmpty());
    EXPECT_EQ(sentAfter(1), again);
    // The wait counts from the repeated request: 29 seconds are too few, and 29 + 2 = 31 bring the
    // next one.
    EXPECT_THAT(sentAfter(29), IsEmpty());
    EXPECT_EQ(sentAfter(2), again);
    for (int frame = 0; frame < 10; ++frame)
        EXPECT_THAT(sentAfter(1), IsEmpty());

    lounge.receive(reply::MasterLeaderboardOK(7, others));
    ASSERT_TRUE(league.getCurrentLeaderboard());
    EXPECT_THAT(sentAfter(300), IsEmpty());
    EXPECT_EQ(sentAfter(1), again);
    // The failure ends the short wait for an overdue answer, so the league is quiet for 300
    // seconds instead of asking after 31.
    lounge.receive(reply::MasterLeaderboardFailed(7));
    EXPECT_THAT(sentAfter(300), IsEmpty());
}

TEST_F(LeagueModel, AChallengerIsScoredByTotalGoldWon) {
    enter(5);
    lounge.receive(reply::ChallengerLeaderboardOK(5, others));
    // The profile's 200 gold ties with user 22, and the player is placed first of the two.
    EXPECT_EQ(rows(), (Rows{{1, 21, 300}, {2, 7, 200}, {3, 22, 200}, {4, 23, 100}}));
    EXPECT_EQ(league.getCurrentLeaderboard()->getEntries().at(1).getName(), "Me");

    // A match result leaves a challenger's score alone; the new total replaces it. The rows are
    // sorted again by score but keep the ranks they had, so the player leads the list with rank 2.
    // The total lies beyond 32 bits.
    league.updateGameOver(1000, 100);
    lounge.receive(reply::TotalGoldWon(5'000'000'000));
    EXPECT_EQ(rows(), (Rows{{2, 7, 5'000'000'000}, {1, 21, 300}, {3, 22, 200}, {4, 23, 100}}));
}

TEST_F(LeagueModel, AMasterIsScoredByNetWinnings) {
    enter(7);
    lounge.receive(reply::MasterLeaderboardOK(7, others));
    // The score becomes 200 - 50 = 150, between 200 and 100, and the total of 9999 that follows
    // does not touch it.
    league.updateGameOver(200, 50);
    lounge.receive(reply::TotalGoldWon(9999));
    EXPECT_EQ(rows(), (Rows{{1, 21, 300}, {2, 22, 200}, {4, 7, 150}, {3, 23, 100}}));
}

// Division 2 has case 902, so the contents of 901 are not taken for the player's free case.
TEST_F(LeagueModel, PeeksTheFreeCaseOfEachDivision) {
    lounge.receive(leagueLogin(2));
    lounge.receive(fullDivisionList());
    EXPECT_EQ(lounge.takeSent(request::PeekCueCaseContents).size(), 11U);
    lounge.receive(reply::PeekCueCaseContentOK({.cueCaseID = 901, .cover = 1}));
    EXPECT_FALSE(league.getFreeCueCase());
    lounge.receive(reply::PeekCueCaseContentOK({.cueCaseID = 902, .cover = 4}));
    ASSERT_TRUE(league.getFreeCueCase());
    EXPECT_EQ(league.getFreeCueCase()->getCover(), 4);
}

TEST(LeaderboardText, DataStringsAndNames) {
    using namespace LeaderboardDataStringUtil;
    using Result = LeaderboardDataStringResult;
    // The carriage return separates the fields, so one inside a name is replaced when packing.
    EXPECT_EQ(pack(12, "A\rB"), "1\r12\rA_B");
    // With a first field of 1, everything after the second field is the name, separators included.
    // With 2, a further number comes before the name, and the name ends at the next separator.
    EXPECT_EQ(unpack(" +1 \r12\rA\rB"), (Result{12, 0, "A\rB"}));
    EXPECT_EQ(unpack("1\r12\r"), (Result{12, 0, ""}));
    EXPECT_EQ(unpack("2\r12\r9\rA\rB"), (Result{12, 9, "A"}));
    for (const char* text : {"", "1", "1\r12", "1\rx\rA", "2\r12\r9", "2\r12\rx\rA", "3\r1\r2\rA"})
        EXPECT_FALSE(unpack(text)) << text;

    for (const auto& [name, bracket] : {std::pair{"D-12-7", 7}, {"D-12", -1}, {"D-12-x", -1}, {"", -1}})
        EXPECT_EQ(LeaderboardNameGenerator::getBracketCounterFromMasterLeaderboardName(name), bracket) << name;
}

TEST(LeagueCountdown, RollsOverIntoTheNextCycleIfThereIsOne) {
    CountdownTimer& timer = CountdownTimer::Instance();
    timer.StartCountdown(5000, 0);
    timer.StartCountdown(21, 1000);
    Scheduler::stepFrames(2);
    // A second start replaces the first. Two frames of 16 ms take 21 to -11; the next frame begins
    // the following cycle at 1000 and takes its own 16 off, giving 984, so the overrun is not
    // carried over.
    EXPECT_EQ(timer.GetRemainingTimeMs(), -11);
    Scheduler::stepFrames(1);
    EXPECT_EQ(timer.GetRemainingTimeMs(), 984);

    timer.StartCountdown(0, 0);
    Scheduler::stepFrames(3);
    EXPECT_EQ(timer.GetRemainingTimeMs(), 0);
}

class DivisionHistory : public testing::Test {
protected:
    DivisionHistory() {
        history.Initialize();
        history.DataMovement.add([this](const DivisionMovementHelper::Change& change) { m_last = change; });
    }

    /// The flags of the change, by name.
    std::string add(int division, int cycle, PromotionType type = None, bool inMatch = true) {
        // The change is signalled during the call, so m_last already belongs to this entry when it
        // is described.
        history.AddHistory(division, Clock::utcMillis(), cycle, 0, 0, 0, type, inMatch, true);
        return describe(m_last);
    }

    static std::string describe(const DivisionMovementHelper::Change& change) {
        return std::string(change.promoted ? "up" : "") + (change.demoted ? "down" : "") +
               (change.stagnant ? "level" : "") + (change.firstTimePromoted ? " first" : "") +
               (change.succeedingPromotion ? " again" : "") + (change.showNewNotification ? " news" : "");
    }

    DivisionMovementHelper history;
    DivisionMovementHelper::Change m_last;
};

TEST_F(DivisionHistory, JudgesEachEntryAgainstTheOneBefore) {
    EXPECT_FALSE(history.EvaluateMovement(5, 1));
    EXPECT_EQ(add(5, 1, Promotion), "up news");
    // Evaluating stores nothing: the same move to 6 added next is still "up" from 5, not "level".
    EXPECT_EQ(describe(history.EvaluateMovement(6, 1).value()), "up first news");
    EXPECT_EQ(add(6, 1), "up");
    EXPECT_EQ(add(7, 1), "up first");
    EXPECT_EQ(add(7, 1, Promotion), "level");
    EXPECT_EQ(add(7, 2), "level news");
    EXPECT_EQ(add(7, 2, Demotion, false), "down news");
    EXPECT_EQ(add(6, 3), "down");
    EXPECT_EQ(describe(history.EvaluateMovement(7, 3).value()), "up again");

    // The two entries are made a minute before and a minute after midnight, so they lie two
    // minutes but one date apart.
    Clock::advance(86'400 - 60);
    add(6, 3);
    Clock::advance(120);
    EXPECT_EQ(add(7, 4), "up again news");
    EXPECT_EQ(m_last.daysElapsed, 1);
}

TEST(DivisionHistoryFile, SurvivesARestart) {
    const TemporaryFolder folder;
    AppPaths::useFolder(folder.path());
    DivisionMovementHelper before;
    before.Initialize();
    before.AddHistory(4, Clock::utcMillis() + 250, 12, 50, 5, 5'000'000'000, Promotion, false, false);
    EXPECT_EQ(Preferences::getString("movementDivisionHistory"),
              R"([{"dateCreated":"2027-01-01T00:00:00.25Z","divisionId":4,"gold":50,"gem":5,"lootcaseId":5000000000,)"
              R"("leagueCycle":12,"promotionType":0}])");

    // Drops the shared instances as a restart would, so the folder has to be set again before the
    // second helper can load what the first one stored.
    resetInstances();
    AppPaths::useFolder(folder.path());
    DivisionMovementHelper after;
    after.Initialize();
    EXPECT_EQ(after.GetHistory(), before.GetHistory());
}

// Covers broken text, wrong shapes and numbers that do not fit: 4294967299 is 2^32 + 3 and would
// wrap to division 3 in 32 bits. The entry added afterwards has to be the sole one once the
// history is loaded again, so nothing damaged is kept and storing works as before.
TEST_F(DivisionHistory, ADamagedOneStartsAfresh) {
    for (const char* text :
         {"", "null", "[{\"divisionId\":4", "{}", "[{},7]", R"([{"gold":1e300}])", R"([{"dateCreated":"soon"}])",
          R"([{"divisionId":4294967299}])", R"([{"gem":-2147483649}])", R"([{"lootcaseId":18446744073709551615}])"}) {
        Preferences::setString("movementDivisionHistory", text);
        history.Initialize();
        add(3, 1);
        history.Initialize();
        EXPECT_EQ(history.GetHistory().size(), 1U) << text;
    }
}

} // namespace
} // namespace quorvel
