#include "sdk/iaa/tracking.h"

#include "base/guid.h"
#include "sdk/core/runtime.h"
#include "sdk/core/vlt.h"
#include "sdk/debug/debugging_features.h"

namespace Veltra::IAA {

namespace DataTracking::Impl::Debugging {

// New ids only where the SDK has none; the SDK stores them and tells their listeners (the
// analytics base parameters among them).
void Implementation::Init() {
    if (Vlt::ClickId().empty()) {
        Vlt::SetClickId(base::NewGuidDashed());
    }
    if (Vlt::QyrId().empty()) {
        Vlt::SetQyrId(base::NewGuidDashed());
    }
    TrackActive();
}

void Implementation::TrackEvent(const std::string& /*type*/) {}

void Implementation::HandleTrackingParams() {
    if (!DebuggingFeatures::IsDebuggingIaaTracking()) {
        return;
    }
    Vlt::SetQyrId(DebuggingFeatures::DebuggingQyrId());
    Vlt::SetClickId(std::string(DebuggingClickId));
    Vlt::SetUserSource(UserSourceEnum::Advertisement);
}

}  // namespace DataTracking::Impl::Debugging

namespace {

struct TrackingState {
    std::unique_ptr<DataTracking::Impl::AbstractImplementation> impl;
};

}  // namespace

// Every host gets the debugging implementation in this build.
DataTracking::Impl::AbstractImplementation& Tracking::impl() {
    auto& state = Runtime::Get().State<TrackingState>();
    if (!state.impl) {
        state.impl = std::make_unique<DataTracking::Impl::Debugging::Implementation>();
    }
    return *state.impl;
}

void Tracking::HandleTrackingParams() {
    impl().HandleTrackingParams();
}

void Tracking::Init() {
    impl().Init();
}

void Tracking::TrackEvent(const std::string& type) {
    impl().TrackEvent(type);
}

void Tracking::TrackRegister() {
    impl().TrackRegister();
}

void Tracking::TrackInAppUv() {
    impl().TrackInAppUv();
}

void Tracking::TrackKeyBehaviour() {
    impl().TrackKeyBehaviour();
}

void Tracking::TrackCustomerEffective() {
    impl().TrackCustomerEffective();
}

void Tracking::TrackActive() {
    impl().TrackActive();
}

}  // namespace Veltra::IAA
