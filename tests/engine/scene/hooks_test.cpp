/*
 * Pins down when a scene calls its components' hooks, and what ends with a component: its routines
 * and its signal listeners. Most tests build nodes through a Driver, step frames by hand and
 * compare a trace of strings with the exact order expected. Activation changes act at once, while
 * destruction takes effect at the end of a frame, so tests step once after Destroy before they
 * look for its results. Time scale, sibling order and coordinates are checked directly on the
 * scene and its nodes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace {

using engine::Component;
using engine::testing::Driver;

// Where Probe writes. It is set only between SetUp and TearDown of HookOrder, so a Probe hook that
// runs outside that span would write through null.
std::vector<std::string>* gTrace = nullptr;

struct Probe : Component {
    explicit Probe(std::string tag) : tag(std::move(tag)) {}
    std::string tag;
    void Log(const char* hook) { gTrace->push_back(tag + "." + hook); }
    void OnCreate() override { Log("create"); }
    void OnEnable() override { Log("enable"); }
    void OnStart() override { Log("start"); }
    void OnFrame(double) override { Log("frame"); }
    void OnLateFrame(double) override { Log("late"); }
    void OnDisable() override { Log("disable"); }
    void OnDestroy() override { Log("destroy"); }
};

// The trace is declared before the driver, so it is destroyed after it.
struct HookOrder : testing::Test {
    std::vector<std::string> trace;
    Driver driver;
    void SetUp() override { gTrace = &trace; }
    void TearDown() override { gTrace = nullptr; }
};

// Create and enable run inside AddComponent, while start waits for the first step. The node is
// destroyed after two steps, yet the third still gives it a frame and a late frame before disable
// and destroy.
TEST_F(HookOrder, LifeOfAComponentOnAnActiveNode) {
    auto& node = driver.GetScene().CreateNode("a");
    node.AddComponent<Probe>("a");
    EXPECT_EQ(trace, (std::vector<std::string>{"a.create", "a.enable"}));
    driver.Step();
    driver.Step();
    node.Destroy();
    EXPECT_EQ(trace.back(), "a.late");  // destruction waits for the end of the frame
    driver.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a.create", "a.enable", "a.start", "a.frame",
                                               "a.late", "a.frame", "a.late", "a.frame", "a.late",
                                               "a.disable", "a.destroy"}));
}

// A component added under an inactive parent gets no hook at all, not even create, until the whole
// chain above it is active. The child's own flag stays on meanwhile. No step runs while it is
// active, so start never appears, and since it is already disabled when destroyed, only destroy is
// left to call.
TEST_F(HookOrder, InactiveNodeDefersCreationAndParentsGateChildren) {
    auto& parent = driver.GetScene().CreateNode("parent");
    auto& child = driver.GetScene().CreateNode("child", &parent);
    parent.SetActive(false);
    child.AddComponent<Probe>("c");
    driver.Step();
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"c.create", "c.enable"}));
    parent.SetActive(false);
    EXPECT_EQ(trace.back(), "c.disable");
    trace.clear();
    parent.Destroy();
    driver.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"c.destroy"}));
}

// Destroy is paired with create: a component that never had the one does not get the other.
TEST_F(HookOrder, NeverActivatedComponentGetsNoDestroyHook) {
    auto& node = driver.GetScene().CreateNode("n");
    node.SetActive(false);
    node.AddComponent<Probe>("n");
    node.Destroy();
    driver.Step();
    EXPECT_TRUE(trace.empty());
}

// A view that hides itself when it is made waits, switched off, for its screen to show it.
struct SelfHiding : Probe {
    SelfHiding() : Probe("h") {}
    // The base hook logs first, so the trace shows that create ran even though the node is
    // switched off inside it.
    void OnCreate() override {
        Probe::OnCreate();
        GetNode().SetActive(false);
    }
};

// Switching off during create suppresses enable, and no disable is sent either, since nothing was
// enabled. Activating the node later goes on from enable without a second create.
TEST_F(HookOrder, AComponentThatSwitchesItsNodeOffWhenCreatedIsNotEnabled) {
    auto& node = driver.GetScene().CreateNode("h");
    node.AddComponent<SelfHiding>();
    driver.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"h.create"}));
    node.SetActive(true);
    driver.Step();
    EXPECT_EQ(trace,
              (std::vector<std::string>{"h.create", "h.enable", "h.start", "h.frame", "h.late"}));
    // The node goes while gTrace is still set, so its last hooks have somewhere to write.
    node.Destroy();
    driver.Step();
}

struct Blinker : Component {
    int ticks = 0;
    base::RoutineId id;
    void OnEnable() override { id = StartRoutine(Run()); }
    base::Routine Run() {
        for (;;) {
            // Counting comes before the wait, so a routine ticks once as soon as it is started.
            ++ticks;
            co_await base::WaitSeconds{0.1};
        }
    }
};

TEST(Routines, StopWhenTheirComponentIsDisabledOrDestroyed) {
    Driver driver;
    auto& node = driver.GetScene().CreateNode("blink");
    auto& blinker = node.AddComponent<Blinker>();
    driver.Run(0.5, 0.1);
    const int ticks = blinker.ticks;
    // Five steps of 0.1 s after the tick at enable allow for six; asking for five leaves room for
    // one wait that rounding pushes into the next step.
    EXPECT_GE(ticks, 5);
    node.SetActive(false);
    driver.Run(0.5, 0.1);
    EXPECT_EQ(blinker.ticks, ticks);
    node.SetActive(true);  // enable starts a fresh routine
    // No step has run since SetActive, so this tick comes from StartRoutine itself running up to
    // the first wait.
    EXPECT_EQ(blinker.ticks, ticks + 1);
    // Taken while the component lives: after the step below, the reference may no longer be used,
    // and only the weak pointer can tell that it is gone.
    auto weak = blinker.WeakAs<Blinker>();
    node.Destroy();
    driver.Step(0.1);
    EXPECT_TRUE(weak.expired());
    driver.Run(1.0, 0.1);  // nothing left to resume
}

TEST(Scene, TimeScaleSlowsGameTimeButNotRealTime) {
    Driver driver;
    auto& scene = driver.GetScene();
    scene.SetTimeScale(0.5);
    driver.Run(1.0, 0.1);
    EXPECT_NEAR(scene.Time(), 0.5, 1e-9);
    EXPECT_NEAR(scene.RealTime(), 1.0, 1e-9);
    // A negative scale is held at 0, so game time can stop but not run backwards.
    scene.SetTimeScale(-2);
    EXPECT_EQ(scene.TimeScale(), 0);
}

TEST(Scene, SiblingOrderAndPaths) {
    Driver driver;
    auto& scene = driver.GetScene();
    auto& parent = scene.CreateNode("p");
    auto& a = scene.CreateNode("a", &parent);
    auto& b = scene.CreateNode("b", &parent);
    scene.CreateNode("deep", &b);
    // The order becomes b, a.
    a.SetAsLastSibling();
    EXPECT_EQ(parent.Child(0), &b);
    EXPECT_EQ(a.SiblingIndex(), 1);
    EXPECT_EQ(parent.Find("b/deep")->Name(), "deep");
    EXPECT_EQ(parent.FindRecursive("deep"), parent.Find("b/deep"));
    b.SetParent(a);
    EXPECT_EQ(parent.ChildCount(), 1u);
    // IsChildOf looks further than the direct parent: b now sits under a, which sits under parent.
    EXPECT_TRUE(b.IsChildOf(parent));
}

TEST(Scene, CoordinatesPointUpAndTurnCounterClockwise) {
    Driver driver;
    auto& scene = driver.GetScene();
    auto& node = scene.CreateNode("n");
    node.SetSize({100, 100});
    const base::Vec2 base = node.WorldPosition();
    node.SetLocalPosition({0, 50});
    EXPECT_NEAR(node.WorldPosition().y - base.y, 50, 1e-3);
    node.SetLocalRotation(90);
    // The local variable named base does not get in the way here, because a name before :: is
    // looked up only among namespaces and types.
    const base::Vec2 up = node.Up();
    EXPECT_NEAR(up.x, -1, 1e-5);  // up turned a quarter counter-clockwise points left
    EXPECT_NEAR(up.y, 0, 1e-5);
    // The node is still turned by 90 degrees, which must not affect the world position read back.
    node.SetWorldPosition({350, 750});
    EXPECT_NEAR(node.WorldPosition().x, 350, 1e-3);
    EXPECT_NEAR(node.WorldPosition().y, 750, 1e-3);
}

}  // namespace

namespace {

struct Listener : engine::Component {
    std::vector<std::string>* trace = nullptr;
    void OnAppPause(bool paused) override { trace->push_back(paused ? "pause" : "resume"); }
    void OnAppFocus(bool focused) override { trace->push_back(focused ? "focus" : "blur"); }
    void OnAppQuit() override { trace->push_back("quit"); }
};

// Both listeners write to one trace, so a notice that reached the inactive one would show up as a
// doubled entry.
TEST(Notices, ReachActiveComponentsAndQuitOnlyOnce) {
    engine::testing::Driver driver;
    std::vector<std::string> trace;
    auto& awake = driver.GetScene().CreateNode("awake");
    awake.AddComponent<Listener>().trace = &trace;
    auto& asleep = driver.GetScene().CreateNode("asleep");
    asleep.AddComponent<Listener>().trace = &trace;
    asleep.SetActive(false);
    auto& scene = driver.GetScene();
    scene.NotifyFocus(false);
    scene.NotifyPause(true);
    scene.NotifyPause(false);
    scene.NotifyFocus(true);
    scene.NotifyQuit();
    scene.NotifyQuit();
    EXPECT_TRUE(scene.QuitRequested());
    EXPECT_EQ(trace, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
}

}  // namespace

namespace {

struct Subscriber : engine::Component {
    int heard = 0;
    void Hear(int value) { heard += value; }
};

// Listen ties a connection to the component's life, for methods and lambdas alike. The checks
// after Destroy use the lambda's counter, which lives in the test and stays readable once the
// component is freed.
TEST(Listeners, StopHearingOnceTheirComponentIsDestroyed) {
    engine::testing::Driver driver;
    base::Signal<int> announce;
    auto& node = driver.GetScene().CreateNode("listener");
    auto& subscriber = node.AddComponent<Subscriber>();
    subscriber.Listen(announce, &Subscriber::Hear);
    int lambdaHeard = 0;
    subscriber.Listen(announce, [&](int v) { lambdaHeard += v; });
    announce.Emit(2);
    EXPECT_EQ(subscriber.heard, 2);
    auto weak = subscriber.WeakAs<Subscriber>();
    node.Destroy();
    announce.Emit(3);  // destroyed but not yet gone: already deaf
    EXPECT_EQ(lambdaHeard, 2);
    driver.Step();
    EXPECT_TRUE(weak.expired());
    announce.Emit(4);
    EXPECT_EQ(lambdaHeard, 2);
    // The connections are removed from the signal, not merely silenced.
    EXPECT_TRUE(announce.Empty());
}

}  // namespace

namespace {

struct SelfStopper : engine::Component {
    std::vector<std::string> trace;
    void OnEnable() override { StartRoutine(Run()); }
    base::Routine Run() {
        trace.push_back("begin");
        co_await base::NextFrame{};
        // The routine asking for the stop is itself running, so its frame has to survive until it
        // next suspends; that is why "after stop" is still recorded.
        StopAllRoutines();  // from inside: ends at the next wait
        trace.push_back("after stop");
        co_await base::NextFrame{};
        trace.push_back("never");
    }
};

TEST(Routines, AComponentStoppingAllItsRoutinesFromInsideOne) {
    engine::testing::Driver driver;
    auto& stopper = driver.GetScene().CreateNode("stopper").AddComponent<SelfStopper>();
    // About six frames, enough for "never" to appear if the routine were resumed after its second
    // wait.
    driver.Run(0.1, 1.0 / 60);
    EXPECT_EQ(stopper.trace, (std::vector<std::string>{"begin", "after stop"}));
}

}  // namespace
