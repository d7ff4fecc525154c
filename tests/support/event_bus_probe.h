#pragma once
// Reads how many listeners an event of the game's bus holds, so a test can tell that a module
// let go of its listeners.

#include <cstddef>

#include "game/core/event_manager.h"

namespace Tolvo {

struct EventBusProbe {
    static std::size_t ListenerCount(GameEvent eventName) {
        return EventManager::ListenerCount(eventName);
    }
};

}  // namespace Tolvo
