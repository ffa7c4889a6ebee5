/*
 * Takes the eight-ball rules through their stages and outcomes by simulating short shots on nearly
 * empty tables. A test enters a stage through a server update, plays a position from Positions.h
 * and checks the outcome code along with its effects on turn, ball in hand, groups and winner.
 * Other tests cover the cushion count on the break, the assignment of groups, cloning, full-rack
 * breaks and the restoring of the rack after a timeout.
 */
#include "simulation/rules/EightBallRules.h"

#include "Positions.h"
#include "simulation/math/FastMath.h"
#include "simulation/table/racks/BallProperties8Ball.h"

#include <gtest/gtest.h>

#include <set>

namespace pool::logic {
namespace {

using namespace positions;
using Rules = EightBallRules;

// A point in the game to start from: the table state and the group of each player, indexed by
// player.
struct Stage {
    int state;
    std::vector<int> groups;
};

const Stage breaking{Rules::nSTATE_BREAK, {Rules::nBALLS_NONE, Rules::nBALLS_NONE}};
const Stage openTable{Rules::nSTATE_TABLE_OPEN, {Rules::nBALLS_NONE, Rules::nBALLS_NONE}};
const Stage onSolids{Rules::nSTATE_TABLE_CLOSED, {Rules::nBALLS_SOLIDS, Rules::nBALLS_STRIPED}};
// The shooter's group is set directly to the eight, so the eight may be potted even while solids
// lie on the table.
const Stage onEight{Rules::nSTATE_TABLE_CLOSED, {Rules::nBALLS_EIGHT, Rules::nBALLS_STRIPED}};

// What the outcome means for the shooter, who is player 0 in the table of cases. Passes and
// BallInHand both hand over the turn, and differ in whether the opponent may place the cue ball.
enum class Then { Continues, Passes, BallInHand, Wins, Loses };

struct EightBall : testing::Test {
    Table table = makeTable<BallProperties8Ball>();
    Rules rules{table};

    EightBall() { rules.newGame(2); }

