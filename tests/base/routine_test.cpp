/*
 * Drives coroutine routines and tasks by hand, one scheduler tick at a time. A host starts a
 * routine, which runs at once up to its first wait; later ticks, or a task being completed, carry
 * it on. Routines append words to a shared trace, and the tests compare that trace to learn what
 * ran, in which order and at which tick. Much of the checking is about endings: stopping a routine
 * or destroying its host must tear down its locals once and never resume it.
 */
#include "base/routine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/task.h"

namespace {

using base::Routine;
using base::RoutineHost;
using base::Scheduler;

// The host is built from the scheduler, so the scheduler has to be declared first. The trace is
// destroyed before the host, so a routine holding a Guard must have finished or been stopped by
// the end of a test.
struct Fixture : testing::Test {
    Scheduler scheduler;
    RoutineHost host{scheduler};
    std::vector<std::string> trace;

    // A negative real time means "same as game time"; Step(0.0, 0.1) stops the game clock while
    // real time goes on.
    void Step(double dt = 0.1, double real = -1) { scheduler.Tick(dt, real < 0 ? dt : real); }
};

// The frame keeps a reference to the trace, not a copy, so the trace must outlive the routine.
// With a count of 2, Start writes "tick0", the first tick "tick1" and the second "done".
Routine Counter(std::vector<std::string>& trace, int count) {
    for (int i = 0; i < count; ++i) {
        trace.push_back("tick" + std::to_string(i));
        co_await base::NextFrame{};
    }
    trace.push_back("done");
}

TEST_F(Fixture, RunsToFirstWaitAtStartThenOncePerFrame) {
    host.Start(Counter(trace, 2));
    EXPECT_EQ(trace, (std::vector<std::string>{"tick0"}));
    Step();
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"tick0", "tick1", "done"}));
    EXPECT_EQ(host.RunningCount(), 0u);
}

Routine Waits(std::vector<std::string>& trace) {
    co_await base::WaitSeconds{0.5};
    trace.push_back("scaled");
    co_await base::WaitRealSeconds{0.5};
    trace.push_back("real");
}

TEST_F(Fixture, ScaledWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    host.Start(Waits(trace));
    // Ten ticks add up to 1.0 real second, twice the wait, yet the scaled wait must not move.
    for (int i = 0; i < 10; ++i) {
        Step(0.0, 0.1);  // paused game time
    }
    EXPECT_TRUE(trace.empty());
    for (int i = 0; i < 5; ++i) {
        Step(0.1);
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"scaled"}));
    // The real wait began when the scaled one ended, so the real time that passed before does not
    // count towards it.
    for (int i = 0; i < 5; ++i) {
        Step(0.0, 0.1);
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"scaled", "real"}));
}

// Lives in a coroutine frame, so "cleaned" is written both when the routine returns and when its
// frame is destroyed at a wait.
struct Guard {
    std::vector<std::string>* trace;
    ~Guard() { trace->push_back("cleaned"); }
};

// The id is taken by reference because Start returns it only after the body has run to its first
// wait. That wait comes before Stop so that the caller has stored the id by the time it is read.
Routine StopsItself(RoutineHost& host, base::RoutineId& self, std::vector<std::string>& trace) {
    Guard guard{&trace};
    co_await base::NextFrame{};
    host.Stop(self);
    trace.push_back("after stop");  // runs on until the next wait
    co_await base::NextFrame{};
    trace.push_back("never");
}

TEST_F(Fixture, RoutineStoppingItselfEndsAtItsNextWaitAndCleansUp) {
    base::RoutineId id;
    id = host.Start(StopsItself(host, id, trace));
    // The first tick runs past Stop up to the next wait; the others show that nothing resumes
    // afterwards.
    Step();
    Step();
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"after stop", "cleaned"}));
    EXPECT_FALSE(host.IsRunning(id));
}

Routine Child(std::vector<std::string>& trace) {
    trace.push_back("child start");
    co_await base::NextFrame{};
    trace.push_back("child end");
}

Routine Parent(std::vector<std::string>& trace) {
    Guard guard{&trace};
    co_await Child(trace);
    trace.push_back("parent resumed");
    co_await Child(trace);
    trace.push_back("parent end");
}

