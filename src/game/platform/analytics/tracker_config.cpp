/*
 * Loads tracker configurations from JSON assets and lets a build profile refer to one by name.
 * Reading a profile goes through JsonAdapter::Read, LoadTrackerConfig and ParseTrackerConfig in
 * turn, and the result is a shared configuration that can no longer be changed.
 */
#include "game/platform/analytics/tracker_config.h"

#include "base/log.h"
#include "base/table_loader.h"
#include "engine/resources/assets.h"

namespace Tolvo::Analytics {

namespace {

// The name "demo" becomes "platform/trackers/demo.json", so callers pass it without folder or
// extension.
std::string AssetPath(std::string_view name) {
    return std::string(kTrackerConfigFolder) + std::string(name) + ".json";
}

}  // namespace

TrackerConfigRef ParseTrackerConfig(std::string_view name, std::string_view text) {
    auto config = base::LoadRecord<TrackerConfig>(AssetPath(name), text);
    if (!config) {
        base::LogError("[AnalyticsTracker] tracker configuration {} does not read: {}", name,
                       config.error().ToString());
        return nullptr;
    }
    // Filled in by hand because assetName is not among the described fields, and before the move
    // below, after which the configuration is const.
    config->assetName = std::string(name);
    return std::make_shared<const TrackerConfig>(std::move(*config));
}

TrackerConfigRef LoadTrackerConfig(std::string_view name) {
    const auto text = engine::ReadAsset(AssetPath(name));
    if (!text) {
        base::LogError("[AnalyticsTracker] no tracker configuration named {}", name);
        return nullptr;
    }
    return ParseTrackerConfig(name, *text);
}

}  // namespace Tolvo::Analytics

base::Json base::JsonAdapter<Tolvo::Analytics::TrackerConfigRef>::Write(
    const Tolvo::Analytics::TrackerConfigRef& value) {
    // Writes only the name, which Read can later resolve to the asset again.
    return value ? Json(value->assetName) : Json();
}

base::JsonStatus base::JsonAdapter<Tolvo::Analytics::TrackerConfigRef>::Read(
    const Json& json, Tolvo::Analytics::TrackerConfigRef& value) {
    if (json.is_null()) {
        value = nullptr;
        return {};
    }
    if (!json.is_string()) {
        return JsonFail("expected the name of a tracker configuration");
    }
    const auto name = json.get<std::string>();
    // An empty name counts as no configuration and succeeds, just like null.
    if (name.empty()) {
        value = nullptr;
        return {};
    }
    value = Tolvo::Analytics::LoadTrackerConfig(name);
    // The loader reports failure only as null, so it is turned into a read error here; otherwise a
    // misspelt name would pass for a profile with no configuration.
    if (!value) {
        return JsonFail("no readable tracker configuration named " + name);
    }
    return {};
}
