/*
 * Checks the bot's search from chosen ball positions up to whole games. Most tests lay out a few
 * balls, put the rules into a given state, search, and then either inspect the solution or play it
 * on the live table and ask the rules for their verdict. Fixed dice make each search repeatable,
 * so results can be compared exactly. The later tests compare searches on a thread with direct
 * ones and check that the live table stays untouched until a result is taken.
 */
#include "../table/TableFixture.h"
#include "replay/SelfPlayGame.h"
#include "simulation/SimulationLog.h"
#include "simulation/bot/BotSearch.h"
#include "simulation/bot/WorkingTable.h"
#include "simulation/rules/EightBallRules.h"
#include "simulation/rules/NineBallRules.h"
#include "simulation/table/racks/BallProperties9Ball.h"

#include <cstring>

namespace pool::logic {
namespace {

// The fixture is its own callback: it passes itself to the search and counts how often it is told
// that the cue ball was placed.
class Bot : public TableFixture, public CueBallRespottedByBotCallback_i {
protected:
    Bot() { rules.newGame(2); }

    /// Player 0 is to shoot at the solids, with the balls as they lie.
    void closeTable(bool ballInHand = false) {
        // Starts from the current state and changes only what is named here, so the balls must be
        // placed before this is called.
        TableUpdate position = rules.getTableUpdate();
        position.m_nTableState = EightBallRules::nSTATE_TABLE_CLOSED;
        position.m_bBallInHand = ballInHand;
        // Indexed by player: the first entry belongs to player 0, the second to player 1.
        position.m_anRuleSetSpecificStates = {EightBallRules::nBALLS_SOLIDS, EightBallRules::nBALLS_STRIPED};
        rules.updateBallsFromServer(position);
    }

    // One value stands in for all three dice. StartSimulation runs to its end on the calling
    // thread, so the search has to be done as soon as it returns; the result is empty when no shot
    // was found.
    std::optional<BotShotResult> search(int level = 10, float random = 0.5f) {
        bot.StartSimulation(rules.getTableUpdate(), table, rules, {}, random, random, random, level, this);
        EXPECT_TRUE(bot.isSimulationDone());
        return bot.getSolution();
    }

    // Power is scaled from the bot's fraction to the cue's range. The rules are asked only once
    // the balls rest, and their outcome code is returned.
    int play(const BotShotResult& shot) {
        table.takeShot(shot.m_vPower * PoolCueConstants::vMAX_POWER, shot.m_vAngle, shot.m_vSpinX, shot.m_vSpinY);
        table.runToRest();
        return rules.wasShotLegal();
    }

    void cueBallRepottedByBot() override { ++respots; }

