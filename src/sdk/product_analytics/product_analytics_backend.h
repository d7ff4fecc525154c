#pragma once
// The outside product-analytics SDK, as its wrapper TDManager sees it: one default instance with
// events, super properties and user properties. Properties are JSON objects whose keys keep the
// order they were set in. A build plugs in the real SDK; tests and the desktop build plug in the
// stand-in. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "base/json_fwd.h"

namespace Veltra {

class ProductAnalyticsBackend {
public:
    virtual ~ProductAnalyticsBackend() = default;

    virtual void Start(const std::string& appId, const std::string& serverUrl) = 0;
    // The automatic events to switch on, as the SDK's bit mask.
    virtual void EnableAutoTrack(int eventTypes) = 0;
    virtual void Login(const std::string& accountId) = 0;

    // Events; null properties send the event without any.
    virtual void Track(const std::string& eventName, const base::Json* properties) = 0;
    // Recorded only the first time for the check id, or, without one, on this device.
    virtual void TrackFirst(const std::string& eventName, const base::Json& properties,
                            const std::optional<std::string>& firstCheckId) = 0;
    // Later events with the same id update the properties.
    virtual void TrackUpdatable(const std::string& eventName, const base::Json& properties,
                                const std::string& eventId) = 0;
    // Later events with the same id replace the event whole.
    virtual void TrackOverwritable(const std::string& eventName, const base::Json& properties,
                                   const std::string& eventId) = 0;
    virtual void TimeEvent(const std::string& eventName) = 0;

    virtual void SetSuperProperties(const base::Json& properties) = 0;
    virtual void UnsetSuperProperty(const std::string& key) = 0;
    virtual void ClearSuperProperties() = 0;
    // The current super properties, or none.
    virtual std::optional<base::Json> GetSuperProperties() = 0;

    virtual void UserSet(const base::Json& properties) = 0;
    virtual void UserSetOnce(const base::Json& properties) = 0;
    virtual void UserAdd(const base::Json& properties) = 0;
    virtual void UserUnset(const std::string& key) = 0;
    virtual void UserDelete() = 0;
    // {key: [values]}.
    virtual void UserAppend(const base::Json& properties) = 0;
    virtual void UserUniqAppend(const base::Json& properties) = 0;

    virtual std::optional<std::string> GetDeviceId() = 0;
    virtual std::optional<std::string> GetLocalRegion() = 0;
    virtual void Flush() = 0;
};

}  // namespace Veltra
