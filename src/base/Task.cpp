/*
 * Drives coroutines through queues of what they wait for: a time, a condition, the end of the
 * frame or another coroutine. A wait puts its `Run` into a queue, `update` or `endFrame` resumes
 * it, and when it ends, `finish` resumes the runs that awaited it. `tidyUp` then logs the errors
 * that nobody took and frees the frames of cancelled runs. The mutex guards only the posted
 * actions; all other queues belong to the main thread.
 */
#include "base/Task.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace tindral {

using detail::Run;

namespace {

/// Sums of frame times fall a hair short of whole delays.
constexpr double timeTolerance = 1e-7;

// Due when the clock has reached `due`, the frame is no longer `frame`, in which the wait began,
// and the condition, if there is one, holds.
struct Waiter {
    std::shared_ptr<Run> run;
    double due;
    std::int64_t frame;
    std::function<bool()> condition;
};

struct Queues {
    std::vector<Waiter> timed;
    std::vector<std::shared_ptr<Run>> atEndOfFrame;
    /// A cancelled run may be on the call stack, so its frame is freed later.
    std::vector<std::shared_ptr<Run>> cancelled;
    /// Runs that threw: reported unless a `co_await` takes the error first.
    std::vector<std::shared_ptr<Run>> failed;
    std::mutex postedMutex;
    std::vector<Action<>> posted;
};

Queues& queues() {
    // Never deleted: tasks are still cancelled while static objects are torn down.
    static auto* const all = new Queues;
    return *all;
}

bool isDue(const Waiter& waiter) {
    if (waiter.frame == Clock::frameCount() || Clock::time() + timeTolerance < waiter.due)
        return false;
    try {
        return !waiter.condition || waiter.condition();
    } catch (const std::exception& error) {
        Log::fault(std::string("awaited condition: ") + error.what());
        // Otherwise the condition would be tested again each frame.
        waiter.run->cancel();
        return false;
    }
}

void tidyUp() {
    for (const auto& run : std::exchange(queues().failed, {}))
        if (run->error)
            runLogged("task", [&] { std::rethrow_exception(std::exchange(run->error, nullptr)); });
    // Moved out first, since freeing a frame destroys its locals, and a `TaskGroup` among them may
    // cancel further runs.
    for (const auto& run : std::exchange(queues().cancelled, {}))
        run->release();
}

// The actions run without the lock, so they can post more, which wait for the next update.
std::vector<Action<>> takePosted() {
    const std::scoped_lock lock(queues().postedMutex);
    return std::exchange(queues().posted, {});
}

// Takes the owner's lifetime and not the owner, so the run has no hold on it and a waiting timer
// keeps nothing in memory.
Task runTimer(std::shared_ptr<Lifetime> owner, double first, double period, Action<> action) {
    double due = Clock::time() + first / 1000;
    do {
        // Waking when the owner dies frees a long timer early.
        co_await nextFrame();
        // `until` tests at once, so without the wait before it a delay of 0 would call `action`
        // inside `after`.
        co_await until([&] { return !owner->alive || Clock::time() + timeTolerance >= due; });
        if (!owner->alive)
            co_return;
        runLogged("timer", action);
        // Counting from the last due time avoids drift, and the clock as lower limit avoids a
        // burst of missed calls: due at 1.0 s with a period of 0.1 s and the clock at 1.5 s, the
        // next is due at 1.5 s, not 1.1 s.
        due = std::max(due + period / 1000, Clock::time());
    } while (period > 0);
}

} // namespace

void Run::resume() {
    // The coroutine may end in here and drop the last other reference to its run.
    const auto keep = shared_from_this();
    if (owner.isLost())
        cancel();
    if (!isOver())
        frame.resume();
}

void Run::cancel() {
    if (isOver())
        return;
    // Set before the calls below, which can lead back here: an awaited child has this run among
    // its waiters.
    cancelled = true;
    queues().cancelled.push_back(shared_from_this());
    if (const auto child = ownedChild.lock())
        child->cancel();
    for (const auto& waiter : std::exchange(waiters, {}))
        waiter->cancel();
}

void Run::finish() {
    const auto keep = shared_from_this();
    // A run that was cancelled while it was executing stays cancelled.
    finished = !cancelled;
    release();
    // A waiter resumed below may take the error, and `tidyUp` then finds null.
    if (error)
        queues().failed.push_back(keep);
    for (const auto& waiter : std::exchange(waiters, {}))
        waiter->resume();
}

