/*
 * Checks the layouts that the ball sets produce: which ball lies where, how tight the rack is and
 * that a rerack finds room. Racks are partly random, so most positions are checked within a
 * margin. Some tests use the fixture's table, and others rack a set of their own and need no
 * table.
 */
#include "TableFixture.h"
#include "simulation/rules/QuestData.h"
#include "simulation/table/racks/BallProperties9Ball.h"
#include "simulation/table/racks/BallPropertiesQuest.h"
#include "simulation/table/racks/BallPropertiesSnooker.h"

namespace pool::logic {
namespace {

using Rack = TableFixture;

// Measures the space between the surfaces of the closest pair, negative if they overlap, and
// expects the balls to be in play. It assumes equal radii, as it subtracts twice that of the first
// ball. With fewer than two balls the result is the largest number.
double smallestGap(std::span<const LogicalBall> balls) {
    double gap = Fixed::largest;
    for (const LogicalBall& a : balls) {
        EXPECT_TRUE(a.isInPlay());
        // Starts behind the current ball, so that a pair is measured once and no ball is measured
        // against itself.
        for (const LogicalBall& b : std::span(&a + 1, balls.data() + balls.size()))
            gap = std::min(gap, (a.getPosition() - b.getPosition()).getLength() - 2 * a.getRadius());
    }
    return gap;
}

TEST_F(Rack, EightBallHasTheEightInTheMiddleAndUnlikeCorners) {
    for (int rack = 0; rack < 50; ++rack) {
        // Each rackup has to shift the eight a little, so two racks in a row must not give the
        // same place.
        const Vector2 before = ball(8).getPosition();
        ballSet->rackup();
        EXPECT_NE(ball(8).getPosition(), before);
        EXPECT_NEAR(ball(8).getXPosition(), 77.97, 0.1);
        EXPECT_NEAR(ball(8).getYPosition(), 0, 0.3);
        EXPECT_NEAR(smallestGap(table.getBalls()), 0.0375, 0.001);
        // The balls furthest to either side are the back corners, which must hold different kinds.
        const auto [low, high] = std::ranges::minmax_element(table.getBalls(), {}, &LogicalBall::getYPosition);
        EXPECT_NE(low->getClassification(), high->getClassification());
    }
}

TEST_F(Rack, NineBallHasTheOneInFrontAndTheNineInTheMiddle) {
    BallProperties9Ball set;
    set.rackup();
    EXPECT_EQ(set.getBalls().at(0).getPosition(), Vector2(-63.5, 0));
    EXPECT_NEAR(set.getBalls().at(1).getXPosition(), 63.5, 0.1);
    EXPECT_NEAR(set.getBalls().at(9).getXPosition(), 77.9, 0.1);
    EXPECT_NEAR(set.getBalls().at(9).getYPosition(), 0, 0.1);
    EXPECT_NEAR(smallestGap(set.getBalls()), 0.0075, 0.001);
}

TEST_F(Rack, SnookerAndQuestSetsGoOnTheirSpots) {
    BallPropertiesSnooker snooker;
    snooker.rackup();
    EXPECT_EQ(snooker.getBalls().at(21).getPosition(), Vector2(146.7, 0));
    // Skips the cue ball and takes numbers 1 to 15, the pack; the balls behind them have spots of
    // their own.
    EXPECT_NEAR(smallestGap(std::span(snooker.getBalls()).subspan(1, 15)), 0.0075, 0.001);

    auto data = std::make_shared<QuestData>();
    data->m_acBallData = {{.m_vXPos = -10}, {.m_vXPos = 30, .m_vYPos = 5}};
    // Racks a copy, which shows that cloning carries the quest's ball data along.
    const auto quest = BallPropertiesQuest(data).cloneBallProperties();
    quest->rackup();
    ASSERT_EQ(quest->getBalls().size(), 2U);
    EXPECT_EQ(quest->getBalls()[1].getPosition(), Vector2(30, 5));
}

TEST_F(Rack, ARerackFillsFromTheBackAndStopsWhenTheSlotsRunOut) {
    ballSet->midgameRerack(table);
    EXPECT_EQ(table.getBallsOnTable(), 15);

    // The sixteenth ball now takes the last slot, whose owner goes to the centre.
    ballSet->midgameRerack(table);
    EXPECT_EQ(table.getBallsOnTable(), 16);
    // The measurement also expects each ball to be in play, so this covers all sixteen.
    EXPECT_GT(smallestGap(table.getBalls()), 0);
}

} // namespace
} // namespace pool::logic
