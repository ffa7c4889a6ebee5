/*
 * Drives the home panel's leaderboard frame by frame and checks which rows it fills, where the
 * player's own row comes to rest and when it answers an animation request. Standings go in as
 * lounge messages, the panel is then shown, and frames are stepped until the display settles. A
 * refreshed bracket that arrives while the panel is up leaves the shown rank alone, so the flight
 * tests send the new standings first and the request after them. The fixture counts the answers.
 */
#include "base/Clock.h"
#include "base/Scheduler.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/leagues/LeagueMessages.h"
#include "game/leagues/panel/EventsPanelHomeView.h"
#include "game/leagues/panel/LeaderboardRenderer.h"
#include "game/leagues/panel/LeaderboardView.h"
#include "game/model/ApplicationModel.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/records/vOPlayerData.h"
#include "game/support/TestLounge.h"
#include "game/ui/UiTest.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

using enum LocalEvents;

constexpr std::int64_t me = 7;

/// A bracket of `size` rivals with the player at `rank`, scores falling by 100 a place.
Bytes bracket(int rank, int size = 50, int division = 3) {
    // Rival ids are handed out in order and skip the player, so two brackets of one size hold the
    // same rivals in the same order and only the player moves between them. With rank 12, place 11
    // is rival 1010 and place 13 is rival 1011. Scores belong to the place: place 1 has 99,900.
    std::vector<LeagueStandingRecord> rows;
    for (int place = 1, rival = 1000; place <= size; ++place)
        rows.push_back({.rank = place,
                        .userID = place == rank ? me : rival++,
                        .score = 100'000 - 100 * place,
                        .dataString = "1\r4\r" + std::string(place == rank ? "Me" : "Rival")});
    return reply::ChallengerLeaderboardOK(division, rows);
}

class LeaderboardPanel : public UiTest, public Tracked {
protected:
    // The managers and the player record exist before the first message arrives, and the listener
    // is added before the panel is built, so an answer given during the first display is counted
    // too.
    LeaderboardPanel() {
        UserProfileManager::getUserProfileManager();
        LeagueDataManager::Instance().Initialize();
        applicationModel().PlayerData = std::make_shared<vOPlayerData>();
        lounge.announceUser();
        receive(leagueLogin(3));
        receive(fullDivisionList());
        applicationModel().BroadCastAnimationSignalAction.add(this, [this](const AnimationSignal& signal) {
            if (signal.EventType == AnimationEventLeaderboardStartAnimationRendererDone)
                ++answers;
        });
        panel = Template("LeaderboardPanel").instantiate<EventsPanelHomeView>();
        board = panel->leaderboard();
        Application::step();
    }

    void receive(const Bytes& message) {
        lounge.receive(message);
        Scheduler::stepFrames(2);
    }
    // Steps whole frames until their sum reaches the time, so a wait is rounded up and does not
    // end early.
    static void wait(double seconds) {
        for (double passed = 0; passed < seconds; passed += Clock::frameSeconds)
            Application::step();
    }
    // Takes an index from 0, so rank 12 is row 11. An index outside the rows makes at() throw, a
    // negative one as well, since the cast turns it into a huge number.
    Ref<LeaderboardRenderer> row(int index) const {
        return board->rows().at(static_cast<std::size_t>(index))->component<LeaderboardRenderer>();
    }
    Vec2 rowPosition(int index) const { return board->rows().at(static_cast<std::size_t>(index))->worldPosition(); }
    Vec2 flyer() const { return SceneObject::find("FlyingRow")->worldPosition(); }

public:
    // Public because the interrupt functions further down reach the panel through a reference to
    // this base class, which a derived test may not do with protected members.
    TestLounge lounge;
    Ref<EventsPanelHomeView> panel;
    Ref<LeaderboardView> board;
    // The first display adds an answer without any request, so tests that count the answers to a
    // request set this back to 0 just before it.
    int answers = 0;
};

TEST_F(LeaderboardPanel, ShowsTheBracketAroundThePlayer) {
    receive(bracket(12));
    panel->Show(0);
    wait(2);
    ASSERT_EQ(board->rows().size(), 50U);
    EXPECT_EQ(board->playerIndex(), 11);
    EXPECT_EQ(board->currentRank(), 12);
    EXPECT_EQ(row(11)->LeaderboardData()->PlayerId, me);
    EXPECT_EQ(row(0)->LeaderboardData()->PlayerName, "Rival");
    // The own row stands over the player's, in the middle of the window.
    const Vec2 own = board->rows().at(11)->worldPosition();
    EXPECT_NEAR(flyer().x, own.x, 1e-3);
    EXPECT_NEAR(flyer().y, own.y, 1e-3);
    EXPECT_EQ(answers, 1);
}

