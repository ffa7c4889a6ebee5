/*
 * Plays the arcade rules on simulated tables and compares the points, multipliers, fouls and clock
 * with worked figures. Display is both the observer that records the callbacks and the clock that
 * the rules read, so game time moves just when a test adds to it. The first tests share the
 * eight-ball fixture, while the nine-ball cases build a fresh table and rule set each.
 */
#include "Positions.h"
#include "simulation/rules/HalbrinNineBallRules.h"
#include "simulation/rules/HalbrinRules.h"
#include "simulation/table/racks/BallProperties8Ball.h"
#include "simulation/table/racks/BallProperties9Ball.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pool::logic {
namespace {

using namespace positions;

constexpr int single = ArcadeRules::nSCORE_EVENT_BALL_POTTED;
constexpr int combo = ArcadeRules::nSCORE_EVENT_BALL_POTTED_COMBO;
constexpr int bonus = ArcadeRules::nSCORE_EVENT_TIME_BONUS;
using Awards = std::vector<std::pair<int, int>>;

// Serves as callback and as time source, so one object is passed twice to each rule set. The
// awards keep their order, because the tests compare the whole sequence.
struct Display : HalbrinRulesCallback_i, GetGlobalTimeCallback_i {
    std::int64_t now = 0;
    Awards awards;
    std::vector<int> multipliers;
    int fouls = 0;
    int rack = 0;
    int score = 0;

    std::int64_t getTimer() override { return now; }
    void awardScore(int points, int type, Point2D /*position*/) override { awards.emplace_back(points, type); }
    void foul() override { ++fouls; }
    void rackChanged(int value) override { rack = value; }
    void scoreChanged(int value) override { score = value; }
    void timeLeftChanged(std::int64_t /*timeLeft*/) override {}
    void bonusMultiplierChanged(int multiplier) override { multipliers.push_back(multiplier); }
};

struct Arcade : testing::Test {
    // The rules are built from the table and the display, so these two must be declared before
    // them.
    Display display;
    Table table = makeTable<BallProperties8Ball>();
    HalbrinRules rules{table, display, display};

    Arcade() { rules.newGame(1); }