    EightBallRules rules{table};
    PoolBot bot;
    int respots = 0;
};

TEST_F(Bot, PotsAnEasyBallWithoutTouchingTheLiveTable) {
    place({{60, 20}, {95, 42}});
    closeTable();
    const TableUpdate before = rules.getTableUpdate();
    const BotShotResult shot = search().value();
    // Compared before play, which does move the live balls.
    EXPECT_EQ(rules.getTableUpdate(), before);
    EXPECT_EQ(play(shot), EightBallRules::nCLOSED_TABLE_LEGAL_SHOT_CONTINUE);
}

TEST_F(Bot, TheAimErrorShrinksWithTheLevel) {
    place({{60, 20}, {95, 42}});
    closeTable();
    const float exact = search(10, 0).value().m_vAngle;
    // Levels above 10 count as 10, where the die no longer matters: a die of 1 gives the same
    // angle as the die of 0 above.
    EXPECT_EQ(search(99, 1).value().m_vAngle, exact);
    // The error grows by a quarter of a degree for each level below 10: level 5 is off by 5 * 0.25
    // = 1.25 degrees, or 0.0218166 radians. Level -3 counts as 1 and is off by 9 * 0.25 = 2.25
    // degrees. A die of 0 turns the aim one way and a die of 1 the other.
    EXPECT_NEAR(search(5, 0).value().m_vAngle - exact, 0.0218166, 1e-6);
    EXPECT_NEAR(search(-3, 1).value().m_vAngle - exact, -0.0392699, 1e-6);
}

TEST_F(Bot, BreaksFromTheKitchen) {
    rules.rackBalls();
    const BotShotResult hardest = search(1, 0).value();
    // Dice of 0 give the lowest corner of the area, moved in by a radius so that the whole ball
    // fits, together with full power. Dice of 1 reach the other end of each range: x = -59, power
    // 0.7 and spin -0.5.
    EXPECT_EQ(Point2D(bot.m_vCueBallRespotX, bot.m_vCueBallRespotY), Point2D(-116.5 + radius, -59 + radius));
    EXPECT_EQ(std::pair(hardest.m_vPower, hardest.m_vSpinY), std::pair(1.0f, 0.5f));

    const BotShotResult softest = search(1, 1).value();
    EXPECT_NEAR(bot.m_vCueBallRespotX, -59, 1e-9);
    EXPECT_EQ(std::pair(softest.m_vPower, softest.m_vSpinY), std::pair(0.7f, -0.5f));
    EXPECT_TRUE(bot.m_bHasCueballBeenRespotted);
    // Placing the cue ball for a break sets the flag but doesn't call the callback, unlike a ball
    // in hand during play.
    EXPECT_EQ(respots, 0);
}

TEST_F(Bot, PlacesABallInHandWhereItSeesEveryTarget) {
    place({{0, 0}, {-80, -35}, {-60, -25}});
    closeTable(true);
    search();
    EXPECT_EQ(respots, 1);
    // With the ball in hand the search does change the live table: the cue ball already lies where
    // the bot chose.
    EXPECT_EQ(ball(0).getPosition(), Vector2(bot.m_vCueBallRespotX, bot.m_vCueBallRespotY));

    // The cue ball and the target are left out as obstacles, so only ball 1 could block the way to
    // the point, which is 5 to the side of the target.
    const LogicalBall* const ignored[] = {&ball(0), &ball(2)};
    EXPECT_TRUE(table.canBallReachPoint(ball(0), -65, -25, ignored));
}

TEST_F(Bot, WhenEveryTestShotFailsItStillAimsAtItsOwnBall) {
    // Any pot of the one drives in the eight, which hangs over the same pocket.
    place({{70, 12.5}, {104, 46.5}});
    ball(8).spot(112.5, 55);
    closeTable();
    const BotShotResult shot = search().value();
    // Outcome 0 marks the fallback. The verdict of play is ignored below, as only the first
    // contact matters here.
    EXPECT_EQ(shot.m_nRulesetOutcome, 0);
    play(shot);
    EXPECT_EQ(table.getShotResults().getFirstCollision(), &ball(1));
}

TEST_F(Bot, FindsNoShotWhenWalledIn) {
    // The cue ball is shut in by three stripes, one 8.4 straight ahead and two about 8.5 away on
    // either side, while the target lies far beyond them.
    place({{-112, 0}, {80, 0}});
    ball(9).spot(-103.6, 0);
    ball(10).spot(-108, 7.5);
    ball(11).spot(-108, -7.5);
    closeTable();
    EXPECT_FALSE(search());
}

TEST_F(Bot, AFailureEndsTheSearchAsDoneWithNoShot) {
    struct BrokenRules : Rules_i {
        explicit BrokenRules(Table& table) : Rules_i(table) {}
        // Has to return the broken type again, so that a search working on a clone fails just as
        // one on the original would.
        std::unique_ptr<Rules_i> cloneRuleset(Table& copy, int, int) const override {
            return std::make_unique<BrokenRules>(copy);
        }
        bool isTargetBallLegal(const LogicalBall&) const override { throw std::runtime_error("broken"); }
        int wasShotLegal() override { return 0; }
        void updateBallsFromServer(const TableUpdate&) override {}
        TableUpdate getTableUpdate() const override { return {}; }
        int getNumberOfBalls() const override { return 0; }
    } broken(table);

    std::string log;
    // Keeps only the last line. The sink writes to a local string, so the previous one has to be
    // restored before the test ends.
    const auto sink = SimulationLog::setSink([&](SimulationLog::Level, std::string_view line) { log = line; });
    bot.StartSimulation({}, table, broken, {}, 0, 0, 0, 1, nullptr);
    SimulationLog::setSink(sink);
    EXPECT_TRUE(bot.isSimulationDone());
    EXPECT_FALSE(bot.getSolution());
    EXPECT_EQ(log, "Exception caught: broken");
}

TEST_F(Bot, AThreadedSearchFindsTheSameShotOrCanBeStopped) {
    place({{60, 20}, {95, 42}});
    closeTable();
    // The dice differ between this search and the threaded one, 0.5 against 0, but at level 10
    // they don't affect the angle.
    const float angle = search().value().m_vAngle;
    bot.old_StartSimulation(rules.getTableUpdate(), table, rules, {}, 0, 0, 0, 10, nullptr);
    while (!bot.isSimulationDone())
        std::this_thread::yield();
    EXPECT_EQ(bot.getSolution().value().m_vAngle, angle);

    // With such tiny time steps a simulated shot hardly advances, so the search is still running
    // when stop is called.
    const PoolBotSettings endless{.m_vSimulationTimeslice = 1e-10};
    bot.old_StartSimulation(rules.getTableUpdate(), table, rules, endless, 0, 0, 0, 10, nullptr);
    bot.stop();
    EXPECT_TRUE(bot.wasSimulationInterrupted());
    // Being interrupted is not the same as being done, and no half-finished solution may be
    // offered.
    EXPECT_FALSE(bot.isSimulationDone() || bot.getSolution());
}

// Ball 5 lies straight in front of a corner pocket and ball 1 only takes a cut: potting the easy ball first is a foul
// for as long as ball 1 is on the table.
TEST(NineBallBot, FirstHitsTheLowestBallWhicheverPotIsEasiest) {
    const struct {
        bool withBallOne;
        int firstContact;
    } cases[] = {{true, 1}, {false, 5}};
    for (const auto& each : cases) {
        fixedpoint::FastMath::seedRandom(1);
        Table table(std::make_shared<EightByFourTableProperty>(), std::make_shared<BallProperties9Ball>());
        NineBallRules rules(table);
        rules.newGame(2);
        table.getBalls().at(0).spot(0, 0);
        table.getBalls().at(5).spot(-60, -30);
        table.getBalls().at(9).spot(60, -40);
        if (each.withBallOne)
            table.getBalls().at(1).spot(25, 40);
        TableUpdate position = rules.getTableUpdate();
        // No break has been played, so the state of ordinary play is set by hand.
        position.m_nTableState = NineBallRules::nSTATE_PLAY;
        rules.updateBallsFromServer(position);

        PoolBot bot;
        bot.StartSimulation(rules.getTableUpdate(), table, rules, {}, 0.5f, 0.5f, 0.5f, 10, nullptr);
        const BotShotResult shot = bot.getSolution().value();
        table.takeShot(shot.m_vPower * PoolCueConstants::vMAX_POWER, shot.m_vAngle, shot.m_vSpinX, shot.m_vSpinY);
        table.runToRest();
        const LogicalBall* first = table.getShotResults().getFirstCollision();
        // -1 stands for a shot that hit nothing; it matches neither expected ball and avoids a
        // null pointer.
        EXPECT_EQ(first ? first->getNumber() : -1, each.firstContact) << each.withBallOne;
        EXPECT_EQ(rules.wasShotLegal(), NineBallRules::nPLAY_LEGAL_SHOT_CONTINUE) << each.withBallOne;
    }
}

// The search aims along directions rounded to floats. g++ 12's block vectoriser dropped that rounding at -O2, so that
// an optimised build chose other shots from the same table than an unoptimised or sanitized one.
TEST(WorkingTable, DirectionsAreRoundedToFloats) {
    // Hexadecimal literals give the exact doubles, since a rounded decimal might miss the case
    // that matters.
    const struct {
        Vector2 from, to;
    } cases[] = {{{0x1.0dc101f3c46a4p+6, 0x1.fe0b2377f7fa3p+3}, {0x1.46ade20e9fce3p+6, 0x1.7a8606d341fd4p+3}},
                 {{-0x1.9e56666666666p+6, -0x1.f1347ae147ae1p+4}, {0x1.02fade42ce249p+6, -0x1.0c0f917e85367p+3}},
                 {{-30.1, 12.7}, {44.3, -9.9}}};
    for (const auto& each : cases) {
        const Vector2 unit = WorkingTable::direction(each.from, each.to);
        // A double equals its own cast to float only if it was already rounded to one.
        EXPECT_EQ(unit.m_nX, static_cast<float>(unit.m_nX)) << &each - cases;
        EXPECT_EQ(unit.m_nY, static_cast<float>(unit.m_nY)) << &each - cases;
    }
}

// playOut throws when a ball escapes or a game doesn't end, so returning at all covers both. Seeds
// 0 to 9 go through each of the skill levels 1 to 10 once.
TEST(SelfPlay, EveryGameEndsWithAWinnerAndNoBallEscapes) {
    for (const int ruleSet : {Rules_i::nRULES_EIGHT_BALL, Rules_i::nRULES_NINE_BALL}) {
        for (std::uint64_t seed = 0; seed < 10; ++seed)
            EXPECT_THAT(seeded::SelfPlayGame(ruleSet, seed).playOut(), testing::AnyOf(0, 1)) << seed;
    }
}

// A match searches on a thread of its own over a copy of the game; what it chooses, and what it does to the live
// table, must be what the same search on the live table does, or the replays of both peers would part.
TEST(SelfPlay, SearchingOnAThreadChoosesTheSameShotsAndPlacesTheSameBallsInHand) {
    // What one decision leaves behind, recorded before its shot is played.
    struct Decision {
        TableUpdate after;
        BotShotResult shot;
        /// The next racks and random shots.
        std::uint64_t random;
    };
    constexpr int shotsAGame = 12;
    const auto decisions = [](int ruleSet, std::uint64_t seed, bool threaded) {
        seeded::SelfPlayGame game(ruleSet, seed);
        std::vector<Decision> made;
        int ballsInHand = 0;
        while (!game.isOver() && game.shots() < shotsAGame) {
            // Has to be asked before decide, which may already place the cue ball.
            ballsInHand += game.hasBallInHand() ? 1 : 0;
            // Initialisers run in the order of the members, so decide comes before the random
            // draw, which then shows whether the search used up the same numbers. The position is
            // filled in afterwards because its member comes first and would be read too early.
            Decision decision{.shot = game.decide(threaded), .random = fixedpoint::FastMath::randomSource().nextBits()};
            decision.after = game.position();
            game.play(decision.shot);
            made.push_back(std::move(decision));
        }
        return std::pair(made, ballsInHand);
    };
    int ballsInHand = 0;
    for (const int ruleSet : {Rules_i::nRULES_EIGHT_BALL, Rules_i::nRULES_NINE_BALL}) {
        for (std::uint64_t seed = 0; seed < 4; ++seed) {
            // One game is played out before the other starts: each constructor reseeds the random
            // source that both use.
            const auto [inline_, inHand] = decisions(ruleSet, seed, false);
            const auto [threaded, _] = decisions(ruleSet, seed, true);
            EXPECT_EQ(threaded.size(), inline_.size()) << ruleSet << " " << seed;
            // A difference in length is already reported above, and the shorter list keeps the
            // indices valid.
            for (std::size_t shot = 0; shot < std::min(inline_.size(), threaded.size()); ++shot) {
                const Decision& a = inline_[shot];
                const Decision& b = threaded[shot];
                EXPECT_EQ(a.after, b.after) << ruleSet << " " << seed << " " << shot;
                EXPECT_EQ(a.random, b.random) << ruleSet << " " << seed << " " << shot;
                // Bit for bit: a float that compares equal may still differ in its sign of zero.
                EXPECT_EQ(std::memcmp(&a.shot, &b.shot, sizeof a.shot), 0) << ruleSet << " " << seed << " " << shot;
            }
            ballsInHand += inHand;
        }
    }
    // Without a single ball in hand, the comparison would pass without ever testing the placement.
    EXPECT_GT(ballsInHand, 0);
}

TEST_F(Bot, AThreadedSearchLeavesTheLiveTableAloneUntilItsResultIsTaken) {
    place({{0, 0}, {-80, -35}, {-60, -25}});
    closeTable(true);
    const TableUpdate before = rules.getTableUpdate();
    std::vector<std::string> log;
    const auto sink =
        SimulationLog::setSink([&](SimulationLog::Level, std::string_view line) { log.emplace_back(line); });
    {
        BotSearch search(rules, {}, 0.5f, 0.5f, 0.5f, 10);
        while (!search.isDone())
            std::this_thread::yield();
        // The search is finished, yet neither the cue ball nor the log shows it. Both the
        // placement and the held-back log lines arrive with take, which is also where the callback
        // is handed over.
        EXPECT_EQ(rules.getTableUpdate(), before);
        EXPECT_TRUE(log.empty());
        const PoolBot& found = search.take(rules, this);
        EXPECT_EQ(respots, 1);
        EXPECT_EQ(ball(0).getPosition(), Vector2(found.m_vCueBallRespotX, found.m_vCueBallRespotY));
        EXPECT_THAT(log, testing::Contains(testing::StartsWith("Respot solution found!")));
    }
    // Abandoned half way, it changes nothing.
    closeTable(true);
    const TableUpdate again = rules.getTableUpdate();
    // A temporary, destroyed at the end of the statement while its slow search is still under way.
    BotSearch(rules, {.m_vSimulationTimeslice = 1e-10}, 0.5f, 0.5f, 0.5f, 10);
    SimulationLog::setSink(sink);
    EXPECT_EQ(rules.getTableUpdate(), again);
}

TEST(SkillPoints, MapsTiersAndPointsOntoTheCueRanges) {
    const SkillPoints skill;
    // Tier runs up to 10 and points up to 25, and both are held to their range: 20 and 100 still
    // give 685, and -4 gives 600. Half the points give half the span, 600 + 85 / 2 = 642.5, but
    // half the tier gives only 641.34, so the tier is not linear. NaN counts as full points.
    const struct {
        float tier, points, power;
    } cases[] = {{10, 25, 685},    {20, 100, 685},   {10, NAN, 685}, {10, 12.5f, 642.5f},
                 {5, 25, 641.34f}, {1, 25, 607.75f}, {0, 25, 600},   {10, -4, 600}};
    for (const auto& each : cases)
        EXPECT_NEAR(skill.convertToRealPowerScale(each.tier, each.points), each.power, 0.01) << &each - cases;
    // The third argument is a position within the range 1 to 3; 2 lies beyond the upper end and -1
    // below the lower, so they give 3 and 1.
    EXPECT_EQ(skill.scaledConvertToReal(10, 25, 2, 1, 3), 3);
    EXPECT_EQ(skill.scaledConvertToReal(10, 25, -1, 1, 3), 1);
    EXPECT_EQ(PoolCueConstants::scaleSpin(1), 1);
}

} // namespace
} // namespace pool::logic
