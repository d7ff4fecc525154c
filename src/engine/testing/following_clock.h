#pragma once
// A clock that shows what another clock shows, for a server that outlives the drivers it answers:
// each new driver is followed in turn, and between two of them the time stands where the last one
// left it. Any thread may read it while the followed clock moves (a ManualClock may be read so).

#include <mutex>

#include "base/clock.h"

namespace engine::testing {

class FollowingClock final : public base::Clock {
public:
    // Follows `clock` from now on; nullptr lets go of the one followed, which may then end.
    void Follow(const base::Clock* clock);

    base::Ticks UtcNow() const override;
    base::Ticks LocalOffset(base::Ticks utc) const override;
    double RealSeconds() const override;

private:
    mutable std::mutex mMutex;
    const base::Clock* mClock = nullptr;
    // What the clock let go of showed last: zero ticks until one is followed.
    base::ManualClock mStill{0, 0};
};

}  // namespace engine::testing
