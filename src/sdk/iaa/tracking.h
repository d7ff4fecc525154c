#pragma once
// Advertising-attribution milestones by type (registration, in-app visit, key behaviour,
// effective customer, activity), through an exchangeable implementation. The facade also makes
// sure that the SDK holds a click id and an SDK user id before the rest of start-up needs them.
// This build carries the debugging implementation only, which reports nothing. Main thread only.

#include <memory>
#include <string>
#include <string_view>

namespace Veltra::IAA {

namespace DataTracking::Impl {

// The base of advertising implementations.
class AbstractImplementation {
public:
    static constexpr std::string_view Tag = "[IAA.Tracking.AbstractImplementation]";

    virtual ~AbstractImplementation() = default;

    virtual void Init() = 0;
    // Reports one milestone of the given type.
    virtual void TrackEvent(const std::string& type) = 0;
    virtual void HandleTrackingParams() {}
    virtual void TrackRegister() { TrackEvent("active_register"); }
    virtual void TrackInAppUv() { TrackEvent("in_app_uv"); }
    virtual void TrackKeyBehaviour() { TrackEvent("game_addiction"); }
    virtual void TrackCustomerEffective() { TrackEvent("customer_effective"); }
    virtual void TrackActive() { TrackEvent("active"); }

protected:
    // Kept for implementations that report these once; nothing in this build uses them.
    bool isActivationReported = false;
    bool isConversionReported = false;
};

namespace Debugging {

// Reports nothing. With the debugging features' tracking test on, it gives the SDK the test's
// ids; at start-up it gives the SDK new ids where it has none.
class Implementation final : public AbstractImplementation {
public:
    static constexpr std::string_view DebuggingClickId = "debugging-click-id";

    void Init() override;
    void TrackEvent(const std::string& type) override;
    void HandleTrackingParams() override;
};

}  // namespace Debugging
}  // namespace DataTracking::Impl

class Tracking {
public:
    static constexpr std::string_view Tag = "[IAA.Tracking]";

    // Start-up calls this before the remote configuration loads ...
    static void HandleTrackingParams();
    // ... and this as its last step before the SDK counts as initialised.
    static void Init();
    static void TrackEvent(const std::string& type);
    static void TrackRegister();
    static void TrackInAppUv();
    static void TrackKeyBehaviour();
    static void TrackCustomerEffective();
    static void TrackActive();

    // The implementation, made on first use.
    static DataTracking::Impl::AbstractImplementation& impl();
};

}  // namespace Veltra::IAA
