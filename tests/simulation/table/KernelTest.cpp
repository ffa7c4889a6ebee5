/*
 * Checks the collision and friction formulas on single balls, without running a table, and the
 * fixed points of the eight-foot table. Contact times are computed first, and a contact is then
 * resolved on balls that were moved to that time. Where a result must be exact the tests compare
 * for equality, and elsewhere they allow a small rounding error.
 */
#include "simulation/table/EightByFourTableProperty.h"
#include "simulation/table/PoolMath.h"
#include "simulation/table/racks/BallPropertiesCue.h"

#include <gtest/gtest.h>

namespace pool::logic {
namespace {

constexpr double radius = BallPropertiesCue::nBALL_RADIUS;
constexpr double slice = PoolConstants_i::vTIME_SLICE;
constexpr Point2D left{-50, 0};
constexpr Point2D right{50, 0};

LogicalBall moving(double x, double y, double vx, double vy) {
    return {0, radius, x, y, vx, vy};
}

TEST(Kernel, ContactsThatCannotHappenAreNotReported) {
    // Three radii off the path of a ball rolling along y = 0. Contact needs the centres within two
    // radii, so that ball passes by.
    const LogicalBall still = moving(10, 3 * radius, 0, 0);
    const struct {
        const char* name;
        double time;
    } cases[] = {
        {"touching balls that part",
         PoolMath::ballBallCollisionTime(moving(0, 0, -1, 0), moving(2 * radius, 0, 1, 0), 1)},
        {"paths that miss", PoolMath::ballBallCollisionTime(moving(0, 0, 1, 0), still, 100)},
        {"along a cushion", PoolMath::ballLineCollisionTime(moving(0, 10, 5, 0), left, right, 100)},
        {"at a cushion's end", PoolMath::ballLineCollisionTime(moving(50, 10, 0, -5), left, right, 100)},
        {"from behind a cushion", PoolMath::ballLineCollisionTime(moving(0, -1, 0, 5), left, right, 100)},
        {"a ball at rest on a jaw", PoolMath::ballPointCollisionTime(moving(50, radius / 2, 0, 0), right, 100)},
        {"beyond the horizon", PoolMath::ballBallCollisionTime(moving(0, 0, 1, 0), moving(50, 0, 0, 0), 1)},
    };
    // A missing contact is reported as one fixed value, so it is compared exactly and not as some
    // large time.
    for (const auto& [name, time] : cases)
        EXPECT_EQ(time, PoolMath::noCollision) << name;

    // The end of a cushion belongs to its vertex.
    EXPECT_NEAR(PoolMath::ballPointCollisionTime(moving(50, 10, 0, -5), right, 100), (10 - radius) / 5, 1e-12);
}

TEST(Kernel, HeadOnContactsSwapOrDampTheSpeed) {
    LogicalBall striker = moving(0, 0, 10, 0);
    LogicalBall target = moving(10, 0, 0, 0);
    const double time = PoolMath::ballBallCollisionTime(striker, target, 10);
    // The centres start 10 apart and touch at two radii, and the gap closes at speed 10.
    EXPECT_NEAR(time, (10 - 2 * radius) / 10, 1e-12);
    // The collision is resolved at the place of contact, so the striker has to be moved there
    // first.
    striker.move(time);
    PoolMath::ballBallCollision(striker, target);
    // Balls of equal size meeting head on swap velocities, which leaves the striker with exactly
    // zero and no remainder that would keep it rolling.
    EXPECT_EQ(striker.getVelocity(), Vector2());
    EXPECT_EQ(target.getVelocity(), Vector2(10, 0));

    LogicalBall ball = moving(0, 0, 0, -100);
    PoolMath::ballLineCollision(ball, 0);
    EXPECT_EQ(ball.getVelocity(), Vector2(0, 100 * PoolConstants_i::vCOEFFICIENT_OF_RESTITUTION));
}

TEST(Kernel, TheClothStopsBallsAndSpinExactly) {
    // The speed that rolling friction takes away in one slice. A ball this slow has to come to
    // rest within the slice.
    const double slowest = PoolConstants_i::vCOEFFICIENT_OF_ROLLING_FRICTION_TIMES_GRAVITATIONAL_FORCE * slice;
    LogicalBall rolling = moving(0, 0, slowest, 0);
    // A spin of minus speed over radius about y is rolling without sliding along x. The 0.05 about
    // the upright axis has to die out in the same slice, or the ball would still count as
    // spinning.
    rolling.m_cSpin = Vector3(0, -slowest / radius, 0.05);
    PoolMath::tableBallFriction(rolling, slice);
    EXPECT_FALSE(rolling.isMovingOrSpinning());

    // Rolling without sliding loses exactly the rolling friction of the whole slice.
    LogicalBall faster = moving(0, 0, 100, 0);
    faster.m_cSpin = Vector3(0, -100 / radius, 0);
    PoolMath::tableBallFriction(faster, slice);
    // Compared for equality, so the form of the expression matters: 100 - slowest may round to a
    // different last bit.
    EXPECT_EQ(faster.getVelocityX(), 100 * (1 - slowest / 100));
    EXPECT_EQ(faster.m_cSpin.m_nY, -faster.getVelocityX() / radius);
}

TEST(Kernel, TheEightFootTableHasItsSpotsAndAimPoints) {
    const EightByFourTableProperty table;
    EXPECT_EQ(table.getHeadSpot(), Point2D(-59, 0));
    EXPECT_EQ(table.getFootSpot(), Point2D(59, 0));
    EXPECT_EQ(table.getPockets()[1], Point2D(0, -65.4));
    // The aim point lies one ball radius inside (119, 60.5) on both axes.
    EXPECT_EQ(table.getPocketAimPoints()[3], Point2D(119 - radius, 60.5 - radius));
    EXPECT_NEAR(LogicalBall(0, 2.8575, 0).getMass(), 163, 1e-9);
    EXPECT_NEAR(LogicalBall(0, radius, 0).getMass(), 496.93, 0.01);
}

} // namespace
} // namespace pool::logic
