/*
 * Runs the bus over one map from event to listener list, which the static methods share.
 * Subscribing replaces an equal listener, unsubscribing also drops a list left empty, and raising
 * calls the listeners in order of subscription.
 */
#include "game/core/event_manager.h"

namespace Tolvo {

std::map<GameEvent, std::vector<EventListener>>& EventManager::Events() {
    // Built on first use, so a subscriber that runs during static initialisation still finds a
    // constructed map.
    static std::map<GameEvent, std::vector<EventListener>> events;
    return events;
}

void EventManager::StartListening(GameEvent eventName, const EventListener& listener) {
    auto& events = Events();
    auto it = events.find(eventName);
    if (it == events.end()) {
        events.emplace(eventName, std::vector<EventListener>{listener});
        return;
    }
    auto& list = it->second;
    // Subscribers gone without unsubscribing can never be called again; let them go.
    std::erase_if(list, [](const EventListener& held) { return !held.Alive(); });
    detail::RemoveLast(list, listener);
    // A listener added again moves to the end: with A, B held, adding A gives B, A.
    list.push_back(listener);
}

void EventManager::StopListening(GameEvent eventName, const EventListener& listener) {
    auto& events = Events();
    const auto it = events.find(eventName);
    if (it == events.end()) {
        return;
    }
    detail::RemoveLast(it->second, listener);
    if (it->second.empty()) {
        events.erase(it);
    }
}

void EventManager::TriggerEvent(GameEvent eventName, EventArg eventParam) {
    auto& events = Events();
    const auto it = events.find(eventName);
    if (it == events.end() || it->second.empty()) {
        return;
    }
    // The list as it stands now: changes made during delivery apply to the next raising.
    const auto snapshot = it->second;
    for (const auto& listener : snapshot) {
        // A listener removed during this delivery is still called, unless its component is gone.
        listener(eventParam);
    }
}

std::size_t EventManager::ListenerCount(GameEvent eventName) {
    const auto& events = Events();
    const auto it = events.find(eventName);
    return it == events.end() ? 0 : it->second.size();
}

}  // namespace Tolvo
