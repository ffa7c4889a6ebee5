/*
 * Plays the league and the daily login streak through a client, ann, against running servers. A
 * test sets the player's state with server commands, moves the clock, logs in or sends a request,
 * and then takes the replies out of the inbox; get reads the server's own value to compare. Moves
 * between divisions and lapsed streaks show at a login, so the order of command, clock and login
 * matters. At the end of each test the fixture compares the client's gold and gems with the
 * server's.
 */
#include "LoungeFixture.h"

#include "base/Clock.h"
#include "base/Strings.h"

#include <set>

namespace standin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using tindral::Clock;

TEST_F(LoungeTest, BoardsAreFullOfDistinctRivalsWhoHaveProfiles) {
    ann.logIn();
    const DivisionListRecord league = ann.one(reply::DivisionList);
    std::set<std::string> names;
    for (const DivisionRecord& division : league.divisions) {
        // The type decides which request is sent and which reply is awaited, so both choices below
        // must use the same flag.
        const bool bracketed = division.type == 2;
        ann.send(bracketed ? request::GetMasterLeaderboard(division.id, 1, 1, 50)
                           : request::GetChallengerLeaderboard(division.id, 50));
        const auto [id, rows] = ann.take(bracketed ? reply::MasterLeaderboardOK : reply::ChallengerLeaderboardOK);
        ASSERT_EQ(rows.size(), 50U);
        EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater{}, &LeagueStandingRecord::score));
        if (!bracketed) {
            EXPECT_GE(rows.back().score, division.scoreRequirement);
            // The ids count from 1 and the list from 0, so at(id) is the next division up: for id
            // 3 it is the fourth entry. A rival's score must lie below what that division asks
            // for.
            EXPECT_LT(rows.front().score, league.divisions.at(id).scoreRequirement);
        }
        // The fourth field of a row's data is the display name, as the format below shows. The set
        // outlives the loop over the divisions, so a name may not come back on another board
        // either.
        for (const LeagueStandingRecord& row : rows)
            EXPECT_TRUE(names.insert(tindral::strings::split(row.dataString, '\r').at(3)).second);

        // A rival is no mere line on the board: its profile must exist and give the same avatar
        // and name as the row.
        ann.send(request::RequestUserProfile(rows.front().userID));
        const UserProfileRecord profile = ann.one(reply::UserProfile);
        EXPECT_EQ(rows.front().dataString, fmt::format("2\r{}\r{}\r{}", profile.avatarID, id, profile.displayName));
    }
    ann.send(request::GetTopLeaderboard(100, 3));
    EXPECT_EQ(std::get<1>(ann.take(reply::TopLeaderboard)).size(), 3U);
}

