/*
 * Keeps an ordered listener list per key and hands a payload to the list of the raised key. Adding
 * and removing share one helper that drops an equal listener, and delivery walks a copy, so a
 * handler may change the lists while it runs.
 */
#pragma once
// Template definitions of EventDispatcher; included by event_manager.h only.

#include <algorithm>
#include <string>

#include "base/enum_names.h"
#include "base/log.h"

namespace Tolvo {

namespace detail {
template <class T>
std::string KeyName(T key) {
    // The described case is tested first, because such a type would pass the plain enum test too
    // and print as a number.
    if constexpr (std::is_enum_v<T> && boost::describe::has_describe_enumerators<T>::value) {
        return std::string(base::EnumName(key));
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(key));
    } else {
        return fmt::format("{}", key);
    }
}

template <class L>
void RemoveLast(std::vector<L>& list, const L& listener) {
    const auto it = std::find(list.rbegin(), list.rend(), listener);
    if (it != list.rend()) {
        // The base of a reverse iterator lies one past its element. With the match at index 2 of
        // three, base() is end(), and one step further gives index 2.
        list.erase(std::next(it).base());
    }
}
}  // namespace detail

template <class T>
void EventDispatcher<T>::AddListener(T key, const EventHandler& handler) {
    if (!handler) {
        return;
    }
    auto& list = events[key];
    detail::RemoveLast(list, handler);
    list.push_back(handler);
}

template <class T>
void EventDispatcher<T>::RemoveListener(T key, const EventHandler& handler) {
    if (!handler) {
        return;
    }
    const auto it = events.find(key);
    if (it == events.end()) {
        return;
    }
    detail::RemoveLast(it->second, handler);
}

template <class T>
void EventDispatcher<T>::Dispatch(T key, EventPayload* payload) {
    const auto it = events.find(key);
    if (it == events.end()) {
        base::LogWarning("EventDispatcher: {} has not register handlers", detail::KeyName(key));
        return;
    }
    const auto snapshot = it->second;
    for (const auto& handler : snapshot) {
        handler(key, payload);
    }
}

}  // namespace Tolvo