struct Placement {
    int size;
    int rank;
    /// The slot of the window that the own row takes, from the top.
    int slot;
    /// The rank before a won match, whose flight ends there; 0 for the first display.
    int from = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Placement. It makes a failing case readable by its ranks.
void PrintTo(const Placement& p, std::ostream* out) {
    *out << "rank " << p.rank << " of " << p.size;
    if (p.from > 0)
        *out << " after a win from " << p.from;
}

class LeaderboardPlacement : public LeaderboardPanel, public testing::WithParamInterface<Placement> {};

// Where the list cannot bring the player's row to the middle, the own row moves towards the edge of the window. It
// still covers the player's row, and the rows keep their spacing, so no entry shows twice.
TEST_P(LeaderboardPlacement, TheOwnRowCoversThePlayersRowInItsSlot) {
    const auto [size, rank, slot, from] = GetParam();
    receive(bracket(from > 0 ? from : rank, size));
    panel->Show(0);
    wait(2);
    // The win is announced and the panel shown while it still has the old bracket. The new one
    // follows, and the request then starts the flight from the old rank to the new one.
    if (from > 0) {
        broadcast(GameOverDataFlag, {.Payload = R"({"playerWin": true})"});
        panel->Show(0);
        wait(1.5);
        receive(bracket(rank, size));
        broadcastAnimation(AnimationEventLeaderboardStartAnimationRenderer);
        wait(5);
        // Fatal, because positions read in mid-flight would make the checks below meaningless.
        ASSERT_FALSE(board->isAnimating());
    }
    ASSERT_EQ(board->rows().size(), static_cast<std::size_t>(size));
    EXPECT_EQ(board->currentRank(), rank);
    ASSERT_EQ(row(rank - 1)->LeaderboardData()->PlayerId, me);

    EXPECT_NEAR(flyer().x, rowPosition(rank - 1).x, 1e-3);
    EXPECT_NEAR(flyer().y, rowPosition(rank - 1).y, 1e-3);
    // Heights grow upwards, so the upper row minus the lower one is positive. This needs two rows;
    // the smallest bracket used here has four.
    const float spacing = rowPosition(0).y - rowPosition(1).y;
    for (int index = 1; index < size; ++index)
        EXPECT_NEAR(rowPosition(index - 1).y - rowPosition(index).y, spacing, 1e-3) << "row " << index;
    // Measures the own row from the top edge in units of one row and rounds down: a distance of
    // 2.5 spacings is slot 2.
    const float fromTop = SceneObject::find("LeaderboardRows")->worldBounds().max.y - flyer().y;
    EXPECT_EQ(static_cast<int>(std::floor(fromTop / spacing)), slot);
}

// With 50 rows, ranks 1 and 2 take slots 0 and 1, ranks 12 and 45 the middle slot 2, and ranks 49
// and 50 slots 3 and 4. With four rows, rank 4 is simply the fourth slot from the top, 3. The last
// three cases reach their slot by a flight.
INSTANTIATE_TEST_SUITE_P(NearTheEnds, LeaderboardPlacement,
                         testing::Values(Placement{50, 1, 0}, Placement{50, 2, 1}, Placement{50, 12, 2},
                                         Placement{50, 45, 2}, Placement{50, 49, 3}, Placement{50, 50, 4},
                                         Placement{6, 1, 0}, Placement{6, 2, 1}, Placement{6, 5, 3}, Placement{6, 6, 4},
                                         Placement{4, 4, 3}, Placement{50, 49, 3, 50}, Placement{50, 2, 1, 3},
                                         Placement{6, 1, 0, 2}));

TEST_F(LeaderboardPanel, AWinFliesTheRowUpAndAnswersOnce) {
    receive(bracket(12));
    panel->Show(0);
    wait(2);
    const Vec2 before = flyer();

    broadcast(GameOverDataFlag, {.Payload = R"({"playerWin": true})"});
    panel->Show(0);
    wait(1.5);
    receive(bracket(5));
    answers = 0;
    broadcastAnimation(AnimationEventLeaderboardStartAnimationRenderer);
    // Short enough to catch the row in the air; the five seconds after it let the flight end.
    wait(0.3);
    EXPECT_TRUE(board->isAnimating());
    wait(5);
    EXPECT_FALSE(board->isAnimating());
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(board->playerIndex(), 4);
    EXPECT_EQ(row(4)->LeaderboardData()->PlayerId, me);
    // The rival who held rank 5 has moved down one place to make room.
    EXPECT_EQ(row(5)->LeaderboardData()->PlayerName, "Rival");
    // Rank 5 of 50 sits in the middle slot, as rank 12 did.
    EXPECT_NEAR(flyer().y, before.y, 1e-3);
    const Vec2 own = board->rows().at(4)->worldPosition();
    EXPECT_NEAR(flyer().y, own.y, 1e-3);
}

// The flow home waits for the answer, so every request gets one, whatever becomes of the display.
TEST_F(LeaderboardPanel, EveryRequestIsAnsweredEvenWhenTheDisplayStops) {
    const struct {
        const char* what;
        void (*interrupt)(LeaderboardPanel&);
    } cases[] = {
        {"hidden mid-flight", [](LeaderboardPanel& t) { t.panel->Hide(0); }},
        {"shown again mid-flight", [](LeaderboardPanel& t) { t.panel->Show(0); }},
        {"asked twice", [](LeaderboardPanel&) { broadcastAnimation(AnimationEventLeaderboardStartAnimationRenderer); }},
    };
    receive(bracket(12));
    panel->Show(0);
    wait(2);
    // The ranks 11, 10 and 9 each lie one above the rank before, so each request has a new place
    // to fly to.
    for (int rank = 11; const auto& c : cases) {
        SCOPED_TRACE(c.what);
        receive(bracket(rank--));
        answers = 0;
        broadcastAnimation(AnimationEventLeaderboardStartAnimationRenderer);
        wait(0.2);
        c.interrupt(*this);
        wait(5);
        // At least one, since a second request or another showing may add an answer of its own.
        EXPECT_GE(answers, 1);
        EXPECT_FALSE(board->isAnimating());
        // Brings the panel back after the case that hid it, so the next case starts from a settled
        // display.
        panel->Show(0);
        wait(2);
    }
}

// A refresh of the board waits for home to show again; a new board, as at the end of a week, is shown at once.
TEST_F(LeaderboardPanel, ANewBoardFillsTheRowsAgainAtOnce) {
    receive(bracket(12));
    panel->Show(0);
    wait(2);
    receive(bracket(5));
    wait(2);
    EXPECT_EQ(board->currentRank(), 12);

    // The new division makes the next standings a different board, so rank 30 appears without the
    // panel being shown again.
    receive(reply::LeagueInfo(4, "GOLD"));
    receive(bracket(30, 40, 4));
    wait(3);
    ASSERT_EQ(board->rows().size(), 40U);
    EXPECT_EQ(board->currentRank(), 30);
    EXPECT_EQ(row(29)->LeaderboardData()->PlayerId, me);
    EXPECT_EQ(row(0)->LeaderboardData()->DivisionId, 4);
    EXPECT_FALSE(board->isAnimating());
}

// No standings arrive here, so there is no row to fly, and the request must still get exactly one
// answer.
TEST_F(LeaderboardPanel, WithoutTheOwnEntryTheRequestIsStillAnswered) {
    panel->Show(0);
    wait(1);
    answers = 0;
    broadcastAnimation(AnimationEventLeaderboardStartAnimationRenderer);
    wait(2);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(board->rows().empty());
}

TEST_F(LeaderboardPanel, RowsShowRankNameAndGold) {
    receive(bracket(3, 4));
    panel->Show(0);
    wait(2);
    ASSERT_EQ(board->rows().size(), 4U);
    EXPECT_EQ(board->playerIndex(), 2);
    const auto text = [](const Ref<LeaderboardRenderer>& row, std::string_view name) {
        return row->object()->findChild(name)->componentInChildren<Text>()->text();
    };
    EXPECT_EQ(text(row(0), "Rank"), "1");
    // Place 1 scores 100,000 - 100 = 99,900, which is shortened to 99.9K.
    EXPECT_EQ(text(row(0), "Gold"), "99.9K <sprite name=\"smallCoin\">");
    EXPECT_EQ(text(row(3), "Rank"), "4");
    EXPECT_FALSE(row(0)->RendererEnabled());
    // The own row is a separate object with its own rank label, and it says "You" where the
    // standings carry "Me".
    const auto own = SceneObject::find("OwnRow")->component<LeaderboardRenderer>();
    EXPECT_TRUE(own->RendererEnabled());
    EXPECT_EQ(text(own, "OwnRank"), "3");
    EXPECT_EQ(text(own, "Name"), "You");
}

TEST_F(LeaderboardPanel, AStillOfTheRowsAppearsOnlyOnceTaken) {
    receive(bracket(3, 4));
    panel->Show(0);
    wait(2);
    const auto still = [] { return SceneObject::find("LeaderboardStill"); };
    EXPECT_FALSE(still());
    board->CaptureLeaderBoardSection();
    // The still turns up between 0.9 and 1.2 seconds after the call.
    wait(0.9);
    EXPECT_FALSE(still());
    wait(0.3);
    ASSERT_TRUE(still());
    const Vec2 size = still()->worldBounds().max - still()->worldBounds().min;
    EXPECT_GT(size.x * size.y, 0);
}

} // namespace
} // namespace quorvel
