/*
 * Covers the rule sets for one player and the judgement of the first contact in snooker. Most
 * cases simulate a small position and compare the verdict, while the quest scoring test writes
 * contacts into the shot results and moves the goal ball by hand, which makes distances and sums
 * exact. Verdicts have side effects such as adding to the score, so the order of shots within a
 * test matters.
 */
#include "Positions.h"
#include "simulation/rules/FreePracticeRules.h"
#include "simulation/rules/QuestRules.h"
#include "simulation/rules/SnookerRules.h"
#include "simulation/rules/TutorialRules.h"
#include "simulation/table/racks/BallProperties9Ball.h"
#include "simulation/table/racks/BallPropertiesSnooker.h"

#include <gtest/gtest.h>

namespace pool::logic {
namespace {

using namespace positions;

TEST(FreePractice, TheCueBallIsAlwaysInHand) {
    Table table = makeTable<BallProperties9Ball>();
    FreePracticeRules rules(table);
    rules.newGame(1);

    EXPECT_EQ(play(rules, tap(3).beside({1})), FreePracticeRules::nPRACTICE_CONTINUE);
    EXPECT_TRUE(table.getCueBall()->getMovable() && !table.getRespotBounds());
    // The 3 is chosen although the 1 is on the table, so the lowest number does not decide.
    EXPECT_EQ(rules.getDefaultTargetBall(), rules.getLogicalBall(3));
    EXPECT_EQ(play(rules, scratch().beside({1})), FreePracticeRules::nPRACTICE_CUE_POCKETED);
    EXPECT_TRUE(table.getCueBall()->isInPlay());
    // Clearing the table outranks the scratch in the same shot. With no object ball left there is
    // no default target.
    EXPECT_EQ(play(rules, potAndScratch(1)), FreePracticeRules::nPRACTICE_TABLE_CLEARED);
    EXPECT_EQ(rules.getDefaultTargetBall(), nullptr);
}

TEST(TutorialRules, AShotPassesWithExactlyOneBallAndRollsBackToTheStep) {
    Table table = makeTable<BallProperties9Ball>();
    TutorialRules rules(table);
    rules.step3();
    EXPECT_EQ(table.getBallsOnTable(), 2);

    // These pot no ball, two balls and one ball; the cue ball counts, so the second attempt is a
    // retry too.
    const std::pair<Shot, int> attempts[] = {{miss(), TutorialRules::nTUTORIAL_SHOT_RETRY},
                                             {potAndScratch(1), TutorialRules::nTUTORIAL_SHOT_RETRY},
                                             {pot(1), TutorialRules::nTUTORIAL_SHOT_CONTINUE}};
    for (const auto& [shot, outcome] : attempts) {
        // Placed without play, so no server update comes between the tutorial step and the shot.
        setUp(rules, shot);
        EXPECT_EQ(shoot(rules, shot), outcome);
        // Restores the position of step3, with ball 1 at (50, 35), and not the one that setUp
        // placed for the attempt.
        rules.rollback();
        EXPECT_EQ(table.getBallsOnTable(), 2);
        EXPECT_EQ(rules.getLogicalBall(1)->getPosition(), Vector2(50, 35));
    }
}

/// The goal ball must be hit and may touch cushions; the cue ball may not.
QuestData quest(float goalX, float goalRadius) {
    return {.m_vGoalX = goalX,
            .m_vGoalRadius = goalRadius,
            .m_nGoalAreas = 4,
            .m_nGoalScore = 1600,
            .m_nCushionContactScore = 10,
            .m_nBallBallContactScore = 1,
            .m_nMinimumRequiredBallBallContacts = 1,
            .m_acBallData = {{.m_bBallBallContactAllowed = true, .m_bIsCueBall = true},
                             {.m_bBallBallContactAllowed = true,
                              .m_bCushionContactAllowed = true,
                              .m_bIsGoalBall = true,
                              .m_vXPos = 12}}};
}

TEST(Quest, IsClearedInTheGoalWithEnoughContactsAndNoForbiddenOne) {
    // Each failing row breaks one condition. The goal of radius 200 covers the whole table, so
    // those rows fail by contact, cushion or pocket alone. The row outside the goal repeats the
    // clearing shot with the goal moved to x = -80 to -20, behind the ball's start at 12.
    const struct {
        const char* name;
        QuestData quest;
        Shot shot;
        int outcome;
        int legalCushions = 0;
    } cases[] = {
        {"cleared", quest(20, 30), tap(1), QuestRules::nQUEST_CLEARED},
        {"allowed cushion", quest(100, 100), {{{0, 70, 0}, {1, 90, 0}}, 150}, QuestRules::nQUEST_CLEARED, 1},
        {"outside the goal", quest(-50, 30), tap(1), QuestRules::nQUEST_FAILED},
        {"no contact", quest(0, 200), miss().beside({1}), QuestRules::nQUEST_FAILED},
        {"forbidden cushion", quest(0, 200), cushionThenTap(1), QuestRules::nQUEST_FAILED},
        {"forbidden pocket", quest(0, 200), pot(1), QuestRules::nQUEST_FAILED},
    };
    for (const auto& [name, data, shot, outcome, legalCushions] : cases) {
        Table table = makeTable<BallProperties9Ball>();
        QuestRules rules(table, data);
        EXPECT_EQ(play(rules, shot), outcome) << name;
        // A lower bound, since the exact number of contacts depends on the run of the balls.
        EXPECT_GE(rules.getLegalCushions(), legalCushions) << name;
    }
}

TEST(Quest, ScoresByNearnessAndAddsUpUntilAFailure) {
    Table table = makeTable<BallProperties9Ball>();
    QuestRules rules(table, quest(12, 16));
    LogicalBall& goalBall = *rules.getDefaultTargetBall();
    // Both contacts stay in the results for all four verdicts, so each verdict adds 1 + 10 = 11
    // points anew.
    table.getShotResults().ballBallCollision({*table.getCueBall(), goalBall, 0, 0});
    table.getShotResults().ballCushionCollision({goalBall, 0, 0});

    const struct {
        double fromCentre;
        int ring;
        int goalScore;
        int total;
    } shots[] = {{0, 0, 1600, 1611}, {8, 1, 2000, 2022}, {17, -1, 0, 33}, {16, 3, 0, 11}};
    // In the centre the goal adds 1600, and at half the radius 400, which makes 2000 + 22. At 17
    // the ball is outside the 16: the goal score falls to 0, leaving 33 for contacts. After that
    // failure the sums restart, hence 11. The rim itself still counts as ring 3 but adds nothing.
    for (const auto& [fromCentre, ring, goalScore, total] : shots) {
        goalBall.spot(12, fromCentre);
        rules.wasShotLegal();
        EXPECT_EQ(std::tuple(rules.getGoalRing(), rules.getGoalScore(), rules.getTotalScore()),
                  std::tuple(ring, goalScore, total));
    }
}

TEST(Snooker, JudgesTheFirstContactByItsState) {
    Table table = makeTable<BallPropertiesSnooker>();
    SnookerRules rules(table);
    // Set by hand for the end game, where the lowest colour left must be hit first: with yellow
    // on, touching the black is wrong.
    rules.m_nLowestBallClassificationOnTable = SnookerRules::nTARGET_YELLOW;
    constexpr int red = 1, yellow = 16, black = 21;

    const struct {
        int state;
        Shot shot;
        bool right;
    } cases[] = {
        {0, miss(), true},
        {SnookerRules::nSTATE_BREAKING, tap(red), true},
        {SnookerRules::nSTATE_PLAYING_RED, tap(yellow), false},
        {SnookerRules::nSTATE_PLAYING_COLOR, tap(black), true},
        {SnookerRules::nSTATE_PLAYING_COLOR, miss(), false},
        {SnookerRules::nSTATE_PLAYING_END_GAME, tap(black), false},
    };
    for (const auto& [state, shot, right] : cases) {
        rules.m_nState = state;
        // The qualified name runs the base class version, whatever SnookerRules may define itself.
        rules.Rules_i::clearTable();
        // A right first contact gives 0. A miss counts as a wrong contact while a colour is on,
        // but not in state 0.
        EXPECT_EQ(play(rules, shot), right ? 0 : SnookerRules::nWRONG_FIRST_CONTACT) << state;
    }
}

} // namespace
} // namespace pool::logic
