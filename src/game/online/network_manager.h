#pragma once
// The client of the game's back end. The game clock lives here: the local clock plus the offset
// learned from the login reply, in 100-nanosecond ticks since 0001-01-01.

#include "base/clock.h"
#include "game/core/scene_singleton.h"

namespace Tolvo {

class NetworkManager : public SceneSingleton<NetworkManager> {
public:
    // The game clock; the local clock alone while not connected.
    static base::Ticks ServerTime();
};

}  // namespace Tolvo