TEST_F(Fixture, NestedRoutineResumesParentAndStopsWithIt) {
    host.Start(Parent(trace));
    // One tick ends the first child, resumes the parent and starts the second child, so returning
    // from a nested routine costs no extra frame.
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"child start", "child end", "parent resumed",
                                               "child start"}));
    host.StopAll();
    // The parent is waiting inside its second child here, and stopping must destroy its frame too,
    // which runs the Guard.
    EXPECT_EQ(trace.back(), "cleaned");
    Step();
    EXPECT_EQ(trace.back(), "cleaned");
}

TEST_F(Fixture, HostDestroyedWhileRoutinesWaitNeverResumesThem) {
    auto local = std::make_unique<RoutineHost>(scheduler);
    local->Start(Counter(trace, 5));
    // The scheduler outlives this host and may still be due to resume the routine, so the next
    // tick must find nothing to run.
    local.reset();
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"tick0"}));
}

base::Task<int> Answer(base::TaskSource<int>& source) {
    const int value = co_await source.GetTask();
    co_return value * 2;
}

Routine AwaitsTask(base::Task<int> task, std::vector<std::string>& trace) {
    const int value = co_await task;
    trace.push_back("got " + std::to_string(value));
}

TEST_F(Fixture, TasksCompleteFromSourcesAndResumeAwaiters) {
    base::TaskSource<int> source;
    auto task = Answer(source);
    host.Start(AwaitsTask(task, trace));
    EXPECT_FALSE(task.IsCompleted());
    // Completion travels at once through Answer to the waiting routine: 21 becomes 42 and the
    // trace is filled without a tick.
    source.TrySetResult(21);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Get(), 42);
    EXPECT_EQ(trace, (std::vector<std::string>{"got 42"}));
    // A source takes one result; later attempts return false.
    EXPECT_FALSE(source.TrySetResult(1));
}

// The exception leaves the body during a tick, is kept in the task and is thrown again by Get.
base::Task<> Throws() {
    co_await base::NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(Fixture, TaskFailureReachesTheAwaiter) {
    auto task = Throws();
    Step();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Get(), std::runtime_error);
}

TEST_F(Fixture, DelayTaskFinishesAfterGameTime) {
    auto task = base::Delay(1.0);
    // No scheduler is passed to Delay, yet ticks of the fixture's scheduler advance it. Nine steps
    // make 0.9 seconds, and the tenth must suffice although 0.1 added ten times in double falls
    // just short of 1.
    for (int i = 0; i < 9; ++i) {
        Step(0.1);
    }
    EXPECT_FALSE(task.IsCompleted());
    Step(0.1);
    EXPECT_TRUE(task.IsCompleted());
}

TEST(Scheduler, PostedActionsRunAtTheNextTickInOrder) {
    Scheduler scheduler;
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            // The index is captured by value, as the loop variable is gone when the action runs.
            scheduler.Post([&order, i] { order.push_back(i); });
        }
    });
    // Joining first makes sure that the actions are queued before the tick; the empty list then
    // shows that Post itself runs nothing.
    worker.join();
    EXPECT_TRUE(order.empty());
    scheduler.Tick(0.016, 0.016);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

// Has no wait, so awaiting it finishes on the spot and the caller goes on in the same tick.
Routine Quick(std::vector<std::string>& trace, std::string name) {
    trace.push_back(std::move(name));
    co_return;
}

// A chain of nested routines, tasks and predicate waits in one routine, the way the online flows
// wait for their replies one after another.
Routine Chain(std::vector<std::string>& trace, const bool& gate, base::Task<int> task) {
    Guard guard{&trace};
    co_await Child(trace);
    co_await base::WaitUntil{[&gate] { return gate; }};
    trace.push_back("gate");
    co_await Quick(trace, "quick");
    co_await Child(trace);
    const int value = co_await task;
    trace.push_back("task " + std::to_string(value));
    co_await base::WaitUntil{[&gate] { return gate; }};
    co_await Child(trace);
    co_await base::WaitUntil{[] { return true; }};
    trace.push_back("chain end");
}

