#pragma once
// The base of every analytics tracker: it turns an event or a user update into the names and
// values that one back end expects, as its configuration says, taking each value from the
// event's bag first and from the global providers otherwise, and hands the result to the
// concrete tracker. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "base/ordered_map.h"
#include "game/platform/analytics/analytics_keys.h"
#include "game/platform/analytics/tracker_config.h"

namespace Tolvo::Analytics {

class AnalyticsParamBag;

// One sent value, of the six kinds a bag or a provider holds.
using AnalyticsValue = std::variant<std::int32_t, float, double, std::int64_t, std::string, bool>;
// Sent parameters by name, in the order they were resolved.
using AnalyticsParams = base::OrderedMap<std::string, AnalyticsValue>;

class AnalyticsTracker {
public:
    explicit AnalyticsTracker(TrackerConfigRef config) : mConfig(std::move(config)) {}
    virtual ~AnalyticsTracker() = default;
    AnalyticsTracker(const AnalyticsTracker&) = delete;
    AnalyticsTracker& operator=(const AnalyticsTracker&) = delete;

    // Sends the event when the configuration lists it: the public parameters, then the event's
    // own; a parameter without a value is left out and the event still goes.
    virtual void ProcessEvent(AnalyticsEventKey evt, const AnalyticsParamBag* bag);
    // Sends the configured user properties; with a bag only those the bag carries.
    virtual void ProcessUserUpdate(const AnalyticsParamBag* bag);
    // The bag's value of the key, else the key's provider's; none (with an error) without either.
    virtual std::optional<AnalyticsValue> GetParamValue(AnalyticsParamKey key,
                                                        const AnalyticsParamBag* eventParamsBag);

    const TrackerConfigRef& Config() const { return mConfig; }

protected:
    virtual void DispatchEvent(AnalyticsEventKey evt, const std::string& targetEventName,
                               const AnalyticsParams& finalParams) = 0;
    virtual void DispatchUserUpdate(const AnalyticsParams& finalParams) = 0;

    TrackerConfigRef mConfig;
};

// The name a mapping sends its parameter under.
std::string SentName(const TrackerConfig::ParamMapping& mapping);

}  // namespace Tolvo::Analytics
