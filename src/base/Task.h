#pragma once

#include "base/Action.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <vector>

namespace tindral {

namespace detail {
/// One run of a coroutine, shared by its handles and by whatever it waits for.
struct Run : std::enable_shared_from_this<Run> {
    Run() = default;
    Run(const Run&) = delete;
    ~Run() { release(); }

    bool isOver() const { return finished || cancelled; }
    void resume();
    void cancel();
    void finish();
    void release();

    std::coroutine_handle<> frame;
    Hold owner;
    std::vector<std::shared_ptr<Run>> waiters;
    std::weak_ptr<Run> ownedChild;
    std::exception_ptr error;
    bool finished = false;
    bool cancelled = false;
};

struct PromiseBase {
    struct Finish : std::suspend_always {
        Run* run;
        // Only an allocation can throw here: a frame's own faults were caught by its promise.
        void await_suspend(std::coroutine_handle<>) const noexcept { run->finish(); } // NOLINT(*-exception-escape)
    };

    std::shared_ptr<Run> begin(std::coroutine_handle<> frame);
    Finish final_suspend() const noexcept { return {{}, run}; }
    void return_void() const {}
    void unhandled_exception() const { run->error = std::current_exception(); }

    const Tracked* owner = nullptr;
    Run* run = nullptr;
};

template <class Result, class Start>
struct Promise : PromiseBase {
    Promise() = default;
    /// Chosen for a member function of a tracked class: the run then holds its object.
    template <class Self, class... Rest>
    requires std::derived_from<std::remove_cvref_t<Self>, Tracked>
    explicit Promise(Self& self, Rest&...) { owner = &self; }

    Result get_return_object() { return Result(begin(std::coroutine_handle<Promise>::from_promise(*this))); }
    Start initial_suspend() const noexcept { return {}; }
};

struct Join {
    std::shared_ptr<Run> child;
    bool owns;

    bool await_ready() const { return !child || child->finished; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> waiter) const {
        attach(*waiter.promise().run);
    }
    void await_resume() const;
    void attach(Run& waiter) const;
};
} // namespace detail

/// A coroutine that runs to its first wait inside the call, and goes on whether or not the result is kept.
///
/// A task of a component survives that component's deactivation and destruction, and keeps it in memory; ask
/// `isAlive()` after a wait where that matters. Arguments are taken by value, and a capturing lambda is never a
/// coroutine. What a task throws goes to whoever awaits it, or else to the log as a fault.
class Task {
public:
    using promise_type = detail::Promise<Task, std::suspend_never>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::Run> run) : m_run(std::move(run)) {}

    bool isRunning() const { return m_run && !m_run->isOver(); }

    /// It never resumes; nor do the calls it is awaiting, nor whoever awaits it.
    void cancel() const {
        if (m_run)
            m_run->cancel();
    }

    detail::Join operator co_await() const& { return {m_run, false}; }
    detail::Join operator co_await() && { return {m_run, true}; }

private:
    std::shared_ptr<detail::Run> m_run;
};

/// A coroutine that begins when `Component::startRoutine` or another coroutine's `co_await` starts it, and dies when
/// its object is deactivated.
class [[nodiscard]] Routine {
public:
    using promise_type = detail::Promise<Routine, std::suspend_always>;

    explicit Routine(std::shared_ptr<detail::Run> run) : m_run(std::move(run)) {}

    /// The handle that it has once it is started.
    Task handle() const { return Task(m_run); }
    void start() const { m_run->resume(); }

    detail::Join operator co_await() && {
        start();
        return {m_run, true};
    }

private:
    std::shared_ptr<detail::Run> m_run;
};

/// Tasks that are cancelled together, at the latest when the group is deleted.
class TaskGroup {
public:
    TaskGroup() = default;
    TaskGroup(const TaskGroup&) = delete;
    ~TaskGroup() { cancelAll(); }

    Task add(Task task);
    void cancelAll();

private:
    std::vector<Task> m_tasks;
};

/// What `delay` and its like return.
struct [[nodiscard]] Wait {
    double seconds = 0;
    bool atEndOfFrame = false;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> waiter) {
        enqueue(*waiter.promise().run);
    }
    void await_resume() const {}
    void enqueue(detail::Run& run);
};

/// Milliseconds of game time. Like `nextFrame` it never ends in the frame in which it began.
Wait delay(double milliseconds);
Wait delaySeconds(double seconds);
Wait nextFrame();
Wait endOfFrame();
/// Tested at once and then each frame. Capture with `[&]` or `[this]` only: g++ 12 destroys a lambda's copies twice
/// inside a `co_await` expression.
Wait until(std::function<bool()> condition);

/// Calls `action` once, later, unless `owner` is destroyed or the task cancelled by then.
Task after(const Tracked* owner, double milliseconds, Action<> action);

/// Calls `action` after `firstMilliseconds` and then every period, until `owner` is destroyed or the task cancelled.
Task repeatEvery(const Tracked* owner, double firstMilliseconds, double periodMilliseconds, Action<> action);

} // namespace tindral
