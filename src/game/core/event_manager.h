#pragma once
// The one synchronous event bus of the game. Each event keeps an ordered listener list; adding a
// listener first removes an equal one, so none is registered twice. Raising calls the list as it
// stood when raised, on the caller's thread; the bus catches nothing. Main thread only.

#include <map>
#include <vector>

#include "game/core/event_listener.h"
#include "game/core/game_event.h"

namespace Tolvo {

class EventManager {
public:
    static void StartListening(GameEvent eventName, const EventListener& listener);
    static void StopListening(GameEvent eventName, const EventListener& listener);
    static void TriggerEvent(GameEvent eventName, EventArg eventParam = {});

    template <class C>
    static void StartListening(GameEvent eventName, C* object, void (C::*method)(EventArg)) {
        StartListening(eventName, EventListener::Of(object, method));
    }
    template <class C>
    static void StopListening(GameEvent eventName, C* object, void (C::*method)(EventArg)) {
        StopListening(eventName, EventListener::Of(object, method));
    }

private:
    static std::map<GameEvent, std::vector<EventListener>>& Events();
    // How many listeners an event has; a leak check reads it through its probe.
    friend struct EventBusProbe;
    static std::size_t ListenerCount(GameEvent eventName);
};

// The empty base of payloads passed to an EventDispatcher.
class EventPayload {
public:
    virtual ~EventPayload() = default;
};

// A keyed dispatcher of its own, for modules that want one apart from the bus.
template <class T>
class EventDispatcher {
public:
    using EventHandler = Listener<T, EventPayload*>;

    void AddListener(T key, const EventHandler& handler);
    void RemoveListener(T key, const EventHandler& handler);
    void Dispatch(T key, EventPayload* payload);

private:
    std::map<T, std::vector<EventHandler>> events;
};

}  // namespace Tolvo

#include "game/core/event_dispatcher_impl.h"
