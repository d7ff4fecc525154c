#pragma once
// The game's analytics: rent a bag, set typed values under parameter keys, fire it with an event
// key. The event goes to the platform adapter's tracker at once (nothing is queued here) and the
// bag goes back to the pool. Main thread only.

#include "game/platform/analytics/analytics_keys.h"
#include "game/platform/analytics/analytics_param_bag.h"

namespace Tolvo::Analytics {

// Hands the event to the platform's tracker, then returns the bag.
void Fire(AnalyticsEventKey evt, RentedBag bag = {});
// A user-property update; without a bag it carries every configured user property.
void UserUpdate(RentedBag bag = {});

}  // namespace Tolvo::Analytics
