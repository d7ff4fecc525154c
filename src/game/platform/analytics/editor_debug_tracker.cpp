/*
 * Prints to the log what the base tracker has resolved, in place of sending it. The base class
 * does the mapping and value lookup, then calls the two Dispatch methods, which format the
 * parameters through ParamsToJson.
 */
#include "game/platform/analytics/editor_debug_tracker.h"

#include "base/json_codec.h"
#include "base/log.h"

namespace Tolvo::Analytics {

EditorDebugTracker::EditorDebugTracker(TrackerConfigRef config)
    : AnalyticsTracker(std::move(config)) {
    // Reads mConfig because the config argument has already been moved into the base. A null
    // configuration is accepted and logged as "null".
    base::LogInfo("[EditorDebugTracker] Editor Tester Initialized with config: {}",
                  mConfig ? mConfig->assetName : "null");
}

std::string ParamsToJson(const AnalyticsParams& params) {
    // Starts as an object so that an event without parameters prints as {} and not as null.
    base::Json json = base::Json::object();
    for (const auto& [name, value] : params) {
        json[name] = std::visit([](const auto& v) { return base::ToJson(v); }, value);
    }
    // A text that is not valid UTF-8 is printed with replacement characters rather than thrown.
    return json.dump(2, ' ', false, base::Json::error_handler_t::replace);
}

void EditorDebugTracker::DispatchEvent(AnalyticsEventKey, const std::string& targetEventName,
                                       const AnalyticsParams& finalParams) {
    base::LogInfo(
        "<color=#3ECF8E>[EditorDebugTracker]</color> Event: <color=#F59E0B>{}</color>\nParams:\n{}",
        targetEventName, ParamsToJson(finalParams));
}

void EditorDebugTracker::DispatchUserUpdate(const AnalyticsParams& finalParams) {
    base::LogInfo("<color=#3ECF8E>[EditorDebugTracker]</color> User Profile Update:\n{}",
                  ParamsToJson(finalParams));
}

}  // namespace Tolvo::Analytics
