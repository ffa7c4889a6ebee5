/*
 * Checks where a ball ends up when it is put on an occupied or impossible spot, which spots are
 * legal, and whether one ball can get to another. Balls start off the table, so a test meets just
 * those it spots itself. Ball 0 is the one being placed or shot, and the others stand in its way.
 */
#include "TableFixture.h"

namespace pool::logic {
namespace {

using Placement = TableFixture;

TEST_F(Placement, EachRuleResolvesAnOverlapItsOwnWay) {
    // The largest x a ball's centre can have while the ball stays within the bounds.
    constexpr double right = 116.5 - radius;
    // The displaced obstacle goes to 0, or beside the ball if the ball now covers 0. A ball that
    // has no room on the right goes left instead. Accepting a collision still confines the ball:
    // 500 becomes the right limit, and NaN becomes 0.
    const struct {
        int rule;
        double obstacleX;
        double wantedX;
        double ballEndsAt;
        double obstacleEndsAt;
    } cases[] = {
        {Table::nRESPOT_RULE_RESPOT_COLLIDING_BALL, 20, 21, 21, 0},
        {Table::nRESPOT_RULE_RESPOT_COLLIDING_BALL, 2, 1, 1, 1 + 2 * radius},
        {Table::nRESPOT_RULE_MOVE_RIGHT, 20, 19, 20 + 2 * radius, 20},
        {Table::nRESPOT_RULE_MOVE_RIGHT, right, right, right - 2 * radius, right},
        {Table::nRESPOT_RULE_MOVE_LEFT, 20, 21, 20 - 2 * radius, 20},
        {Table::nRESPOT_RULE_FIND_BEST_FIT, 20, 21, 20 + 2 * radius, 20},
        {Table::nRESPOT_RULE_ACCEPT_COLLISION, 20, 21, 21, 20},
        {Table::nRESPOT_RULE_ACCEPT_COLLISION, 20, 500, right, 20},
        {Table::nRESPOT_RULE_ACCEPT_COLLISION, 20, NAN, 0, 20},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // Spotted anew for each case, since the first rule may have moved it.
        ball(1).spot(each.obstacleX, 0);
        table.respotBall(ball(0), each.wantedX, 0, each.rule);
        EXPECT_NEAR(ball(0).getXPosition(), each.ballEndsAt, 1e-9);
        EXPECT_NEAR(ball(1).getXPosition(), each.obstacleEndsAt, 1e-9);
    }
}

TEST_F(Placement, ABallWedgedAtTheLeftBoundTakesTheBestFit) {
    ball(1).spot(-110, 0);
    // There is no room to the left of the obstacle, so the rule has to fall back on the nearest
    // legal place, which touches the obstacle.
    table.respotBall(ball(0), -111, 1, Table::nRESPOT_RULE_MOVE_LEFT);
    EXPECT_TRUE(table.isLegalSpot(ball(0), {ball(0).getXPosition(), ball(0).getYPosition()}, true));
    EXPECT_NEAR((ball(0).getPosition() - ball(1).getPosition()).getLength(), 2 * radius, 1e-9);
}

TEST_F(Placement, RespotBoundsConfineABallButNotAClone) {
    table.setRespotBounds(Rect2D(-100, -20, 40, 40));
    table.respotBall(ball(0), 0, -50, Table::nRESPOT_RULE_FIND_BEST_FIT);
    // The bounds run from -100 to -60 in x and from -20 to 20 in y. The wanted (0, -50) is drawn
    // to the nearest corner, one radius plus 1e-11 inside.
    EXPECT_EQ(ball(0).getPosition(), Vector2((-60 - radius) - 1e-11, (-20 + radius) + 1e-11));
    EXPECT_EQ(table.cloneTable()->getRespotBounds(), table.getCollisionBounds());
}

TEST_F(Placement, TouchingIsLegalAndOverlappingIsNot) {
    place({{50, 50}, {0, 0}});
    EXPECT_TRUE(table.isLegalSpot(ball(0), {2 * radius, 0}, true));
    EXPECT_FALSE(table.isLegalSpot(ball(0), {2 * radius - 1e-9, 0}, true));
    // The last argument decides whether the bounds count: the same spot passes without them.
    EXPECT_FALSE(table.isLegalSpot(ball(0), {114, 0}, true));
    EXPECT_TRUE(table.isLegalSpot(ball(0), {114, 0}, false));
    EXPECT_FALSE(table.isLegalSpot(ball(0), {NAN, 0}, true));
}

TEST_F(Placement, APartlyHiddenBallCanStillBeHit) {
    place({{-50, 0}, {50, 0}, {0, 0}});
    EXPECT_FALSE(table.canBallHitBall(ball(0), ball(1)));
    ball(2).spot(0, 6);
    // At 6 off the line the ball still blocks the way to a point straight ahead, but the target
    // can be met off its centre.
    EXPECT_FALSE(table.canBallReachPoint(ball(0), 40, 0, {}));
    EXPECT_TRUE(table.canBallHitBall(ball(0), ball(1)));
}

} // namespace
} // namespace pool::logic
