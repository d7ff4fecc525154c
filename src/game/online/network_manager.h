#pragma once
// The client of the game's back end. The game clock lives here: the local date and time as ticks
// of 100 ns since 0001-01-01, plus the offset learned from the login reply's server time once
// connected. Main thread only.

#include <cstdint>

#include "base/clock.h"
#include "game/core/scene_singleton.h"

namespace Tolvo {

class NetworkManager : public SceneSingleton<NetworkManager> {
public:
    // The game clock: the scene clock's local time, plus the server offset while connected; 0
    // without a scene. Recomputed at each read, so it follows changes of the device clock and
    // of the time zone.
    static base::Ticks ServerTime();
    // The scene clock's local time alone: the game clock before the back end is known.
    static base::Ticks LocalTime();

    // Calendar days of the game clock. A time of 0 or below has no day and is never today.
    static std::int64_t DayNumber(base::Ticks time) { return time / base::kTicksPerDay; }
    static bool IsSameDay(base::Ticks a, base::Ticks b);
    static bool IsToday(base::Ticks time);

    // True from the first accepted login on, for the rest of the run; nothing sets it back.
    bool IsConnected() const { return mIsConnected; }
    void MarkConnected() { mIsConnected = true; }

    // Called by the login with the server's instant (UTC ticks): the offset becomes that instant
    // in local time minus the local clock now.
    void LearnServerTime(base::Ticks serverUtc);
    base::Ticks ServerTimeOffset() const { return mServerTimeOffset; }

private:
    bool mIsConnected = false;
    base::Ticks mServerTimeOffset = 0;
};

}  // namespace Tolvo
