#pragma once
// The tracker of the editor build: it prints what a real back end would receive.

#include "game/platform/analytics/analytics_tracker.h"

namespace Tolvo::Analytics {

class EditorDebugTracker : public AnalyticsTracker {
public:
    explicit EditorDebugTracker(TrackerConfigRef config);

protected:
    void DispatchEvent(AnalyticsEventKey evt, const std::string& targetEventName,
                       const AnalyticsParams& finalParams) override;
    void DispatchUserUpdate(const AnalyticsParams& finalParams) override;
};

// The parameters as indented JSON, as the debug tracker prints them.
std::string ParamsToJson(const AnalyticsParams& params);

}  // namespace Tolvo::Analytics
