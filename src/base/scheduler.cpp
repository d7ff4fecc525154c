/*
 * Drives suspended coroutines from the frame loop and controls when their frames are destroyed.
 * Awaitables file waiters here, Tick sorts out the due ones and resumes them, and CoState decides
 * whether a resume or a destruction may happen now. The mutex guards only the posted actions; the
 * rest belongs to the thread that calls Tick.
 */
#include "base/scheduler.h"

#include <algorithm>
#include <vector>

#include "base/task.h"

namespace base {
namespace {
// The schedulers alive on this thread, oldest first; the newest is current.
thread_local std::vector<Scheduler*> gAlive;
// Absorbs rounding in the summed clocks: ten steps of 0.1 add up to slightly less than 1.0, yet
// must satisfy a wait until 1.0.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

namespace detail {

void CoState::Resume() {
    if (!mHandle || mStopped || mRunning || mDone) {
        return;
    }
    // The resumed code may drop the last outside reference to this state, whose members are still
    // needed after resume returns.
    const auto keep = shared_from_this();
    mRunning = true;
    mHandle.resume();
    mRunning = false;
    if (mStopped || mDone) {
        DestroyFrame();
    }
}

void CoState::Stop() {
    mStopped = true;
    DestroyFrame();
}

// Does nothing while the frame is running, since a running coroutine must not be destroyed; Resume
// calls it again once the frame suspends.
void CoState::DestroyFrame() {
    if (!mHandle || mRunning) {
        return;
    }
    if (child) {
        auto nested = std::move(child);
        nested->Stop();
    }
    // The handle is cleared before the destruction, so a destructor in the frame that leads back
    // here finds nothing left to destroy.
    std::exchange(mHandle, {}).destroy();
}

}  // namespace detail

Scheduler::Scheduler() {
    gAlive.push_back(this);
}

Scheduler::~Scheduler() {
    std::erase(gAlive, this);
    mWaiters.clear();
    mEndOfFrame.clear();
    // Moved out first, so a Release called while frames are being destroyed does not alter the
    // list under the loop.
    auto tasks = std::move(mTasks);
    for (auto& task : tasks) {
        task->Stop();
    }
}

Scheduler* Scheduler::Current() {
    return gAlive.empty() ? nullptr : gAlive.back();
}

void Scheduler::Post(std::function<void()> action) {
    std::lock_guard lock(mPostMutex);
    mPosted.push_back(std::move(action));
}

void Scheduler::DrainPosted() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mPostMutex);
        batch.swap(mPosted);
    }
    // Actions run without the lock, so they may call Post; what they post waits for the next Tick.
    for (auto& action : batch) {
        action();
    }
}

void Scheduler::AddWaiter(std::weak_ptr<detail::CoState> state, Wait wait) {
    auto& list = wait.kind == WaitKind::EndOfFrame ? mEndOfFrame : mWaiters;
    list.push_back({std::move(state), std::move(wait), mFrame});
}

bool Scheduler::Due(const Waiter& waiter) const {
    // A waiter is never due in the frame that filed it. If a posted action in frame 5 starts a
    // wait of zero seconds, this Tick keeps it and the Tick of frame 6 resumes it.
    if (waiter.frame >= mFrame) {
        return false;
    }
    switch (waiter.wait.kind) {
        case WaitKind::NextFrame:
        case WaitKind::EndOfFrame:
            return true;
        case WaitKind::ScaledTime:
            return mScaledTime + kTimeEpsilon >= waiter.wait.until;
        case WaitKind::RealTime:
            return mRealTime + kTimeEpsilon >= waiter.wait.until;
        case WaitKind::Predicate:
            return !waiter.wait.predicate || waiter.wait.predicate();
    }
    return true;
}

void Scheduler::Tick(double scaledDt, double realDt) {
    ++mFrame;
    mScaledTime += scaledDt;
    mRealTime += realDt;
    DrainPosted();
    std::vector<std::shared_ptr<detail::CoState>> due;
    auto waiters = std::exchange(mWaiters, {});
    for (auto& waiter : waiters) {
        auto state = waiter.state.lock();
        if (!state || !state->Alive()) {
            continue;
        }
        if (Due(waiter)) {
            due.push_back(std::move(state));
        } else {
            mWaiters.push_back(std::move(waiter));
        }
    }
    // Resuming comes after the sweep, so new waits go into mWaiters without being examined in this
    // Tick. A state stopped by an earlier one in the list ignores its Resume.
    for (auto& state : due) {
        state->Resume();
    }
}

void Scheduler::RunEndOfFrame() {
    // Taken out first, so a routine that waits for the end of frame again is resumed by the next
    // call, not in an endless loop here.
    auto waiters = std::exchange(mEndOfFrame, {});
    for (auto& waiter : waiters) {
        if (auto state = waiter.state.lock()) {
            state->Resume();
        }
    }
}

void Scheduler::Adopt(std::shared_ptr<detail::CoState> task) {
    mTasks.push_back(std::move(task));
}

void Scheduler::Release(const detail::CoState* task) {
    std::erase_if(mTasks, [task](const auto& held) { return held.get() == task; });
}

Task<> Delay(double seconds) {
    co_await WaitSeconds{seconds};
}
Task<> DelayReal(double seconds) {
    co_await WaitRealSeconds{seconds};
}
Task<> Until(std::function<bool()> condition) {
    // A named awaitable: g++ 12 mishandles a temporary one that owns a callable.
    WaitUntil wait{std::move(condition)};
    co_await wait;
}

}  // namespace base