void Run::release() {
    if (frame)
        std::exchange(frame, nullptr).destroy();
    // Comes after the frame, whose locals may still use the object as they are destroyed.
    owner = {};
}

std::shared_ptr<Run> detail::PromiseBase::begin(std::coroutine_handle<> frame) {
    auto shared = std::make_shared<Run>();
    // A plain pointer, because the run owns the frame that contains this promise.
    run = shared.get();
    run->frame = frame;
    if (owner)
        run->owner = Hold(*owner);
    return shared;
}

void detail::Join::attach(Run& waiter) const {
    // Nothing would ever resume a waiter of a cancelled child.
    if (child->cancelled) {
        waiter.cancel();
        return;
    }
    child->waiters.push_back(waiter.shared_from_this());
    if (owns) {
        waiter.ownedChild = child;
        // The waiter may have been cancelled while the child ran to its first wait, before
        // `ownedChild` was set.
        if (waiter.cancelled)
            child->cancel();
    }
}

void detail::Join::await_resume() const {
    if (child && child->error)
        std::rethrow_exception(std::exchange(child->error, nullptr));
}

Task TaskGroup::add(Task task) {
    // Keeps a long-lived group from collecting ended tasks.
    std::erase_if(m_tasks, [](const Task& other) { return !other.isRunning(); });
    return m_tasks.emplace_back(std::move(task));
}

void TaskGroup::cancelAll() {
    for (const Task& task : std::exchange(m_tasks, {}))
        task.cancel();
}

void Wait::enqueue(Run& run) {
    if (atEndOfFrame)
        queues().atEndOfFrame.push_back(run.shared_from_this());
    else
        queues().timed.push_back(
            {run.shared_from_this(), Clock::time() + seconds, Clock::frameCount(), std::move(condition)});
}

Wait delay(double milliseconds) {
    return delaySeconds(milliseconds / 1000);
}

Wait delaySeconds(double seconds) {
    return {seconds, false, {}};
}

Wait nextFrame() {
    return {};
}

Wait endOfFrame() {
    return {0, true, {}};
}

Wait until(std::function<bool()> condition) {
    return {0, false, std::move(condition)};
}

Task after(const Tracked* owner, double milliseconds, Action<> action) {
    return runTimer(owner->lifetime(), milliseconds, 0, std::move(action));
}

Task repeatEvery(const Tracked* owner, double firstMilliseconds, double periodMilliseconds, Action<> action) {
    // With a period of 0 `runTimer` would stop after one call.
    return runTimer(owner->lifetime(), firstMilliseconds, std::max(periodMilliseconds, 1.0), std::move(action));
}

void Scheduler::post(Action<> action) {
    const std::scoped_lock lock(queues().postedMutex);
    queues().posted.push_back(std::move(action));
}

void Scheduler::update() {
    for (const auto& action : takePosted())
        runLogged("queued action", action);

    std::vector<Waiter> waiting;
    for (Waiter& waiter : std::exchange(queues().timed, {})) {
        if (waiter.run->owner.isLost())
            waiter.run->cancel();
        // A run resumed earlier in this loop may have cancelled this one.
        if (waiter.run->isOver())
            continue;
        if (isDue(waiter))
            waiter.run->resume();
        else
            waiting.push_back(std::move(waiter));
    }
    // Waits begun during the loop go behind the older ones.
    std::ranges::move(queues().timed, std::back_inserter(waiting));
    queues().timed = std::move(waiting);
}

void Scheduler::endFrame() {
    // A run that waits for the end of the frame again joins the new list, and so the next frame.
    for (const auto& run : std::exchange(queues().atEndOfFrame, {}))
        run->resume();
    tidyUp();
}

void Scheduler::stepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Clock::advance(Clock::frameSeconds);
        update();
        endFrame();
    }
}

void Scheduler::stepSeconds(double seconds) {
    // Rounded, since a quotient just below 6 would otherwise be cut to 5 frames.
    stepFrames(static_cast<int>(std::lround(seconds / Clock::frameSeconds)));
}

void Scheduler::clear() {
    takePosted();
    for (const Waiter& waiter : std::exchange(queues().timed, {}))
        waiter.run->cancel();
    for (const auto& run : std::exchange(queues().atEndOfFrame, {}))
        run->cancel();
    tidyUp();
}

} // namespace tindral
