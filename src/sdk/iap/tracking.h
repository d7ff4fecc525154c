#pragma once
// Purchase-attribution events (the activation, the registration, the orders of paying users),
// through an exchangeable implementation. This build carries the debugging implementation only,
// which reports the registration and nothing else. Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "base/task.h"

namespace Veltra::IAP {

namespace DataTracking::Impl {

// The base of purchase implementations.
class AbstractImplementation {
public:
    static constexpr std::string_view Tag = "[IAP.Tracking.AbstrackImplementation]";
    static constexpr std::string_view KeyTrackingOrders = "IAP.Trakcing.Orders";
    // Reserved; nothing uses them.
    static constexpr std::string_view KeyTraceId = "IAP.Tracking.TraceId";
    static constexpr std::string_view KeyActivationTracked = "IAP.Tracking.ActivationTracked";
    // 1 once the registration was reported; nothing in this build writes it.
    static constexpr std::string_view KeyRegisterTracked = "IAP.Tracking.RegisterTracked";

    virtual ~AbstractImplementation() = default;

    virtual void Init() = 0;
    virtual void TrackActivation() = 0;
    virtual void TrackRegister() {}
    virtual void StartTrackingOrders() {}

protected:
    bool isInitialized = false;  // reserved; nothing sets it
    // A natural (not advertised) user is not registered. Nothing sets it.
    bool isNaturalUser = false;
};

namespace Debugging {

class Implementation final : public AbstractImplementation {
public:
    static constexpr std::string_view Tag = "[IAP.Tracking.Debugging]";
    static constexpr std::string_view RegisterPath = "/attribution/api/v1/tencent/register";

    // The payment service and its paid-order token address; neither is used here.
    static std::string host();
    const std::string baseUrl = host() + "/api/v3/midas/token";

    void Init() override {}
    void TrackActivation() override {}
    // Posts {"appId","openId"} to the attribution service without awaiting it. The reply is not
    // examined and nothing is marked, so every call posts again.
    void TrackRegister() override;

    // The registration address.
    static std::string RegisterUrl();

private:
    base::Task<> Register();
};

}  // namespace Debugging
}  // namespace DataTracking::Impl

class Tracking {
public:
    static constexpr std::string_view Tag = "[IAP.Tracking]";

    static void Init();
    static void TrackActivation();
    static void TrackRegister();

    static void EnableDebugging();
    static void DisableDebugging();
    // Read by nothing.
    static bool IsDebugging();

    // The implementation, made on first use.
    static DataTracking::Impl::AbstractImplementation& impl();
};

}  // namespace Veltra::IAP
