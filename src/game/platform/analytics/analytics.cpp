/*
 * Passes events and user updates straight to PlatformSDK; the by-value bag stays rented throughout
 * the call.
 */
#include "game/platform/analytics/analytics.h"

#include "game/platform/platform_sdk.h"

namespace Tolvo::Analytics {

void Fire(AnalyticsEventKey evt, RentedBag bag) {
    PlatformSDK::AnalyticsEventReport(evt, bag.get());
}

void UserUpdate(RentedBag bag) {
    PlatformSDK::AnalyticsUserUpdate(bag.get());
}

}  // namespace Tolvo::Analytics
