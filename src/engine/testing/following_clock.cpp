/*
 * Forwards each reading, under one mutex, to the followed clock or else to a still one. Once
 * Follow returns, no reader is inside the old clock.
 */
#include "engine/testing/following_clock.h"

namespace engine::testing {

void FollowingClock::Follow(const base::Clock* clock) {
    std::lock_guard guard(mMutex);
    if (mClock) {
        // The old clock is read one last time, so it must still be alive here.
        const base::Ticks utc = mClock->UtcNow();
        mStill = base::ManualClock(utc, mClock->LocalOffset(utc));
    }
    mClock = clock;
}

base::Ticks FollowingClock::UtcNow() const {
    std::lock_guard guard(mMutex);
    return mClock ? mClock->UtcNow() : mStill.UtcNow();
}

base::Ticks FollowingClock::LocalOffset(base::Ticks utc) const {
    std::lock_guard guard(mMutex);
    return mClock ? mClock->LocalOffset(utc) : mStill.LocalOffset(utc);
}

double FollowingClock::RealSeconds() const {
    std::lock_guard guard(mMutex);
    return mClock ? mClock->RealSeconds() : mStill.RealSeconds();
}

}  // namespace engine::testing
