#pragma once
// The stand-in of the outside product-analytics SDK. It records every call as one line, in
// order ("track first_login {...}"), keeps the super properties it is given, and can fail its
// start (Start throws).

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/product_analytics/product_analytics_backend.h"

namespace standins {

class ProductAnalyticsStandin final : public Veltra::ProductAnalyticsBackend {
public:
    struct Call {
        std::string op;    // "start", "autoTrack", "login", "track", "trackFirst", ...
        std::string name;  // the event, key, account or app id the call names
        std::string data;  // the properties' JSON text ("" for none), or the call's other values
    };

    void SetStartFails(bool fails);

    void Start(const std::string& appId, const std::string& serverUrl) override;
    void EnableAutoTrack(int eventTypes) override;
    void Login(const std::string& accountId) override;
    void Track(const std::string& eventName, const base::Json* properties) override;
    void TrackFirst(const std::string& eventName, const base::Json& properties,
                    const std::optional<std::string>& firstCheckId) override;
    void TrackUpdatable(const std::string& eventName, const base::Json& properties,
                        const std::string& eventId) override;
    void TrackOverwritable(const std::string& eventName, const base::Json& properties,
                           const std::string& eventId) override;
    void TimeEvent(const std::string& eventName) override;
    void SetSuperProperties(const base::Json& properties) override;
    void UnsetSuperProperty(const std::string& key) override;
    void ClearSuperProperties() override;
    std::optional<base::Json> GetSuperProperties() override;
    void UserSet(const base::Json& properties) override;
    void UserSetOnce(const base::Json& properties) override;
    void UserAdd(const base::Json& properties) override;
    void UserUnset(const std::string& key) override;
    void UserDelete() override;
    void UserAppend(const base::Json& properties) override;
    void UserUniqAppend(const base::Json& properties) override;
    std::optional<std::string> GetDeviceId() override;
    std::optional<std::string> GetLocalRegion() override;
    void Flush() override;

    std::vector<Call> Calls() const;
    // The calls of one kind.
    std::vector<Call> Calls(const std::string& op) const;

private:
    void Record(std::string op, std::string name, std::string data = {});

    mutable std::mutex mMutex;
    bool mStartFails = false;
    std::string mSuper = "{}";  // JSON text of the super properties
    std::vector<Call> mCalls;
};

}  // namespace standins