TEST_F(LoungeTest, BracketedWinSendsTheBoardThatTheClientAddsItsWinningsTo) {
    begin({"preset veteran"});
    const std::int64_t before = get("cycleScore");
    playComputer(1013, 100'000, true);
    EXPECT_THAT(ann.ids(), ElementsAre(215, 300, 335));
    const auto [division, rows] = ann.take(reply::MasterLeaderboardOK);
    // The row still holds the score from before the win, as the client adds the winnings itself; a
    // board with the new score would make it count them twice.
    EXPECT_EQ(std::ranges::find(rows, ann.id, &LeagueStandingRecord::userID)->score, before);
    // The stake of 100,000 is doubled and 5% is kept back, which leaves 190,000.
    EXPECT_EQ(get("cycleScore"), before + 190'000);
}

TEST_F(LoungeTest, RankAtTheEndOfACycleDecidesTheNextDivision) {
    struct Case {
        int division, rank, next, lastMessage;
    };
    begin();
    // The rows stand in pairs on either side of a limit: in division 6 rank 10 rises and rank 11
    // stays, in division 7 rank 35 stays and rank 36 falls. Rank 50 of division 6 does not fall,
    // rank 3 of division 11 has nowhere to rise but gets a message of its own, and rank 1 of
    // division 3 does not rise by its rank.
    for (const auto [division, rank, next, lastMessage] : {Case{6, 10, 7, 329},
                                                           {6, 11, 6, 343},
                                                           {7, 35, 7, 343},
                                                           {7, 36, 6, 331},
                                                           {6, 50, 6, 343},
                                                           {8, 1, 9, 307},
                                                           {11, 3, 11, 330},
                                                           {11, 4, 11, 343},
                                                           {3, 1, 3, 343}}) {
        SCOPED_TRACE(fmt::format("rank {} of division {}", rank, division));
        servers.command(fmt::format("set division {}", division));
        Clock::advance(week);
        // The rank is set once the week has passed and before the login, since it is the login
        // that brings the outcome of the cycle.
        servers.command(fmt::format("set rank {}", rank));
        ann.logIn();
        EXPECT_EQ(ann.ids().back(), lastMessage);
        // A case won with a bracketed division comes to be opened, as the dialog there does not open it.
        if (lastMessage == reply::AddUnclaimedCueCase.id) {
            EXPECT_EQ(ann.one(reply::AddUnclaimedCueCase), std::get<3>(ann.take(reply::DivisionPromotionReward)));
        }
        EXPECT_EQ(ann.one(reply::LoungeLoginOK).divisionID, next);
        // The fixture compares the wallets once, at the end; checked here too, a reward that the
        // client counts wrongly is tied to its row.
        EXPECT_EQ(ann.gems, get("gems"));
    }
}

TEST_F(LoungeTest, ACycleEndedEarlyIsJudgedOnceAndTheNextRunsItsFullLength) {
    constexpr double hour = 60 * minute;
    begin();
    servers.command("set division 6");
    servers.command("set rank 1");
    ASSERT_TRUE(servers.settle());
    // What is taken from here on must come from end-cycle and not from the login.
    ann.inbox.clear();
    servers.command("end-cycle");
    ASSERT_TRUE(servers.settle());
    // The client shows a move with the division it holds, so the move waits until the new board could have come.
    EXPECT_EQ(std::get<0>(ann.take(reply::LeagueInfo)), 7);
    const DivisionListRecord list = ann.one(reply::DivisionList);
    EXPECT_EQ(list.remainingTimeOnCurrentCycle, list.cycleLength);
    EXPECT_THAT(ann.ids(), testing::Not(Contains(reply::DivisionPromotionReward.id)));
    constexpr double untilTheMove = 1;
    // The move is due one second after the new board, and that second counts in all the remaining
    // times below.
    wait(untilTheMove);
    EXPECT_EQ(std::get<0>(ann.take(reply::DivisionPromotionReward)), 7);

    // Where the calendar would have ended the cycle, the new one goes on, to end a full cycle after the command.
    const std::int64_t gems = get("gems");
    // The first step passes 96 of the 168 hours and leaves 72, the second passes 71 more and
    // leaves one. With the second already waited, the last login must see 3,599,000 ms. A cycle
    // still judged by the calendar would end in between and show as a demotion or a change of
    // gems.
    for (const auto& [passing, left] : {std::pair{4 * 24 * hour, 3 * 24 * hour}, {71 * hour, hour}}) {
        SCOPED_TRACE(fmt::format("{} h before the end", left / hour));
        Clock::advance(passing);
        ann.logIn();
        EXPECT_EQ(ann.one(reply::LoungeLoginOK).divisionID, 7);
        EXPECT_EQ(ann.one(reply::DivisionList).remainingTimeOnCurrentCycle,
                  static_cast<std::int64_t>((left - untilTheMove) * 1000));
        EXPECT_THAT(ann.ids(), testing::Not(Contains(reply::DivisionDemotion.id)));
        EXPECT_EQ(get("gems"), gems);
    }

    // Idle in that cycle, the player falls at the first login after it.
    Clock::advance(hour + minute);
    ann.logIn();
    EXPECT_EQ(ann.one(reply::LoungeLoginOK).divisionID, 6);
    // The step went 60 s past the hour that was left, and the second waited earlier makes it 61 s
    // into the new cycle, so 604,739,000 ms remain.
    EXPECT_EQ(ann.one(reply::DivisionList).remainingTimeOnCurrentCycle,
              static_cast<std::int64_t>((week - minute - untilTheMove) * 1000));
    EXPECT_THAT(ann.ids(), Contains(reply::DivisionDemotion.id));
}

TEST_F(LoungeTest, TheLoginStreakPaysOneRewardADayAndStartsAgainAfterTheSeventh) {
    begin({"preset new"});
    ann.inbox.clear();
    ann.logIn();
    const auto [index, wait, rewards] = ann.take(reply::DailyRewards);
    EXPECT_EQ(index, 0);
    EXPECT_LE(wait, 0) << "a new player's first reward can be claimed at once";
    ASSERT_EQ(rewards.size(), 7U);

    ann.inbox.clear();
    ann.send(request::ClaimDailyReward());
    const DailyRewardClaimRecord first = ann.one(reply::ClaimDailyRewardOK);
    EXPECT_EQ(first.currentRewardIndex, 1);
    EXPECT_EQ(first.cueID, rewards[0].cueID);
    EXPECT_GT(first.millisTillNextReward, 0);
    // The refusal carries reason 1, and the streak has not moved on.
    ann.send(request::ClaimDailyReward());
    EXPECT_EQ(std::get<0>(ann.take(reply::ClaimDailyRewardFailed)), 1) << "one a day";

    // Day 5 pays its gold through the wallet, as the client credits none of it.
    servers.command("set daily 5");
    ann.inbox.clear();
    ann.send(request::ClaimDailyReward());
    // The gold of day 5 has to come in a wallet message of its own, 215; without it the client's
    // gold would fall behind the server's and the fixture's last check would fail.
    EXPECT_THAT(ann.ids(), ElementsAre(343, 215, 344));
    EXPECT_EQ(ann.one(reply::ClaimDailyRewardOK).currentRewardIndex, 5);

    servers.command("set daily 7");
    ann.inbox.clear();
    ann.send(request::ClaimDailyReward());
    EXPECT_EQ(ann.one(reply::ClaimDailyRewardOK).currentRewardIndex, 7);
    Clock::advance(week);
    ann.logIn();
    EXPECT_EQ(std::get<0>(ann.take(reply::DailyRewards)), 0);
}

TEST_F(LoungeTest, ADayLeftUnclaimedForAWholeDayStartsTheStreakAgain) {
    struct Case {
        double hours;
        int index;
        Millis wait;
    };
    constexpr double hour = 60 * minute;
    servers.command("preset regular");
    ann.logIn();
    // The list is kept from the first login, so that each claim below can be held against the
    // reward of its day.
    const auto rewards = std::get<2>(ann.take(reply::DailyRewards));
    // The index counts from 0, so 3 offers the fourth day. After 23 hours an hour is left to wait,
    // 3,600,000 ms; from 24 hours the reward is open, at 47.5 it still is, and at exactly 48 the
    // streak is back at the first day.
    for (const auto [hours, index, wait] :
         {Case{23, 3, 3'600'000}, {24, 3, 0}, {47.5, 3, 0}, {48, 0, 0}, {30 * 24, 0, 0}}) {
        SCOPED_TRACE(fmt::format("{} hours after the third day's claim", hours));
        // Each row puts the streak back to the third day, so no row depends on the outcome of the
        // one before.
        servers.command("set daily 3");
        ann.send(request::ClaimDailyReward());
        ASSERT_EQ(ann.one(reply::ClaimDailyRewardOK).currentRewardIndex, 3);
        Clock::advance(hours * hour);
        ann.logIn();
        const auto [offered, until, unused] = ann.take(reply::DailyRewards);
        EXPECT_EQ(offered, index);
        EXPECT_EQ(until, wait);
        // The reward is not open yet in this row, so there is no claim to compare.
        if (wait > 0)
            continue;
        // What the login offered is what a claim pays.
        ann.inbox.clear();
        ann.send(request::ClaimDailyReward());
        const DailyRewardClaimRecord claim = ann.one(reply::ClaimDailyRewardOK);
        EXPECT_EQ(claim.currentRewardIndex, index + 1);
        EXPECT_EQ(claim.cueID, rewards.at(static_cast<std::size_t>(index)).cueID);
        EXPECT_EQ(get("dailyNext"), index + 1);
    }
    EXPECT_EQ(servers.command("books"), "balanced");
}

} // namespace
} // namespace standin