    // The ball list is empty, so this sets the stage and gives the turn to player 0; play places
    // the balls afterwards. It must come before each shot that needs a certain stage, since the
    // shot before may have changed state, groups and turn.
    void enter(const Stage& stage) {
        rules.updateBallsFromServer({stage.state, 0, -1, true, {}, Rules::nRULESET, stage.groups});
    }
};

TEST_F(EightBall, SmallPositionsReachEveryOutcome) {
    // The same shot can be judged differently by stage. Reaching a cushion before the ball is
    // legal on the open table (100010) but a foul on the closed one (100015). Potting the eight
    // keeps the turn on the break, and loses on the open table. On the closed table it wins with
    // the eight as target, hit first and without a scratch; otherwise 100011 means a loss.
    const struct {
        const char* name;
        Stage stage;
        Shot shot;
        int outcome;
        Then then;
    } cases[] = {
        {"break scratch", breaking, scratch(), 100001, Then::BallInHand},
        {"soft break", breaking, driveToCushion(1), 100002, Then::BallInHand},
        {"break pot", breaking, pot(1), 100003, Then::Continues},
        {"dry break", breaking, driveToManyCushions(1), 100004, Then::Passes},
        {"break eight", breaking, pot(8), 100018, Then::Continues},
        {"open eight", openTable, potThrough(1, 8), 100005, Then::Loses},
        {"open scratch", openTable, potAndScratch(1), 100006, Then::BallInHand},
        {"open miss", openTable, miss(), 100007, Then::BallInHand},
        {"open, eight first", openTable, potThrough(8, 1), 100008, Then::BallInHand},
        {"open pot", openTable, pot(1), 100009, Then::Continues},
        {"open, early cushion", openTable, cushionThenTap(1), 100010, Then::Passes},
        {"open, no cushion", openTable, tap(1), 100015, Then::BallInHand},
        {"win", onEight, pot(8), 100011, Then::Wins},
        {"eight too early", onSolids, potThrough(1, 8), 100011, Then::Loses},
        {"eight with a scratch", onEight, potAndScratch(8), 100011, Then::Loses},
        {"eight off a stripe", onEight, potThrough(9, 8), 100011, Then::Loses},
        {"scratch", onSolids, potAndScratch(1), 100012, Then::BallInHand},
        {"miss", onSolids, miss(), 100013, Then::BallInHand},
        {"stripe first", onSolids, potThrough(9, 1), 100014, Then::BallInHand},
        {"no cushion", onSolids, tap(1), 100015, Then::BallInHand},
        {"early cushion", onSolids, cushionThenTap(1), 100015, Then::BallInHand},
        {"pot", onSolids, pot(1), 100016, Then::Continues},
        {"safety", onSolids, driveToCushion(1), 100017, Then::Passes},
        {"opponent's ball", onSolids, potThrough(1, 9), 100017, Then::Passes},
    };
    std::set<int> reached;
    for (const auto& [name, stage, shot, expected, then] : cases) {
        SCOPED_TRACE(name);
        enter(stage);
        // Balls 7 and 15 leave a solid and a stripe on the table, so potting the 1 or the 9 does
        // not finish a group.
        const int outcome = play(rules, shot.beside({7, 15}));
        reached.insert(outcome);

        EXPECT_EQ(outcome, expected);
        // The conditional covers the whole || expression: the turn is with player 1 if it passed
        // either way, else with player 0, who also keeps it when the game ends.
        EXPECT_EQ(rules.getPlayerInTurn(), then == Then::Passes || then == Then::BallInHand ? 1 : 0);
        EXPECT_EQ(rules.getTableUpdate().hasBallInHand(), then == Then::BallInHand);
        EXPECT_EQ(rules.getWinnerIndex(), then == Then::Wins ? 0 : then == Then::Loses ? 1 : -1);
        EXPECT_EQ(rules.endsGame(outcome), then == Then::Wins || then == Then::Loses);
        // After a scratch the cue ball is put back at once, unless the game is over.
        EXPECT_TRUE(rules.endsGame(outcome) || table.getCueBall()->isInPlay());
        // A single shot ends the break stage, even a foul, and the cue ball is then not confined
        // to the kitchen.
        EXPECT_FALSE(rules.isBreak() || table.getRespotBounds());
    }
    // Some codes appear in several rows, so the distinct ones are counted: 100001 to 100018, with
    // none left out.
    EXPECT_EQ(reached.size(), 18U);
}

TEST_F(EightBall, TheBreakNeedsFourCushionContactsOfObjectBalls) {
    ShotResults& shot = table.getShotResults();
    for (const int contacts : {3, 4}) {
        enter(breaking);
        // The contacts are written straight into the results, without a simulated shot. The cue
        // ball's own contact is recorded but not counted: with three by the 5 there are four in
        // total, and the break is still a foul.
        shot.ballCushionCollision({*table.getCueBall(), 0, 0});
        for (int i = 0; i < contacts; ++i)
            shot.ballCushionCollision({*rules.getLogicalBall(5), 0, 0});
        EXPECT_EQ(rules.wasShotLegal(),
                  contacts == 3 ? Rules::nBREAK_FOUL_NOT_LEGAL_BREAK : Rules::nBREAK_LEGAL_OTHER_PLAYER);
    }
}

TEST_F(EightBall, AnEightOnTheBreakComesBackButTheCueBallDoesNot) {
    // The eight takes precedence over the scratch in the outcome code. It returns to its spot at
    // (59, 0), while the cue ball stays pocketed.
    EXPECT_EQ(play(rules, potAndScratch(8)), Rules::nBREAK_EIGHT_BALL_POCKETED);
    EXPECT_EQ(rules.getTableUpdate().getBallUpdates()[8], BallUpdate(59, 0, LogicalBall::nSTATE_IN_PLAY, 8, false));
    EXPECT_EQ(table.getCueBall()->getState(), LogicalBall::nSTATE_POCKETED);
}

TEST_F(EightBall, TheFirstBallDownAssignsTheGroupsAndTheLastOneBringsUpTheEight) {
    enter(openTable);
    rules.giveTurnTo(1);
    // The 1 is struck first, but the 9 drops first and decides: the shooter, player 1, gets the
    // stripes. The 2, 8 and 10 remain.
    play(rules, potBoth(9, 1).beside({2, 8, 10}));
    ASSERT_EQ(table.getShotResults().getNumBallsPocketed(), 2);
    EXPECT_EQ(rules.getBallSets(), (std::vector{Rules::nBALLS_SOLIDS, Rules::nBALLS_STRIPED}));
    // Balls that were never placed count as pocketed, so every stripe but the 10 is listed.
    EXPECT_EQ(rules.getBallsPocketed(Rules::nBALLS_STRIPED), (std::vector{9, 11, 12, 13, 14, 15}));
    EXPECT_EQ(rules.getDefaultTargetBall(), rules.getLogicalBall(10));
    EXPECT_FALSE(rules.isTargetBallLegal(*rules.getLogicalBall(8)));

    // The 10 is the last stripe, so potting it moves player 1 on to the eight.
    EXPECT_EQ(play(rules, pot(10).beside({2, 8})), Rules::nCLOSED_TABLE_LEGAL_SHOT_CONTINUE);
    EXPECT_EQ(rules.getBallSets(), (std::vector{Rules::nBALLS_SOLIDS, Rules::nBALLS_EIGHT}));
    EXPECT_EQ(rules.getDefaultTargetBall(), rules.getLogicalBall(8));

    const auto otherTable = table.cloneTable();
    const auto clone = rules.cloneRuleset(*otherTable, 0, 0);
    // The update brings the clone to the same stage, groups and turn. Equal updates afterwards
    // show that it carries everything they compare, and the winning pot shows that the clone can
    // play on from there.
    clone->updateBallsFromServer(rules.getTableUpdate());
    EXPECT_EQ(clone->getTableUpdate(), rules.getTableUpdate());
    EXPECT_EQ(play(*clone, pot(8)), Rules::nCLOSED_TABLE_GAME_OVER_WINNER_FOUND);
    EXPECT_EQ(clone->getWinnerIndex(), 1);
}

// A full rack broken from the kitchen, each shot dropping the 10: alone it keeps the turn, with the cue ball behind it
// the turn passes with the ball in hand. Either way the table stays open, for the break gives no groups.
TEST_F(EightBall, ABreakThatPotsTheTenKeepsTheTurnUnlessTheCueBallFollows) {
    const struct {
        const char* name;
        double cueBallY;
        double angle;
        int outcome;
        int inTurn;
    } cases[] = {
        {"clean", -10, 0.02, Rules::nBREAK_LEGAL_CONTINUE, 0},
        {"with a scratch", -15, -0.04, Rules::nBREAK_FOUL_CUE_BALL_POCKETED, 1},
    };
    for (const auto& [name, cueBallY, angle, outcome, inTurn] : cases) {
        SCOPED_TRACE(name);
        // Reseeding restarts the random sequence for each case, so its outcome does not depend on
        // how many numbers an earlier case drew.
        fixedpoint::FastMath::seedRandom(1);
        rules.newGame(2);
        rules.giveTurnTo(0);
        rules.rackBalls();
        rules.getLogicalBall(0)->spot(-70, cueBallY);

        EXPECT_EQ(shoot(rules, {{}, 1000, angle}), outcome);
        EXPECT_EQ(rules.getLogicalBall(10)->getState(), LogicalBall::nSTATE_POCKETED);
        // Player 1 is in turn just in the case with the scratch, where the cue ball counts as the
        // second ball pocketed.
        EXPECT_EQ(table.getShotResults().getNumBallsPocketed(), inTurn == 0 ? 1 : 2);
        EXPECT_EQ(rules.getPlayerInTurn(), inTurn);
        EXPECT_EQ(rules.getTableUpdate().hasBallInHand(), inTurn == 1);
        EXPECT_TRUE(table.getCueBall()->isInPlay());
        EXPECT_EQ(rules.getTableUpdate().m_nTableState, Rules::nSTATE_TABLE_OPEN);
        EXPECT_EQ(rules.getBallSets(), (std::vector{Rules::nBALLS_NONE, Rules::nBALLS_NONE}));
        EXPECT_FALSE(table.getRespotBounds());
    }
}

TEST_F(EightBall, ATimeoutOnTheBreakRestoresTheRackAndKeepsTheKitchen) {
    rules.rackBalls();
    // The snapshot must be taken before the shot, because the timeout puts the balls back from it.
    TableUpdate rack = rules.getTableUpdate();
    shoot(rules, {{}, 900});

    rules.timeout(rack);
    // The turn is the one thing that differs from the snapshot: the timeout passes it to the other
    // player.
    rack.m_nPlayerInTurn = 1;
    EXPECT_EQ(rules.getTableUpdate(), rack);
    // The area runs from x = -116.5 to one ball radius past -59 and over the full width of 118.
    // Being still on the break, the next player must place the cue ball there.
    EXPECT_EQ(table.getRespotBounds(), Rect2D(-116.5, -59, 57.5 + BallPropertiesCue::nBALL_RADIUS, 118));
}

} // namespace
} // namespace pool::logic
