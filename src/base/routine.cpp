/*
 * Runs routines as coroutine frames held in shared states, either at the top level of a host or
 * nested under an awaiting routine. Start and Launch each wrap the frame in a state and resume it
 * at once. When the body ends, the final awaiter marks the state done and wakes the parent.
 */
#include "base/routine.h"

#include <algorithm>

#include "base/log.h"

namespace base {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& promise = h.promise();
    // Marked done before the parent is woken, because Launch tests Done to decide whether the
    // parent suspends at all. The frame itself is destroyed later, by the CoState::Resume that is
    // running it.
    if (auto self = promise.self.lock()) {
        self->MarkDone();
    }
    if (auto parent = promise.parent.lock()) {
        parent->child.reset();
        // A parent still inside its own launch sees the child done and goes on by itself.
        parent->Resume();
    }
    return std::noop_coroutine();
}

// The exception ends only this routine: it is logged, not passed on, and an awaiting parent
// continues as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        LogError("[Routine] stopped by an exception: {}", e.what());
    } catch (...) {
        LogError("[Routine] stopped by an exception");
    }
}

std::shared_ptr<detail::CoState> Routine::Release(Scheduler* scheduler) {
    auto handle = std::exchange(mHandle, {});
    if (!handle) {
        return nullptr;
    }
    handle.promise().scheduler = scheduler;
    auto state = std::make_shared<detail::CoState>(handle);
    handle.promise().self = state;
    return state;
}

// Returning false lets the awaiting routine continue without suspending, which covers both an
// empty routine and a child that finished during its first run.
bool Routine::Awaiter::Launch(Scheduler* scheduler, const std::weak_ptr<detail::CoState>& parent) {
    if (!handle) {
        return false;
    }
    handle.promise().scheduler = scheduler;
    handle.promise().parent = parent;
    state = std::make_shared<detail::CoState>(handle);
    handle.promise().self = state;
    handle = {};
    // Linked before the first resume, so that stopping the parent while the child waits reaches
    // the child too.
    if (auto owner = parent.lock()) {
        owner->child = state;
    }
    state->Resume();
    return !state->Done();
}

RoutineId RoutineHost::Start(Routine routine) {
    Prune();
    auto state = routine.Release(mScheduler);
    const RoutineId id{mNextId++};
    if (!state) {
        return id;
    }
    // Stored before the first resume, so the routine is already counted and can be stopped from
    // its own body. The local state keeps it alive if that run changes mRoutines.
    mRoutines.push_back({id, state});
    state->Resume();
    return id;
}

void RoutineHost::Stop(RoutineId id) {
    const auto it = std::find_if(mRoutines.begin(), mRoutines.end(),
                                 [id](const Entry& entry) { return entry.id == id; });
    if (it == mRoutines.end()) {
        return;
    }
    // Stopping runs the frame's destructors, which may start other routines on this host.
    const auto state = it->state;
    state->Stop();
    Prune();
}

void RoutineHost::StopAll() {
    // The list is emptied first, so destructors that touch this host cannot disturb the loop.
    auto routines = std::exchange(mRoutines, {});
    for (auto& entry : routines) {
        entry.state->Stop();
    }
}

bool RoutineHost::IsRunning(RoutineId id) const {
    return std::any_of(mRoutines.begin(), mRoutines.end(), [id](const Entry& entry) {
        return entry.id == id && entry.state->Alive() && !entry.state->Done();
    });
}

std::size_t RoutineHost::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        mRoutines.begin(), mRoutines.end(),
        [](const Entry& entry) { return entry.state->Alive() && !entry.state->Done(); }));
}

void RoutineHost::Prune() {
    std::erase_if(mRoutines,
                  [](const Entry& entry) { return !entry.state->Alive() || entry.state->Done(); });
}

}  // namespace base
