/*
 * Turns a finished parameter set into one JSON object and hands it to the analytics SDK, as an
 * event or as user properties. The event that takes the first-event call is picked by its key, not
 * by the name it is sent under.
 */
#include "game/platform/analytics/veltra_tracker.h"

#include "base/json_codec.h"
#include "sdk/product_analytics/td_manager.h"

namespace Tolvo::Analytics {

namespace {

base::Json ToProperties(const AnalyticsParams& params) {
    base::Json json = base::Json::object();
    for (const auto& [name, value] : params) {
        // The visit calls ToJson with the type the variant holds, so each alternative needs a
        // ToJson that takes it.
        json[name] = std::visit([](const auto& v) { return base::ToJson(v); }, value);
    }
    return json;
}

}  // namespace

void VeltraTracker::DispatchEvent(AnalyticsEventKey evt, const std::string& targetEventName,
                                  const AnalyticsParams& finalParams) {
    const base::Json properties = ToProperties(finalParams);
    if (evt == AnalyticsEventKey::Ad_RV_First) {
        Veltra::TDManager::TrackFirstEvent(targetEventName, properties);
        return;
    }
    Veltra::TDManager::Track(targetEventName, &properties);
}

void VeltraTracker::DispatchUserUpdate(const AnalyticsParams& finalParams) {
    const base::Json properties = ToProperties(finalParams);
    Veltra::TDManager::UserSet(&properties);
}

}  // namespace Tolvo::Analytics
