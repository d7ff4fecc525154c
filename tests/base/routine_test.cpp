#include "base/routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/task.h"

namespace {

using base::Routine;
using base::RoutineHost;
using base::Scheduler;

struct Fixture : testing::Test {
    Scheduler scheduler;
    RoutineHost host{scheduler};
    std::vector<std::string> trace;

    void Step(double dt = 0.1, double real = -1) { scheduler.Tick(dt, real < 0 ? dt : real); }
};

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
    for (int i = 0; i < 10; ++i) {
        Step(0.0, 0.1);  // paused game time
    }
    EXPECT_TRUE(trace.empty());
    for (int i = 0; i < 5; ++i) {
        Step(0.1);
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"scaled"}));
    for (int i = 0; i < 5; ++i) {
        Step(0.0, 0.1);
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"scaled", "real"}));
}

struct Guard {
    std::vector<std::string>* trace;
    ~Guard() { trace->push_back("cleaned"); }
};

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
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"child start", "child end", "parent resumed",
                                               "child start"}));
    host.StopAll();
    EXPECT_EQ(trace.back(), "cleaned");
    Step();
    EXPECT_EQ(trace.back(), "cleaned");
}

TEST_F(Fixture, HostDestroyedWhileRoutinesWaitNeverResumesThem) {
    auto local = std::make_unique<RoutineHost>(scheduler);
    local->Start(Counter(trace, 5));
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
    source.TrySetResult(21);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Get(), 42);
    EXPECT_EQ(trace, (std::vector<std::string>{"got 42"}));
    EXPECT_FALSE(source.TrySetResult(1));
}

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
            scheduler.Post([&order, i] { order.push_back(i); });
        }
    });
    worker.join();
    EXPECT_TRUE(order.empty());
    scheduler.Tick(0.016, 0.016);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

}  // namespace