TEST_F(Fixture, NestedRoutinesTasksAndPredicatesInARowResumeInOrder) {
    bool gate = false;
    base::TaskSource<int> source;
    const auto id = host.Start(Chain(trace, gate, source.GetTask()));
    // The first tick ends the child; the rest find the gate closed and add nothing.
    for (int i = 0; i < 4; ++i) {
        Step();
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"child start", "child end"}));
    gate = true;
    Step();
    Step();
    // The routine has passed the gate and another child and now waits for the task, which ticks
    // alone cannot complete.
    EXPECT_EQ(trace.back(), "child end");
    // The gate is still open, so the second wait on it holds nothing up for long.
    source.TrySetResult(7);
    for (int i = 0; i < 4; ++i) {
        Step();
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"child start", "child end", "gate", "quick",
                                               "child start", "child end", "task 7", "child start",
                                               "child end", "chain end", "cleaned"}));
    EXPECT_FALSE(host.IsRunning(id));
}

// Each of the three rounds needs one tick for its child, so the gate is reached in the third tick
// after the start.
Routine Awaits(std::vector<std::string>& trace, const bool& gate) {
    Guard guard{&trace};
    for (int i = 0; i < 3; ++i) {
        co_await Quick(trace, "quick");
        co_await Child(trace);
    }
    co_await base::WaitUntil{[&gate] { return gate; }};
    trace.push_back("never");
}

TEST_F(Fixture, StoppingOrDestroyingTheOwnerMidWaitCleansUpOnce) {
    bool gate = false;
    const auto id = host.Start(Awaits(trace, gate));
    Step();
    host.Stop(id);  // while a nested routine is awaited
    EXPECT_EQ(trace.back(), "cleaned");
    // Outer and nested frames are torn down together, and the outer Guard must not run twice.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "cleaned"), 1);
    Step();
    EXPECT_EQ(trace.back(), "cleaned");

    trace.clear();
    auto local = std::make_unique<RoutineHost>(scheduler);
    local->Start(Awaits(trace, gate));
    // Three ticks finish the children and the fourth finds the gate closed.
    for (int i = 0; i < 4; ++i) {
        Step();
    }
    EXPECT_EQ(trace.back(), "child end");
    local.reset();  // while a predicate is awaited
    EXPECT_EQ(trace.back(), "cleaned");
    // A predicate still registered would now be true and write "never".
    gate = true;
    Step();
    EXPECT_EQ(trace.back(), "cleaned");
}

// A reply the way a request fills it in later: shared between the sender and the waiting routine.
using Reply = std::shared_ptr<std::optional<int>>;

// Waits only if the reply is still missing. The pointer is held by value in the frame and the
// predicate, so the reply lives as long as either needs it. An empty callback is allowed.
Routine Receive(Reply reply, std::function<void(int)> callback) {
    if (!reply->has_value()) {
        base::WaitUntil arrived{[reply] { return reply->has_value(); }};
        co_await arrived;
    }
    if (callback) {
        callback(**reply);
    }
}

Routine Exchange(std::vector<Reply>& replies, std::vector<std::string>& trace) {
    for (auto& reply : replies) {
        std::optional<int> got;
        // The callback may refer to a local because this frame stays suspended, and so alive,
        // until Receive ends. A value of -1 in the trace would mean that the callback never ran.
        co_await Receive(reply, [&got](int value) { got = value; });
        trace.push_back("got " + std::to_string(got.value_or(-1)));
    }
}

TEST_F(Fixture, RoutineAwaitsSeveralRepliesInTurn) {
    std::vector<Reply> replies(4);
    for (Reply& reply : replies) {
        reply = std::make_shared<std::optional<int>>();
    }
    *replies[1] = 1;  // already there when asked for
    host.Start(Exchange(replies, trace));
    Step();
    *replies[0] = 0;
    // "got 0" and "got 1" follow here, since the second reply is already there; then the routine
    // waits for the third.
    Step();
    Step();
    *replies[2] = 2;
    *replies[3] = 3;
    for (int i = 0; i < 4; ++i) {
        Step();
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"got 0", "got 1", "got 2", "got 3"}));
    EXPECT_EQ(host.RunningCount(), 0u);
}

}  // namespace
