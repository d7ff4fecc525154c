#pragma once
// Routines are coroutines that span frames, owned by a host (as a rule a scene component) and
// stopped with it. A routine starts at once and runs to its first wait.
//
//     base::Routine Blink(Node& node) {
//         for (;;) {
//             node.SetActive(!node.ActiveSelf());
//             co_await base::WaitSeconds{0.5};
//         }
//     }

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "base/scheduler.h"

namespace base {

class [[nodiscard]] Routine {
public:
    struct promise_type : detail::PromiseBase {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::weak_ptr<detail::CoState> parent;
    };

    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (mHandle) {
            mHandle.destroy();
        }
    }

    // Awaiting a routine runs it as a child of the awaiting one; the parent resumes when it ends.
    struct Awaiter {
        std::coroutine_handle<promise_type> handle;
        std::shared_ptr<detail::CoState> state;
        bool await_ready() const noexcept { return false; }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> parent) {
            return Launch(parent.promise().scheduler, parent.promise().self);
        }
        void await_resume() const noexcept {}
        bool Launch(Scheduler* scheduler, const std::weak_ptr<detail::CoState>& parent);
    };
    Awaiter operator co_await() && { return Awaiter{std::exchange(mHandle, {}), nullptr}; }

    // Hands the frame over to a shared state; the host keeps that state.
    std::shared_ptr<detail::CoState> Release(Scheduler* scheduler);

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : mHandle(handle) {}
    std::coroutine_handle<promise_type> mHandle;
};

// Identifies a started routine; stale ids are harmless.
struct RoutineId {
    std::uint64_t value = 0;
    friend bool operator==(RoutineId, RoutineId) = default;
};

// Owns running routines. Stopping destroys their frames (locals are destroyed as usual); a routine
// may stop itself or its host's other routines, and the stop takes effect at its next wait.
class RoutineHost {
public:
    explicit RoutineHost(Scheduler& scheduler) : mScheduler(&scheduler) {}
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;
    ~RoutineHost() { StopAll(); }

    RoutineId Start(Routine routine);
    void Stop(RoutineId id);
    void StopAll();
    bool IsRunning(RoutineId id) const;
    std::size_t RunningCount() const;

private:
    void Prune();

    struct Entry {
        RoutineId id;
        std::shared_ptr<detail::CoState> state;
    };
    Scheduler* mScheduler;
    std::vector<Entry> mRoutines;
    std::uint64_t mNextId = 1;
};

}  // namespace base
