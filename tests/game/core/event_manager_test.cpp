/*
 * Checks in what order the event bus calls its listeners, what happens when they change or fail
 * during a delivery, and how the keyed dispatcher treats repeated and unknown keys. The bus tests
 * share one event and note who heard it in a trace or in the listener's own fields. The bus is
 * reached through static calls and outlives a test, so listeners living on the stack must leave it
 * before they go. A destroyed component is the exception: the bus lets it go by itself.
 */
#include "game/core/event_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/driver.h"
#include "support/event_bus_probe.h"
#include "support/log_capture.h"

namespace {

using Tolvo::EventArg;
using Tolvo::EventManager;
using Tolvo::GameEvent;

// Writes its name into the fixture's trace, which it only borrows. Other adds "!", so a call to
// the second method can be told from one to the first.
struct Recorder {
    std::vector<std::string>* trace;
    std::string name;
    void Hear(EventArg) { trace->push_back(name); }
    void Other(EventArg) { trace->push_back(name + "!"); }
};

constexpr GameEvent kEvent = GameEvent::OnLevelChange;

struct Bus : testing::Test {
    std::vector<std::string> trace;
    Recorder a{&trace, "A"}, b{&trace, "B"}, c{&trace, "C"};
    // Takes out both methods of all three recorders, whether registered or not, since stopping an
    // unknown listener does nothing. Tests need not clean up after them.
    void TearDown() override {
        for (auto* r : {&a, &b, &c}) {
            EventManager::StopListening(kEvent, r, &Recorder::Hear);
            EventManager::StopListening(kEvent, r, &Recorder::Other);
        }
    }
};

TEST_F(Bus, SubscribingAgainMovesTheListenerToTheEndAndNeverTwice) {
    EventManager::StartListening(kEvent, &a, &Recorder::Hear);
    EventManager::StartListening(kEvent, &b, &Recorder::Hear);
    EventManager::StartListening(kEvent, &c, &Recorder::Hear);
    EventManager::StartListening(kEvent, &a, &Recorder::Hear);
    EventManager::TriggerEvent(kEvent);
    // The second subscription of A takes it from the front to the end: B, C, A, with A heard once.
    EXPECT_EQ(trace, (std::vector<std::string>{"B", "C", "A"}));
    // Another method of the same object is another listener.
    EventManager::StartListening(kEvent, &a, &Recorder::Other);
    // Four: the Hear of A, B and C, and the Other of A.
    EXPECT_EQ(Tolvo::EventBusProbe::ListenerCount(kEvent), 4u);
}

TEST_F(Bus, LastListenerLeavingRemovesTheEntry) {
    EventManager::StartListening(kEvent, &a, &Recorder::Hear);
    EventManager::StopListening(kEvent, &b, &Recorder::Hear);  // never registered: no-op
    EventManager::StopListening(kEvent, &a, &Recorder::Hear);
    EXPECT_EQ(Tolvo::EventBusProbe::ListenerCount(kEvent), 0u);
    EventManager::TriggerEvent(kEvent);
    EXPECT_TRUE(trace.empty());
}

// Removes the victim and then itself in the middle of a delivery, which changes the list the bus
// is working through.
struct Unsubscriber {
    std::vector<std::string>* trace;
    Recorder* victim;
    void Hear(EventArg) {
        trace->push_back("U");
        EventManager::StopListening(kEvent, victim, &Recorder::Hear);
        EventManager::StopListening(kEvent, this, &Unsubscriber::Hear);
    }
};

TEST_F(Bus, ChangesDuringDeliveryApplyToTheNextRaising) {
    Unsubscriber u{&trace, &b};
    EventManager::StartListening(kEvent, &u, &Unsubscriber::Hear);
    EventManager::StartListening(kEvent, &b, &Recorder::Hear);
    EventManager::TriggerEvent(kEvent);
    // B was already removed when its turn came and still hears this raising. Only the second one
    // finds both gone.
    EXPECT_EQ(trace, (std::vector<std::string>{"U", "B"}));
    trace.clear();
    EventManager::TriggerEvent(kEvent);
    EXPECT_TRUE(trace.empty());
}

struct Thrower {
    void Hear(EventArg) { throw std::runtime_error("listener failed"); }
};

TEST_F(Bus, AThrowingListenerStopsTheDeliveryAndReachesTheRaiser) {
    Thrower t;
    EventManager::StartListening(kEvent, &t, &Thrower::Hear);
    EventManager::StartListening(kEvent, &a, &Recorder::Hear);
    EXPECT_THROW(EventManager::TriggerEvent(kEvent), std::runtime_error);
    // The thrower subscribed first, so the exception leaves TriggerEvent before A is reached.
    EXPECT_TRUE(trace.empty());
    EventManager::StopListening(kEvent, &t, &Thrower::Hear);
    EventManager::TriggerEvent(kEvent);
    EXPECT_EQ(trace, (std::vector<std::string>{"A"}));
}

struct Payload {
    int value = 0;
};

struct Reader {
    const Payload* seen = nullptr;
    std::optional<int> boxed;
    bool null = false;
    void Hear(EventArg arg) {
        // As gives null when the payload is of another type, so a listener can test what it was
        // sent.
        seen = arg.As<Payload>();
        boxed = arg.AsInt();
        null = arg.IsNull();
    }
};

TEST_F(Bus, PayloadsAreTypeTestedAndTheSameObjectReachesEveryListener) {
    Reader reader;
    EventManager::StartListening(kEvent, &reader, &Reader::Hear);
    Payload payload{7};
    EventManager::TriggerEvent(kEvent, &payload);
    EXPECT_EQ(reader.seen, &payload);
    // A pointer to an int is not a Payload, so the reader must see null instead of a wrongly typed
    // address.
    int other = 3;
    EventManager::TriggerEvent(kEvent, &other);
    EXPECT_EQ(reader.seen, nullptr);
    EventManager::TriggerEvent(kEvent, EventArg::Int(5));
    EXPECT_EQ(reader.boxed, 5);
    EventManager::TriggerEvent(kEvent);
    EXPECT_TRUE(reader.null);
    EventManager::StopListening(kEvent, &reader, &Reader::Hear);
}

struct ComponentListener : engine::Component {
    int heard = 0;
    void Hear(EventArg) { ++heard; }
};

TEST_F(Bus, ADestroyedComponentThatNeverUnsubscribedIsNotCalled) {
    engine::testing::Driver driver;
    auto& node = driver.GetScene().CreateNode("listener");
    auto& listener = node.AddComponent<ComponentListener>();
    EventManager::StartListening(kEvent, &listener, &ComponentListener::Hear);
    EventManager::TriggerEvent(kEvent);
    EXPECT_EQ(listener.heard, 1);
    node.Destroy();
    // The frame lets the destruction finish before the event is raised again.
    driver.Step();
    EventManager::TriggerEvent(kEvent);  // would reach freed memory if called
    EventManager::StartListening(kEvent, &a, &Recorder::Hear);
    EXPECT_EQ(Tolvo::EventBusProbe::ListenerCount(kEvent), 1u);  // the dead one was let go
}

enum class Key { Alpha, Beta };

struct KeyedPayload : Tolvo::EventPayload {
    int value = 4;
};

struct KeyedListener {
    int sum = 0;
    // The cast is unchecked, so this listener may only be given a KeyedPayload.
    void Handle(Key, Tolvo::EventPayload* payload) {
        sum += static_cast<KeyedPayload*>(payload)->value;
    }
};

TEST(Dispatcher, DeliversByKeyAndWarnsOnAKeyNeverRegistered) {
    testsupport::LogCapture log;
    Tolvo::EventDispatcher<Key> dispatcher;
    KeyedListener listener;
    using Handler = Tolvo::EventDispatcher<Key>::EventHandler;
    dispatcher.AddListener(Key::Alpha, Handler::Of(&listener, &KeyedListener::Handle));
    // The same handler again: it must be called once, giving a sum of 4 and not 8.
    dispatcher.AddListener(Key::Alpha, Handler::Of(&listener, &KeyedListener::Handle));
    KeyedPayload payload;
    dispatcher.Dispatch(Key::Alpha, &payload);
    EXPECT_EQ(listener.sum, 4);
    dispatcher.RemoveListener(Key::Alpha, Handler::Of(&listener, &KeyedListener::Handle));
    dispatcher.Dispatch(Key::Alpha, &payload);  // key kept, no handler, no warning
    EXPECT_FALSE(log.Contains("has not register handlers"));
    dispatcher.Dispatch(Key::Beta, &payload);
    // The key is logged as its number, and Beta, second in the enum, is 1.
    EXPECT_TRUE(
        log.Contains(base::LogLevel::Warning, "EventDispatcher: 1 has not register handlers"));
}

}  // namespace
