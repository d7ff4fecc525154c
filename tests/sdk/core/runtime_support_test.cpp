/*
 * Tests the parts of the SDK that live in the scene as components: the queue that moves work to
 * the main thread, the host that runs coroutines, and the base class for single instances. Tests
 * that need a scene build an SdkWorld, act, and then call Step or Run, because queued actions run
 * and routines resume as frames pass. Counters and vectors captured by reference show what ran and
 * when. CountNodes checks from the scene's side that no second helper object appears.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/clock.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "sdk/core/coroutine_runner.h"
#include "sdk/core/main_thread_queue.h"
#include "sdk/core/simple_singleton.h"
#include "sdk/support/sdk_world.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using Veltra::CoroutineRunner;
using Veltra::MainThreadQueue;

// Looks only at direct children of the root, and a destroyed node that is still listed does not
// count.
int CountNodes(engine::Scene& scene, const std::string& name) {
    int count = 0;
    for (const auto& child : scene.Root().Children()) {
        count += child->Name() == name && !child->IsDestroyed() ? 1 : 0;
    }
    return count;
}

TEST(MainThreadQueueTest, RunsWhatOtherThreadsQueuedInOrderOnceInTheNextFrame) {
    sdktest::SdkWorld world;
    MainThreadQueue::Initialize();
    std::vector<int> ran;
    std::thread worker([&ran] {
        for (int i = 1; i <= 3; ++i) {
            MainThreadQueue::QueueOnMainThread([&ran, i] { ran.push_back(i); });
        }
    });
    // Joining first means all three actions are queued before the frame, and `ran` is never
    // touched by two threads at once.
    worker.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs where it is queued";
    world.Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    world.Step();
    EXPECT_EQ(ran.size(), 3u) << "each action runs exactly once";
}

TEST(MainThreadQueueTest, AnActionQueuedByAnActionWaitsForTheNextFrameAndFailuresStopNothing) {
    sdktest::SdkWorld world;
    testsupport::LogCapture log;
    std::vector<std::string> ran;
    MainThreadQueue::QueueOnMainThread([] {});  // before the runner: dropped
    MainThreadQueue::Initialize();
    MainThreadQueue::QueueOnMainThread([&] {
        ran.push_back("first");
        MainThreadQueue::QueueOnMainThread([&] { ran.push_back("queued by first"); });
    });
    MainThreadQueue::QueueOnMainThread([] { throw std::runtime_error("boom"); });
    MainThreadQueue::QueueOnMainThread([&] { ran.push_back("after the failure"); });
    world.Step();
    // The nested action is missing here because the frame runs only what was queued before it
    // began; the throw in between costs only its own action.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "after the failure"}));
    world.Step();
    EXPECT_EQ(ran.back(), "queued by first");
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "boom"));
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "dropped"));
}

TEST(MainThreadQueueTest, OutsidePlayModeThereIsNoRunnerAndNoSceneObject) {
    testsupport::TempDir dir;
    auto prefs = engine::PreferenceStore::Open(dir.Path());
    base::ManualClock clock;
    Veltra::Environment env;
    env.prefs = prefs.store.get();
    env.clock = &clock;
    // The runtime is declared last and so is destroyed before the store and the clock that `env`
    // points to. No scene is set, so there is nothing for either runner to live in.
    Veltra::Runtime runtime(std::move(env));
    EXPECT_EQ(MainThreadQueue::Current(), nullptr);
    EXPECT_EQ(CoroutineRunner::Runner(), nullptr);
}

TEST(MainThreadQueueTest, ADisabledRunnerIsGoneForGoodAndQueueingFindsNone) {
    sdktest::SdkWorld world;
    MainThreadQueue* runner = MainThreadQueue::Current();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(CountNodes(world.Scene(), "MainThreadQueue"), 1);
    runner->SetEnabled(false);
    EXPECT_EQ(MainThreadQueue::Current(), nullptr);
    testsupport::LogCapture log;
    bool ran = false;
    MainThreadQueue::QueueOnMainThread([&] { ran = true; });
    world.Step();
    EXPECT_FALSE(ran);
    EXPECT_EQ(MainThreadQueue::Current(), nullptr);
    EXPECT_EQ(CountNodes(world.Scene(), "MainThreadQueue"), 1) << "no second runner is made";
}

// The loop never ends by itself, so the routine stops only through StopCoroutine or with its host.
// The counter is a reference and must outlive the routine's last resume.
base::Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await base::NextFrame{};
    }
}

TEST(CoroutineRunnerTest, OneHostIsMadeOnDemandAndItsRoutinesEndWithIt) {
    sdktest::SdkWorld world;
    int frames = 0;
    const auto first = CoroutineRunner::StartCoroutine(CountFrames(frames));
    int other = 0;
    CoroutineRunner::StartCoroutine(CountFrames(other));
    EXPECT_EQ(CountNodes(world.Scene(), "CoroutineRunner"), 1);
    world.Run(0.05);
    EXPECT_GT(frames, 1);

    CoroutineRunner::StopCoroutine(first);
    const int stoppedAt = frames;
    world.Step();
    EXPECT_EQ(frames, stoppedAt);

    CoroutineRunner::Runner()->GetNode().Destroy();
    // This frame lets the destruction take effect before the count is sampled, so the comparison
    // covers only the frame after it.
    world.Step();
    const int otherAt = other;
    world.Step();
    EXPECT_EQ(other, otherAt) << "the routine ended with its host";
    CoroutineRunner::StartCoroutine(CountFrames(frames));
    EXPECT_EQ(CountNodes(world.Scene(), "CoroutineRunner"), 1) << "a new host, one only";
}

class Solo final : public Veltra::SimpleSingletonMB<Solo> {
protected:
    // Runs only for the component that becomes the instance, so `created` tells the first from the
    // duplicate.
    void OnSingletonCreate() override { created = true; }

public:
    bool created = false;
};

TEST(SimpleSingletonTest, TheSecondToComeAliveRemovesItsWholeObject) {
    sdktest::SdkWorld world;
    auto& first = world.Scene().CreateNode("first").AddComponent<Solo>();
    engine::Node& secondNode = world.Scene().CreateNode("second");
    auto& second = secondNode.AddComponent<Solo>();
    EXPECT_TRUE(first.created);
    EXPECT_FALSE(second.created);
    // The duplicate destroys its node during AddComponent, so this holds without a step in
    // between.
    EXPECT_TRUE(secondNode.IsDestroyed());
    EXPECT_EQ(Solo::Instance(), &first);
    first.GetNode().Destroy();
    world.Step();
    EXPECT_EQ(Solo::Instance(), nullptr) << "a destroyed instance counts as none";
    auto& third = world.Scene().CreateNode("third").AddComponent<Solo>();
    EXPECT_EQ(Solo::Instance(), &third);
}

}  // namespace
