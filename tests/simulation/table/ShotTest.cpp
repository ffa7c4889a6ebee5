/*
 * Plays whole shots and checks where they end, what they announce and how contacts are found. A
 * test spots its balls, takes a shot and runs the table to rest or by one slice; results are then
 * read from the balls, the shot results and the event queues. Several tests compare doubles for
 * equality, because the simulation has to give the same bits again.
 */
#include "TableFixture.h"
#include "replay/SeededShots.h"
#include "simulation/table/PoolMath.h"

namespace pool::logic {
namespace {

using testing::ElementsAre;
using Shot = TableFixture;

// Empties the queue and turns each event into text, so that order and content can be compared in
// one list. The kinds are told apart by type; an event without a name is a change of state and is
// written as old to new.
std::vector<std::string> drain(PoolEventDispatcher& queue) {
    std::vector<std::string> seen;
    while (const auto event = queue.getNextEvent()) {
        if (const auto* ball = dynamic_cast<const TableBallEvent*>(event.get()))
            seen.push_back(std::string(ball->getEventType()) + " " + std::to_string(ball->getValue()));
        else if (const auto* contacts = dynamic_cast<const TableCollisionEvent*>(event.get()))
            seen.emplace_back(contacts->getEventType());
        else if (event->getEvent().empty())
            seen.push_back(std::to_string(event->getOldState()) + " to " + std::to_string(event->getNewState()));
        else
            seen.emplace_back(event->getEvent());
    }
    return seen;
}

struct PocketListener : BallEnteredPocketCallback_i {
    void ballEnteredPocket(const TableBallEvent& event) override { pockets.push_back(event.getValue()); }
    std::vector<int> pockets;
};

TEST_F(Shot, ReachesTheBitsOfAnIndependentModel) {
    place({{-63.5, 0}});
    table.takeShot(100, 0, 0, 0);
    // The number of slices until rest. Together with the exact position it pins the arithmetic:
    // reordering a sum can change the last bit and fail this test.
    EXPECT_EQ(table.runToRest(), 694);
    EXPECT_EQ(ball(0).getXPosition(), 2.3436689448652253);

    place({{-63.5, 0}, {0, 0}});
    table.takeShot(100, 0, 0, 0);
    EXPECT_EQ(table.runToRest(), 620);
    EXPECT_EQ(ball(0).getXPosition(), -7.411154254964502);
    EXPECT_EQ(ball(1).getXPosition(), 5.805309817613116);
}

TEST_F(Shot, TheMatchFormReachesThePinnedHash) {
    // Covers a whole series of seeded shots with one value, so a failure tells that some result
    // changed but not which.
    EXPECT_EQ(seeded::hashShots(Table::Form::Match), seeded::pinnedHash);
}

TEST_F(Shot, APottedBallIsAnnouncedInOrder) {
    PocketListener listener;
    table.setBallEnteredPocketCallback(&listener);
    place({{0, 0}});
    ball(0).setMovable(true);
    // A quarter turn sends the ball from the centre straight up the table into the middle pocket,
    // number 4.
    table.takeShot(300, Fixed::nPI_DIV_2, 0, 0);
    table.runToRest();
    table.flushCollisionEvents();
    // The second flush must add nothing: the list below has the cushion event once, and last,
    // because contacts are queued by the flush and not during the run.
    table.flushCollisionEvents();

    EXPECT_THAT(listener.pockets, ElementsAre(4));
    EXPECT_TRUE(table.getShotResults().isBallPocketed(ball(0)));
    EXPECT_THAT(drain(table.m_cEventDispatcher),
                ElementsAre("shotMade", "ballEnteredPocket 4", "ballPocketed -1", "tableBallCushionCollision"));
    EXPECT_THAT(drain(ball(0).getEventDispatcher()),
                ElementsAre("ballUpdated", "ballMovableStateChanged", "ballMovableStateChanged", "1 to 2", "2 to 3"));
}

TEST_F(Shot, TheFastFormQueuesNothingAndTurnsNoBall) {
    const auto fast = table.cloneTable(Table::Form::Fast);
    LogicalBall& cueBall = *fast->getCueBall();
    // Taken before the shot. The clone starts out like its source, so this one orientation serves
    // to judge both tables afterwards.
    const Matrix3x3 orientation = cueBall.getRotationMatrix();
    for (Table* each : {&table, fast.get()}) {
        each->getCueBall()->spot(0, 0);
        each->takeShot(300, Fixed::nPI_DIV_2, 0, 0);
        each->runToRest();
        each->flushCollisionEvents();
    }
    EXPECT_FALSE(fast->m_cEventDispatcher.hasNextEvent() || cueBall.getEventDispatcher().hasNextEvent());
    EXPECT_EQ(cueBall.getRotationMatrix(), orientation);
    // The ordinary table played the same shot and did turn its ball, so the unchanged ball above
    // is not due to a shot that moved nothing.
    EXPECT_NE(ball(0).getRotationMatrix(), orientation);
}

TEST_F(Shot, StampsOrderACushionAndABallWithinOneSlice) {
    // The cue ball grazes the cushion, and a moment later meets a ball that lies along it.
    place({{-40, 59 - radius - 0.01}, {-40 + 2 * radius + 1, 59 - radius - 0.5}});
    table.takeShot(1000, 0.05, 0, 0);
    // Runs a single slice, so both contacts fall into it and only their times within the slice can
    // tell them apart.
    table.process(PoolConstants_i::vTIME_SLICE);

    const ShotResults& results = table.getShotResults();
    EXPECT_LT(results.getCushionCollisions().at(0).getTime(), results.getBallCollisions().at(0).getTime());
    EXPECT_EQ(results.getFirstCollision(), &ball(1));
}

TEST_F(Shot, ImpossibleInputsArePlayedAsTheNearestSoundShot) {
    // Starts from the same spot and returns the slice count with the final place, so two shots are
    // equal only if they ran alike to the last bit.
    const auto play = [&](std::array<double, 4> shot) {
        place({{-63.5, 10}});
        table.takeShot(shot[0], shot[1], shot[2], shot[3]);
        const int slices = table.runToRest();
        return std::tuple(slices, ball(0).getXPosition(), ball(0).getYPosition());
    };
    // Speed is held between 0 and 1000, and NaN counts as 0.
    EXPECT_EQ(play({1e9, 1, 0, 0}), play({1000, 1, 0, 0}));
    EXPECT_EQ(play({-5, 1, 0, 0}), play({0, 1, 0, 0}));
    EXPECT_EQ(play({NAN, 1, 0, 0}), play({0, 1, 0, 0}));
    // A value that is not finite becomes 0, while a finite one that is too large goes to its
    // limit: minus infinity gives 0, but -1e308 gives -10.
    EXPECT_EQ(play({500, INFINITY, NAN, -INFINITY}), play({500, 0, 0, 0}));
    EXPECT_EQ(play({500, 1, 1e308, -1e308}), play({500, 1, 10, -10}));
}

TEST_F(Shot, ARackOfTouchingBallsCannotStallASlice) {
    place({{-63.5, 0}});
    std::size_t number = 1;
    // Rows are the radius times the root of 3 apart, and neighbours in a row two radii, so the
    // balls touch with no gap. Row 2 lies at -2, 0 and 2 radii.
    for (int row = 0; row < 5; ++row) {
        for (int place = 0; place <= row; ++place)
            ball(number++).spot(63.5 + row * radius * PoolConstants_i::vSQRT3, (2 * place - row) * radius);
    }
    table.takeShot(791.4764865571655, -0.04712947729765107, 0, 0);
    table.runToRest();
    // Getting this far shows that the shot ends. The count makes sure that it still sets off the
    // flood of contacts it was chosen for.
    EXPECT_GT(table.getShotResults().getBallCollisions().size(), 1000U) << "this shot no longer stalls";
}

TEST_F(Shot, AProbeSeesBallsAndJawsButChangesNothing) {
    place({{0, 0}, {50, 0}});
    // A ball of its own, not one of the table's. It has the cue ball's number and place, yet the
    // search must report ball 1.
    LogicalBall probe(0, radius, LogicalBall::BALL_CLASSIFICATION_VIRTUAL);
    probe.spot(0, 0);
    probe.initVelocity(1, 0);
    const Contact hit = table.findFirstCollisionBall(probe, 1000).value();
    ASSERT_TRUE(hit.as<BallBallCollision>());
    EXPECT_EQ(hit.as<BallBallCollision>()->m_cBallB, &ball(1));
    // At speed 1 the time equals the distance, so a horizon of 40 ends before this contact.
    EXPECT_NEAR(hit.getTime(), 50 - 2 * radius, 1e-12);
    EXPECT_FALSE(table.findFirstCollisionBall(probe, 40));

    probe.spot(0, 64);
    probe.initVelocity(0, 1);
    // Above the middle of the long side the probe meets something other than a ball. The search
    // must neither pocket it nor enter it in the shot results.
    EXPECT_FALSE(table.findFirstCollisionBall(probe, 1000).value().as<BallBallCollision>());
    EXPECT_TRUE(probe.isInPlay());
    EXPECT_EQ(table.getShotResults().getNumBallsPocketed(), 0);
}

TEST_F(Shot, NearPairsMissNoContactHoweverTheBallsAreMoved) {
    fixedpoint::RandomSource random(3);
    // One object serves all rounds, so anything it keeps from earlier calls must not hide a pair
    // after a ball was moved, pocketed or brought back.
    NearPairs nearPairs;
    int contacts = 0;
    for (std::size_t round = 0; round < 2000; ++round) {
        // Every seventh round looks eight times as far ahead, so the horizon also changes between
        // calls.
        const double horizon = round % 7 == 0 ? 0.04 : 0.005;
        LogicalBall& changed = ball(round % 16);
        changed.spot(random.between(-30, 30), random.between(-30, 30));
        changed.initVelocity(random.between(-300, 300), random.between(-300, 300));
        // Steps of 5 through 16 balls reach each of them in turn. One round in three takes the
        // ball out of play.
        ball(round * 5 % 16).setState(round % 3 == 0 ? LogicalBall::nSTATE_POCKETED : LogicalBall::nSTATE_IN_PLAY);

        for (int slice = 0; slice < 8; ++slice) {
            const auto pairs = nearPairs.within(table.getBalls(), horizon);
            for (std::size_t a = 0; a < 16; ++a) {
                for (std::size_t b = a + 1; b < 16; ++b) {
                    // Tests each pair directly as the reference. Surplus pairs in the list are
                    // allowed, but a pair that touches within the horizon has to be there, lower
                    // number first.
                    if (!ball(a).isInPlay() || !ball(b).isInPlay() ||
                        PoolMath::ballBallCollisionTime(ball(a), ball(b), horizon) >= horizon)
                        continue;
                    ++contacts;
                    ASSERT_TRUE(std::ranges::any_of(pairs, [&](auto p) { return p.first == a && p.second == b; }));
                }
            }
            changed.move(horizon);
        }
        // Leaves the other balls at rest for the next round, in which one ball moves again.
        changed.stopMoving();
    }
    // Guards against a run with hardly any contacts, which would pass without checking much.
    EXPECT_GT(contacts, 500);
}

} // namespace
} // namespace pool::logic