    // The pause comes before the shot and counts as aiming time. The simulated run of the balls
    // does not move this clock.
    int playAfter(int milliseconds, const Shot& shot) {
        display.now += milliseconds;
        return play(rules, shot);
    }
};

TEST_F(Arcade, CombosGrowUntilAPauseOrAScratch) {
    // A pause of 4999 ms keeps the combo alive and 5000 ms ends it: the pots earn 1000, 2000 and
    // 3000, then 1000 again. The scratch resets it too, so the last pot earns 1000 despite no
    // pause, and the total is 8000.
    for (const int pause : {100, 4999, 4999, 5000})
        playAfter(pause, pot(1).beside({2}));
    playAfter(0, scratch().beside({2}));
    playAfter(0, pot(1).beside({2}));

    EXPECT_EQ(display.awards, (Awards{{1000, single}, {2000, combo}, {3000, combo}, {1000, single}, {1000, single}}));
    EXPECT_EQ(display.score, 8000);
    EXPECT_EQ(rules.getBiggestCombo(), 3);
    EXPECT_EQ(rules.getBallsPotted(), 5);
}

TEST_F(Arcade, FoulsCostTimeAndTheClockEndsTheGame) {
    EXPECT_EQ(rules.getAccuracy(), "N/A");
    playAfter(7500, tap(1));
    playAfter(7500, tap(1));
    EXPECT_EQ(playAfter(7500, scratch().beside({1})), ArcadeRules::nSTATE_PLAYING);
    EXPECT_TRUE(table.getCueBall()->isInPlay());
    // Two of three shots count as accurate, and 66.6 is cut to 66. The aiming time is 22.5 s over
    // three shots, 7.5 s, shown as 0:07.
    EXPECT_EQ(rules.getAccuracy(), "66%");
    EXPECT_EQ(rules.getAimTimePerShot(), "0:07");
    playAfter(0, miss().beside({1}));
    EXPECT_EQ(display.fouls, 2);
    // Each of the two fouls took 10 s off the clock, on top of the 22.5 s spent aiming.
    EXPECT_EQ(rules.getTimeLeft(), 240'000 - 22'500 - 20'000);

    // With exactly zero left the game is still on; it takes one millisecond more to end it. The
    // pot that follows then scores nothing.
    display.now += rules.getTimeLeft();
    rules.checkTime();
    EXPECT_EQ(rules.getState(), ArcadeRules::nSTATE_PLAYING);
    ++display.now;
    rules.checkTime();
    EXPECT_EQ(playAfter(0, pot(1)), ArcadeRules::nSTATE_GAME_OVER);
    EXPECT_EQ(rules.getScore(), 0);
}

TEST_F(Arcade, AClearedRackPaysTheTimeLeftAndIsBankedForAReplay) {
    // Leaves 95.5 s on the clock. The bonus is 100 points per whole second, 95 * 100 = 9500, and
    // clearing the rack keeps the scratch from counting as a foul.
    EXPECT_EQ(playAfter(240'000 - 95'500, potAndScratch(1)), ArcadeRules::nSTATE_COUNTING_TIME_BONUS);
    EXPECT_EQ(display.awards, (Awards{{1000, single}, {9500, bonus}}));
    EXPECT_EQ(display.fouls, 0);

    rules.timeBonusCountingDone();
    EXPECT_EQ(table.getBallsOnTable(), 16);
    // This pot belongs to the second rack and is dropped by the replay: the new game resumes at
    // rack 2 with the 1000 + 9500 points and the one shot banked when rack 1 was cleared.
    playAfter(9000, pot(1).beside({2}));
    rules.replayRack();
    rules.newGame(1);
    EXPECT_EQ(std::tuple(display.rack, display.score, rules.getShotsMade()), std::tuple(2, 10'500, 1));
    EXPECT_EQ(rules.getTimeLeft(), 210'000);
    EXPECT_EQ(rules.getFastestRackTime(), 144'500);

    // The replay is used up by one new game, so this one starts from nothing.
    rules.newGame(1);
    EXPECT_EQ(std::tuple(display.rack, display.score, rules.getShotsMade()), std::tuple(1, 0, 0));
    EXPECT_EQ(rules.getFastestRackTime(), 0);
    // Rack 2 had 30 s less than rack 1. At that rate rack 9 would have no time at all, but 30 s
    // remain as a floor.
    rules.setRack(9);
    EXPECT_EQ(rules.getTimeLeft(), 30'000);
}

TEST_F(Arcade, ARackClearedAfterTheBellCostsNoPoints) {
    // The shot comes 5 s after the time ran out. The pot still pays, and the bonus stops at 0
    // instead of going negative.
    playAfter(245'000, pot(1));
    EXPECT_EQ(display.awards, (Awards{{1000, single}, {0, bonus}}));
}

TEST_F(Arcade, ABrokenTableStateChangesNothing) {
    ErrorLog errors;
    // The first ball's record is valid, but the NaN coordinate of the second rejects the whole
    // update, so neither is placed and one error is logged.
    rules.updateBallsFromServer({0, 0, 0, false, {{5, 5, 1, 0}, {NAN, 0, 1, 1}}, Rules_i::nRULES_HALBRIN, {}});
    EXPECT_EQ(table.getBallsOnTable(), 0);
    EXPECT_EQ(errors.lines.size(), 1U);
}

/// Racks the position that it is given, since these rules find their lowest ball only after a rack or a shot.
struct FixedRack : BallProperties9Ball {
    std::vector<Placed> position;

    void rackup() override {
        for (const Placed& ball : position)
            getBalls().at(ball.number).spot(ball.x, ball.y);
    }
};

TEST(NineBallArcade, OnlyShotsAtTheLowestBallScoreAndTheNineEndsTheRack) {
    const struct {
        const char* name;
        Shot shot;
        Awards awards;
        // The multiplier announced after a scoring pot is the one for the next pot, hence 2 after
        // the first 1000 points.
        std::vector<int> multipliers;
        bool foul;
        bool rackOver;
    } cases[] = {
        {"two down", potBoth(5, 2).beside({9}), {{1000, single}, {2000, combo}}, {2, 3}, false, false},
        {"wrong ball first", potThrough(3, 5).beside({2, 9}), {}, {}, true, false},
        {"early nine", potThrough(2, 9), {{1000, single}, {24'000, bonus}}, {2}, false, true},
        {"nine out of order", pot(9).beside({2}), {}, {}, true, false},
        {"nine with a scratch", potAndScratch(9), {{1000, single}}, {2}, true, false},
        {"last two out of order", potBoth(2, 9), {{24'000, bonus}}, {}, true, true},
    };
    // No time passes, so a finished rack pays the full 240 s, 24'000 points. A nine potted out of
    // order comes back while the 2 remains. When both drop in one shot the rack ends even though
    // the nine was hit first: a foul with no points for the pots, but with the bonus.
    for (const auto& [name, shot, awards, multipliers, foul, rackOver] : cases) {
        SCOPED_TRACE(name);
        const auto rack = std::make_shared<FixedRack>();
        rack->position = shot.balls;
        Display display;
        Table table(std::make_shared<EightByFourTableProperty>(), rack);
        HalbrinNineBallRules rules(table, display, display);
        // The position must be in the rack before this call, which is where the rules find their
        // lowest ball.
        rules.rackBalls();
        rules.newGame(1);

        EXPECT_EQ(shoot(rules, shot), rackOver ? ArcadeRules::nSTATE_COUNTING_TIME_BONUS : ArcadeRules::nSTATE_PLAYING);
        EXPECT_EQ(display.awards, awards);
        EXPECT_EQ(display.multipliers, multipliers);
        EXPECT_EQ(display.fouls, foul ? 1 : 0);
        EXPECT_NE(rules.getLogicalBall(9)->isInPlay(), rackOver);
        EXPECT_TRUE(table.getCueBall()->isInPlay());
    }
}

} // namespace
} // namespace pool::logic
