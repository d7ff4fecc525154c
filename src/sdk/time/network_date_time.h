#pragma once
// The SDK's network clock: the date and time of the last HTTP reply's "Date" header, advanced by
// the device's real-time counter, so that it does not follow changes of the device's own clock.
// It freezes while the app is hidden and refreshes from the storage host when the app is shown
// again (on hosts that raise those events). One instance, on the scene object "NetworkDateTime",
// made on first use. Times are ticks; main thread only.

#include <string_view>

#include "base/clock.h"
#include "base/routine.h"
#include "sdk/core/action.h"
#include "sdk/core/simple_singleton.h"

namespace Veltra {

class NetworkDateTime final : public SimpleSingletonMB<NetworkDateTime> {
public:
    static constexpr std::string_view Tag = "[NetworkDateTime]";
    // The file whose reply refreshes the clock, at the root of the storage host.
    static constexpr std::string_view kRefreshPath = "/TimerRefresh_DontDelete.txt";

    // The live clock, made when there is none; null outside play mode.
    static NetworkDateTime* Instance();

    // A server time, in the device's local time, from a reply just received.
    void UpdateNetworkDateTime(base::Ticks serverLocalTime);
    // Local date and time: the device's before any reply, the time at hiding while frozen, else
    // the last server time plus the real time since it came.
    base::Ticks Now() const;
    base::Ticks UtcNow() const;
    // Unfreezes the clock after `delay` seconds of game time.
    base::Routine UpdateIsOnHideDelay(double delay = 5);

    bool IsInitialized() const { return mIsInitialized; }
    bool IsOnHide() const { return mIsOnHide; }

    // The facade's hide and show events.
    void HandleHide();
    void HandleShow();

protected:
    void OnSingletonCreate() override;
    void OnDestroy() override;

private:
    void Listen();
    void Unfreeze() { mIsOnHide = false; }

    base::Ticks mLastServerTime = 0;  // the smallest time until a reply came
    double mLastUpdateTime = 0;       // real seconds when it came
    base::Ticks mLastOnHideTime = 0;
    bool mIsInitialized = false;
    bool mIsOnHide = false;
    bool mFirstLaunch = false;  // nothing sets it
    Action<> mOnShow;
    Action<> mOnHide;
    bool mListening = false;
};

}  // namespace Veltra
