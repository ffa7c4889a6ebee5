/*
 * Takes the nine-ball rules through each outcome of a single shot, then through the foul count,
 * the move to the next lowest ball, cloning and the practice variant. A test enters a state by a
 * server update, lets play simulate a small position and reads the results from the rules. Fouls
 * are counted per player and survive from shot to shot, so the order of shots and a new game
 * before each independent case matter.
 */
#include "simulation/rules/NineBallRules.h"

#include "Positions.h"
#include "simulation/rules/NineBallPracticeRules.h"
#include "simulation/table/racks/BallProperties9Ball.h"

#include <gtest/gtest.h>

namespace pool::logic {
namespace {

using namespace positions;
using Rules = NineBallRules;

// Foul passes the turn with the cue ball in hand, whereas Passes leaves it where it lies.
enum class Then { Continues, Passes, Foul, Wins };

struct NineBall : testing::Test {
    Table table = makeTable<BallProperties9Ball>();
    Rules rules{table};

    // Takes the rules as a parameter so that the practice variant can be put into a state in the
    // same way. Player 0 is then in turn, and the empty ball list leaves the position to play.
    static void enter(Rules_i& game, int state) {
        game.updateBallsFromServer({state, 0, -1, true, {}, Rules::nRULESET, {}});
    }
};

TEST_F(NineBall, SmallPositionsReachEveryOutcomeOfOneShot) {
    // Some rows show which judgement comes first. The break scratch also hits the 9 before the 1,
    // yet gives 1 for the scratch and not 12 for the wrong ball. A scratch that pots the nine has
    // its own code, 16, apart from the plain scratch, 7.
    const struct {
        const char* name;
        int state;
        Shot shot;
        int outcome;
        Then then;
    } cases[] = {
        {"break scratch", Rules::nSTATE_BREAK, potAndScratch(9).beside({1}), 1, Then::Foul},
        {"soft break", Rules::nSTATE_BREAK, driveToCushion(1).beside({9}), 2, Then::Foul},
        {"nine on the break", Rules::nSTATE_BREAK, potThrough(1, 9), 3, Then::Continues},
        {"dry break", Rules::nSTATE_BREAK, driveToManyCushions(1).beside({9}), 4, Then::Passes},
        {"break on the wrong ball", Rules::nSTATE_BREAK, pot(2).beside({1, 9}), 12, Then::Foul},
        {"wrong ball", Rules::nSTATE_PLAY, potThrough(4, 3).beside({9}), 5, Then::Foul},
        {"no cushion", Rules::nSTATE_PLAY, tap(3).beside({9}), 6, Then::Foul},
        {"early cushion", Rules::nSTATE_PLAY, cushionThenTap(3).beside({9}), 6, Then::Foul},
        {"scratch", Rules::nSTATE_PLAY, potAndScratch(3).beside({9}), 7, Then::Foul},
        {"safety", Rules::nSTATE_PLAY, driveToCushion(3).beside({9}), 8, Then::Passes},
        {"pot", Rules::nSTATE_PLAY, pot(3).beside({9}), 9, Then::Continues},
        {"early nine", Rules::nSTATE_PLAY, potThrough(3, 9), 10, Then::Wins},
        {"miss", Rules::nSTATE_PLAY, miss().beside({9}), 11, Then::Foul},
        {"nine out of order", Rules::nSTATE_PLAY, pot(9).beside({3}), 15, Then::Foul},
        {"nine with a scratch", Rules::nSTATE_PLAY, potAndScratch(9), 16, Then::Foul},
    };
    for (const auto& [name, state, shot, outcome, then] : cases) {
        SCOPED_TRACE(name);
        // Clears the foul counts. Without it fouls would pile up over the cases, and a third in a
        // row would end the game instead of giving the expected code.
        rules.newGame(2);
        enter(rules, state);

        EXPECT_EQ(play(rules, shot), outcome);
        EXPECT_EQ(rules.getPlayerInTurn(), then == Then::Passes || then == Then::Foul ? 1 : 0);
        EXPECT_EQ(rules.getFouls(), (std::vector{then == Then::Foul ? 1 : 0, 0}));
        EXPECT_EQ(table.getCueBall()->getMovable(), then == Then::Foul);
        EXPECT_EQ(rules.getWinnerIndex(), then == Then::Wins ? 0 : -1);
        EXPECT_EQ(rules.endsGame(outcome), then == Then::Wins);
        // The nine leaves the table for good just on a win. Potted on the break or with a foul, it
        // is put back.
        EXPECT_EQ(rules.getLogicalBall(9)->isInPlay(), then != Then::Wins);
        EXPECT_TRUE(table.getCueBall()->isInPlay());
        EXPECT_FALSE(rules.isBreak() || table.getRespotBounds());
    }
}

TEST_F(NineBall, TheThirdFoulInARowLoses) {
    rules.newGame(2);
    enter(rules, Rules::nSTATE_PLAY);
    const Shot foul = miss().beside({1});
    const Shot safety = driveToCushion(1);
    // Each shot passes the turn, so the players alternate. Player 0 shoots foul, foul, safety,
    // foul, safety, foul, and player 1 foul, foul, safety, foul, foul. A legal shot clears the
    // shooter's count, so neither reaches three here. The next foul is player 1's third in a row,
    // and player 0 wins.
    for (const Shot& shot : {foul, foul, foul, foul, safety, safety, foul, foul, safety, foul, foul})
        ASSERT_FALSE(rules.endsGame(play(rules, shot)));

    EXPECT_EQ(play(rules, foul), Rules::nPLAY_GAME_OVER_WINNER_FOUND_TREE_FOULS);
    EXPECT_EQ(rules.getWinnerIndex(), 0);
}

TEST_F(NineBall, TheLowestBallMovesOnAfterAPot) {
    rules.newGame(2);
    // The break is played on the 1, the lowest ball. After the pot the target moves to the 4,
    // skipping the numbers that are not on the table, and the 9 is not yet legal to hit first.
    play(rules, pot(1).beside({4, 9}));
    EXPECT_EQ(rules.getLowestBall(), 4);
    EXPECT_TRUE(rules.isTargetBallLegal(*rules.getLogicalBall(4)));
    EXPECT_FALSE(rules.isTargetBallLegal(*rules.getLogicalBall(9)));
}

TEST_F(NineBall, ACloneJudgesAnyNumberOfFoulsForEitherPlayer) {
    const auto clone = rules.cloneRuleset(table, 0, 0);
    clone->updateBallsFromServer({Rules::nSTATE_PLAY, 1, 0, true, {}, Rules::nRULESET, {}});
    // Four misses in a row by player 1 give the plain foul code each time. In the real game the
    // third would lose, but the clone goes on, and charges all four to the same player.
    for (int trial = 0; trial < 4; ++trial)
        EXPECT_EQ(play(*clone, miss().beside({1})), Rules::nPLAY_FOUL_NO_BALLS_HIT);
    EXPECT_EQ(clone->getFouls(), (std::vector{0, 4}));
}

TEST_F(NineBall, InPracticeTheTurnComesBack) {
    NineBallPracticeRules practice(table);
    practice.newGame(1);
    enter(practice, Rules::nSTATE_PLAY);
    // The code still says that the other player is next, but with one player the turn stays at
    // index 0.
    EXPECT_EQ(play(practice, driveToCushion(1)), Rules::nPLAY_LEGAL_SHOT_OTHER_PLAYER);
    EXPECT_EQ(practice.getPlayerInTurn(), 0);
}

} // namespace
} // namespace pool::logic
