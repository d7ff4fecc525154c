#pragma once
// The hooks Game calls on the managers at start-up, every frame and at the end, each told to a
// listener when one is set: the order of these calls is what a later manager relies on, and
// tests read it from here. Main thread only.

#include <functional>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace Tolvo {

enum class ManagerHook { Init, PostInit, Update, UnInit };

struct ManagerCall {
    std::type_index manager;
    ManagerHook hook;
    bool operator==(const ManagerCall&) const = default;
};

// Replaces the listener; an empty one stops listening.
void SetManagerHookListener(std::function<void(const ManagerCall&)> listener);
void ReportManagerHook(const ManagerCall& call);

// Calls the hook on the manager's instance when there is one, and reports the call first.
template <class Manager, class Hook, class... Args>
void CallManagerHook(ManagerHook hook, Hook call, Args&&... args) {
    if (auto* manager = Manager::Instance()) {
        ReportManagerHook({typeid(Manager), hook});
        std::invoke(call, *manager, std::forward<Args>(args)...);
    }
}

}  // namespace Tolvo
