#pragma once
// The tracker of the phone build: events and user properties go to the publishing SDK's
// product-analytics wrapper, the first rewarded video as a first event.

#include "game/platform/analytics/analytics_tracker.h"

namespace Tolvo::Analytics {

class VeltraTracker : public AnalyticsTracker {
public:
    explicit VeltraTracker(TrackerConfigRef config) : AnalyticsTracker(std::move(config)) {}

protected:
    void DispatchEvent(AnalyticsEventKey evt, const std::string& targetEventName,
                       const AnalyticsParams& finalParams) override;
    void DispatchUserUpdate(const AnalyticsParams& finalParams) override;
};

}  // namespace Tolvo::Analytics
