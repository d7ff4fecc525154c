/*
 * Runs coroutines that start inside the call and report through a TaskResult shared by the
 * promise, the Task handles and the awaiters, so the outcome outlives the frame. The scheduler
 * current at the start adopts the coroutine's state and lets go of it at final suspension. The
 * outcome has to be stored before Finish runs, because Finish resumes waiters that read it
 * immediately. A TaskSource drives the same result without a coroutine.
 */
#pragma once
// Awaitable tasks on the main loop: a Task<T> starts at once, owns itself until it finishes and
// hands its result to whoever awaits it. A TaskSource<T> makes a task that a callback completes.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "base/log.h"
#include "base/scheduler.h"

namespace base {

namespace detail {

template <class T>
struct TaskResult {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Value> value;
    std::exception_ptr error;
    // Set by Get and by awaiting, not by IsFaulted, so a failure that was merely tested for is
    // still logged.
    bool observed = false;
    // Weak, so waiting does not keep a coroutine alive; one that is gone by the time of Finish is
    // skipped.
    std::vector<std::weak_ptr<CoState>> continuations;
    std::vector<std::function<void()>> callbacks;

    bool Ready() const { return value.has_value() || error != nullptr; }

    // Both lists are moved out first, so code that runs from here cannot disturb the loops.
    // Coroutines resume before callbacks run, each group in the order it was added.
    void Finish() {
        auto waiting = std::exchange(continuations, {});
        auto calls = std::exchange(callbacks, {});
        for (auto& weak : waiting) {
            if (auto state = weak.lock()) {
                state->Resume();
            }
        }
        for (auto& call : calls) {
            call();
        }
    }

    ~TaskResult() {
        if (error && !observed) {
            // Rethrowing is the way to read the message out of an exception_ptr; the catch-all
            // keeps anything from leaving the destructor.
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                LogError("[Task] unobserved task failure: {}", e.what());
            } catch (...) {
                LogError("[Task] unobserved task failure");
            }
        }
    }
};

// A promise may declare return_value or return_void but not both, hence the void specialization
// below.
template <class T, class Derived>
struct TaskPromiseResult {
    void return_value(T value) {
        static_cast<Derived*>(this)->result->value.emplace(std::move(value));
    }
};
template <class Derived>
struct TaskPromiseResult<void, Derived> {
    // Stores an empty monostate, so Ready can test has_value for void tasks too.
    void return_void() { static_cast<Derived*>(this)->result->value.emplace(); }
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
public:
    using Result = detail::TaskResult<T>;

    struct promise_type : detail::PromiseBase, detail::TaskPromiseResult<T, promise_type> {
        std::shared_ptr<Result> result = std::make_shared<Result>();

        // Runs before the body does, so self and scheduler are already set at the first co_await.
        Task get_return_object() {
            auto handle = std::coroutine_handle<promise_type>::from_promise(*this);
            scheduler = Scheduler::Current();
            auto state = std::make_shared<detail::CoState>(handle);
            self = state;
            if (scheduler) {
                scheduler->Adopt(state);
            } else {
                LogError("[Task] a task was started without a scheduler; its waits never resume");
                // With no scheduler to own the state, the promise holds it itself, which keeps
                // self lockable until final suspension.
                mOrphan = state;
            }
            return Task(result);
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            // Everything needed later is copied out of the promise first, since Release may end
            // the frame that holds it. Finish comes last and works on the local result. A callback
            // must not throw here: the function is noexcept, so the program would terminate.
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& promise = h.promise();
                auto result = promise.result;
                if (auto state = promise.self.lock()) {
                    state->MarkDone();
                }
                // The frame is released by its owner once done; the result outlives it.
                auto* scheduler = promise.scheduler;
                auto orphan = std::move(promise.mOrphan);
                if (auto state = promise.self.lock(); state && scheduler) {
                    scheduler->Release(state.get());
                }
                result->Finish();
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        // Just stores the failure; waiters learn of it at final suspension, as they do for a
        // value.
        void unhandled_exception() { result->error = std::current_exception(); }

        std::shared_ptr<detail::CoState> mOrphan;
    };

    Task() = default;
    explicit Task(std::shared_ptr<Result> result) : mResult(std::move(result)) {}

    // Must be true before Get, Then or co_await, which use the result unchecked.
    bool Valid() const { return static_cast<bool>(mResult); }
    bool IsCompleted() const { return mResult && mResult->Ready(); }
    bool IsFaulted() const { return mResult && mResult->error != nullptr; }

    // The value of a finished task; rethrows its failure.
    decltype(auto) Get() const {
        mResult->observed = true;
        if (mResult->error) {
            std::rethrow_exception(mResult->error);
        }
        if constexpr (!std::is_void_v<T>) {
            // The parentheses make this a reference into the shared result, so Get can be repeated
            // and the value stays in place.
            return (*mResult->value);
        }
    }

    // Calls back once the task has finished (at once when it already has).
    void Then(std::function<void()> callback) const {
        if (IsCompleted()) {
            callback();
        } else {
            // Stored on the shared result, so dropping this Task handle does not cancel the
            // callback.
            mResult->callbacks.push_back(std::move(callback));
        }
    }

    struct Awaiter {
        std::shared_ptr<Result> result;
        bool await_ready() const noexcept { return result->Ready(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            result->continuations.push_back(h.promise().self);
        }
        decltype(auto) await_resume() {
            result->observed = true;
            if (result->error) {
                std::rethrow_exception(result->error);
            }
            if constexpr (!std::is_void_v<T>) {
                // Hands out an rvalue, so the awaiting code usually moves the value away, and a
                // later Get or await sees what that move left.
                return std::move(*result->value);
            }
        }
    };
    Awaiter operator co_await() const { return Awaiter{mResult}; }

    std::shared_ptr<Result> Shared() const { return mResult; }

private:
    std::shared_ptr<Result> mResult;
};

// Completes a task from a callback: the completion source of the main loop.
template <class T = void>
class TaskSource {
public:
    TaskSource() : mResult(std::make_shared<typename Task<T>::Result>()) {}

    Task<T> GetTask() const { return Task<T>(mResult); }
    bool IsCompleted() const { return mResult->Ready(); }

    // The first completion wins and later ones return false. Waiters run inside this call, before
    // it returns. For a void task it is called without arguments.
    template <class... V>
    bool TrySetResult(V&&... value) {
        if (mResult->Ready()) {
            return false;
        }
        mResult->value.emplace(std::forward<V>(value)...);
        mResult->Finish();
        return true;
    }
    // The error must not be null, because Ready reads a null one as no outcome yet.
    bool TrySetException(std::exception_ptr error) {
        if (mResult->Ready()) {
            return false;
        }
        mResult->error = std::move(error);
        mResult->Finish();
        return true;
    }

private:
    std::shared_ptr<typename Task<T>::Result> mResult;
};

// A task that finishes after seconds of game time (or real time).
Task<> Delay(double seconds);
Task<> DelayReal(double seconds);
Task<> Until(std::function<bool()> condition);
inline Task<> Yield() {
    co_await NextFrame{};
}

}  // namespace base
