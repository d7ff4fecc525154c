/*
 * Holds one process-wide listener and passes it the manager calls reported here; with none set, a
 * report does nothing.
 */
#include "game/core/manager_hooks.h"

namespace Tolvo {

namespace {

std::function<void(const ManagerCall&)>& Listener() {
    static std::function<void(const ManagerCall&)> listener;
    return listener;
}

}  // namespace

void SetManagerHookListener(std::function<void(const ManagerCall&)> listener) {
    Listener() = std::move(listener);
}

void ReportManagerHook(const ManagerCall& call) {
    if (const auto& listener = Listener()) {
        listener(call);
    }
}

}  // namespace Tolvo
