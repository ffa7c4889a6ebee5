/*
 * Pins the life of a coroutine `Task`, with `Scheduler` stepping the frames by hand so that each
 * resumption falls on a known one. `Flow` leaves a trace of how far its coroutines came, and its
 * hold count shows whether any of them still hangs on to it.
 */
#include "base/Task.h"
#include "base/Scheduler.h"
#include "support/Faults.h"

#include <gmock/gmock.h>

namespace tindral {
namespace {

struct Flow : Tracked {
    Task inner(std::string name) {
        trace += name;
        co_await delay(500);
        trace += "i";
    }
    Task outer() {
        co_await inner("a");
        trace += "o";
        co_await until([&] { return go; });
        trace += "!";
    }
    Task failing() {
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
    Task catching() {
        try {
            co_await failing();
        } catch (const std::exception& error) {
            trace = error.what();
        }
    }

    std::string trace;
    bool go = false;
};

TEST(Task, RunsToItsFirstWaitAndResumesOnTheExactFrame) {
    Flow flow;
    const Task task = flow.outer();
    // The delay of 500 ms takes 30 frames, so after 29 nothing has moved, and the next frame ends
    // both `inner` and the wait for it.
    Scheduler::stepFrames(29);
    EXPECT_EQ(flow.trace, "a");
    Scheduler::stepFrames(1);
    EXPECT_EQ(flow.trace, "aio");
    flow.go = true;
    Scheduler::stepFrames(1);
    EXPECT_EQ(flow.trace, "aio!");
    EXPECT_FALSE(task.isRunning());
    EXPECT_EQ(flow.lifetime()->holds, 0);
}

TEST(Task, CancellingReachesTheAwaitedCall) {
    Flow flow;
    const Task task = flow.outer();
    // One hold each for `outer` and the `inner` it awaits; cancelling the outer task has to
    // release both.
    EXPECT_EQ(flow.lifetime()->holds, 2);
    task.cancel();
    Scheduler::stepSeconds(1);
    EXPECT_EQ(flow.trace, "a");
    EXPECT_EQ(flow.lifetime()->holds, 0);
}

TEST(Task, StopsWhenItsObjectIsDeleted) {
    // The `Flow` is a temporary and dies at the end of this statement, while its task is still in
    // the delay.
    const Task task = std::make_unique<Flow>()->outer();
    Scheduler::stepSeconds(1);
    EXPECT_FALSE(task.isRunning());
}

TEST(Task, AnErrorGoesToTheAwaiterOrElseToTheLog) {
    Flow flow;
    // The returned task is dropped, which does not cancel it: the coroutine still runs on in the
    // next frame.
    flow.catching();
    Scheduler::stepFrames(1);
    EXPECT_EQ(flow.trace, "boom");
    EXPECT_THAT(takeFaults(), testing::IsEmpty());
    flow.failing();
    Scheduler::stepFrames(1);
    EXPECT_THAT(takeFaults(), testing::ElementsAre("task: boom"));
}

TEST(Task, ATimerRepeatsUntilItCancelsItself) {
    Flow flow;
    int ticks = 0;
    Task timer;
    timer = repeatEvery(&flow, 0, 1000, [&] {
        if (++ticks == 3)
            timer.cancel();
    });
    Scheduler::stepSeconds(1);
    // With no initial delay the first tick comes at once and the second after 1000 ms. The third
    // cancels the timer, so five more seconds add only one.
    EXPECT_EQ(ticks, 2);
    Scheduler::stepSeconds(5);
    EXPECT_EQ(ticks, 3);
}

} // namespace
} // namespace tindral
