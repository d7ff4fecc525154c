#pragma once
// What one analytics tracker sends: the user properties of a user update, the parameters added to
// every event, and the events it passes on with their own parameters. An event that no mapping
// names is ignored by the tracker. Designers keep each configuration as a data asset under
// platform/trackers/; build profiles name it.

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_fwd.h"
#include "game/platform/analytics/analytics_keys.h"

namespace Tolvo::Analytics {

struct TrackerConfig {
    // A parameter and the name it is sent under; an empty name means the key's own name.
    struct ParamMapping {
        AnalyticsParamKey key = AnalyticsParamKey::None;
        std::string name;
    };
    struct EventMapping {
        AnalyticsEventKey sourceEvent = AnalyticsEventKey::None;
        std::string eventName;  // sent unchanged, even when empty
        std::vector<ParamMapping> RequiredParams;
    };

    std::vector<ParamMapping> UserParams;
    std::vector<ParamMapping> PublicParams;
    std::vector<EventMapping> EventMappings;

    // The asset's name; not part of its data.
    std::string assetName;
};
BOOST_DESCRIBE_STRUCT(TrackerConfig::ParamMapping, (), (key, name))
BOOST_DESCRIBE_STRUCT(TrackerConfig::EventMapping, (), (sourceEvent, eventName, RequiredParams))
BOOST_DESCRIBE_STRUCT(TrackerConfig, (), (UserParams, PublicParams, EventMappings))

using TrackerConfigRef = std::shared_ptr<const TrackerConfig>;

// The asset folder of tracker configurations.
inline constexpr std::string_view kTrackerConfigFolder = "platform/trackers/";

// The named configuration, or null when there is none or it does not read (an error is logged).
TrackerConfigRef LoadTrackerConfig(std::string_view name);
// A configuration from its JSON text; null with an error logged when it does not read.
TrackerConfigRef ParseTrackerConfig(std::string_view name, std::string_view text);

}  // namespace Tolvo::Analytics

// In a build profile a configuration is named by its asset; null means none is set. A name
// without an asset is an error of the profile.
template <>
struct base::JsonAdapter<Tolvo::Analytics::TrackerConfigRef> {
    static Json Write(const Tolvo::Analytics::TrackerConfigRef& value);
    static JsonStatus Read(const Json& json, Tolvo::Analytics::TrackerConfigRef& value);
};
