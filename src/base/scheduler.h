#pragma once
// The main-loop scheduler that resumes routines and tasks. It keeps game time (scaled) and real
// time as the frame loop hands them in, so a test can run hours of waits in a few steps.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace base {

class Scheduler;

namespace detail {

// The shared state of one suspended coroutine frame. Waiters and continuations hold it weakly, so
// a frame destroyed by its owner is never resumed.
class CoState : public std::enable_shared_from_this<CoState> {
public:
    explicit CoState(std::coroutine_handle<> handle) : mHandle(handle) {}
    CoState(const CoState&) = delete;
    CoState& operator=(const CoState&) = delete;
    ~CoState() { DestroyFrame(); }

    // Resumes the frame unless it was stopped; a stop requested while it runs takes effect as
    // soon as it suspends again.
    void Resume();
    void Stop();
    bool Alive() const { return static_cast<bool>(mHandle) && !mStopped; }
    bool Done() const { return mDone; }
    void MarkDone() { mDone = true; }

    std::shared_ptr<CoState> child;  // the nested routine this frame awaits
    std::vector<std::weak_ptr<CoState>> continuations;

private:
    void DestroyFrame();

    std::coroutine_handle<> mHandle;
    bool mRunning = false;
    bool mStopped = false;
    bool mDone = false;
};

struct PromiseBase {
    Scheduler* scheduler = nullptr;
    std::weak_ptr<CoState> self;
};

}  // namespace detail

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The scheduler of the scene running on this thread: the newest one alive.
    static Scheduler* Current();

    // Advances the clocks by one frame and resumes every waiter that became due.
    void Tick(double scaledDt, double realDt);
    // Resumes the waiters of the end of the current frame.
    void RunEndOfFrame();
    // Queues an action from any thread; it runs at the start of the next Tick on this thread.
    void Post(std::function<void()> action);

    double ScaledTime() const { return mScaledTime; }
    double RealTime() const { return mRealTime; }
    std::int64_t Frame() const { return mFrame; }

    enum class WaitKind { NextFrame, ScaledTime, RealTime, Predicate, EndOfFrame };
    struct Wait {
        WaitKind kind = WaitKind::NextFrame;
        double until = 0;
        std::function<bool()> predicate;
    };
    void AddWaiter(std::weak_ptr<detail::CoState> state, Wait wait);

    // Tasks own themselves until they finish; the scheduler keeps them so that frames still
    // suspended when it goes away are destroyed with it.
    void Adopt(std::shared_ptr<detail::CoState> task);
    void Release(const detail::CoState* task);

private:
    struct Waiter {
        std::weak_ptr<detail::CoState> state;
        Wait wait;
        std::int64_t frame;
    };
    bool Due(const Waiter& waiter) const;
    void DrainPosted();

    std::vector<Waiter> mWaiters;
    std::vector<Waiter> mEndOfFrame;
    std::vector<std::shared_ptr<detail::CoState>> mTasks;
    std::mutex mPostMutex;
    std::vector<std::function<void()>> mPosted;
    double mScaledTime = 0;
    double mRealTime = 0;
    std::int64_t mFrame = 0;
};

// Awaitables for routines and tasks: each says what it waits for; suspending files that wait with
// the scheduler of the awaiting coroutine.
template <class Self>
struct SchedulerAwaitable {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        auto* scheduler = h.promise().scheduler;
        scheduler->AddWaiter(h.promise().self,
                             static_cast<const Self&>(*this).MakeWait(*scheduler));
    }
    void await_resume() const noexcept {}
};

struct NextFrame : SchedulerAwaitable<NextFrame> {
    Scheduler::Wait MakeWait(const Scheduler&) const { return {Scheduler::WaitKind::NextFrame}; }
};

struct EndOfFrame : SchedulerAwaitable<EndOfFrame> {
    Scheduler::Wait MakeWait(const Scheduler&) const { return {Scheduler::WaitKind::EndOfFrame}; }
};

// Waits seconds of game time, which the time scale slows or stops; at least one frame.
struct WaitSeconds : SchedulerAwaitable<WaitSeconds> {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
    Scheduler::Wait MakeWait(const Scheduler& scheduler) const {
        return {Scheduler::WaitKind::ScaledTime, scheduler.ScaledTime() + seconds};
    }
};

// Waits seconds of real time, whatever the time scale; at least one frame.
struct WaitRealSeconds : SchedulerAwaitable<WaitRealSeconds> {
    explicit WaitRealSeconds(double s) : seconds(s) {}
    double seconds;
    Scheduler::Wait MakeWait(const Scheduler& scheduler) const {
        return {Scheduler::WaitKind::RealTime, scheduler.RealTime() + seconds};
    }
};

// Checks the condition once per frame, from the next frame on, and resumes when it holds.
// Name the wait before awaiting it when its condition captures anything with a destructor by
// value: g++ 12 destroys such a lambda twice when it is written inside the co_await expression.
//
//     base::WaitUntil arrived{[reply] { return reply->has_value(); }};
//     co_await arrived;
struct WaitUntil : SchedulerAwaitable<WaitUntil> {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    Scheduler::Wait MakeWait(const Scheduler&) const {
        return {Scheduler::WaitKind::Predicate, 0, condition};
    }
};

inline WaitUntil WaitWhile(std::function<bool()> condition) {
    return WaitUntil{[c = std::move(condition)] { return !c(); }};
}

}  // namespace base
