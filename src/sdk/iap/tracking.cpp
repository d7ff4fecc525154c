/*
 * Routes the tracking calls to one implementation, which is created on first use and kept in the
 * Runtime's state. The one call that leads to a request is TrackRegister, which starts a coroutine
 * that posts the app id and open id.
 */
#include "sdk/iap/tracking.h"

#include <nlohmann/json.hpp>

#include "base/json_document.h"
#include "engine/prefs/preference_store.h"
#include "sdk/core/runtime.h"
#include "sdk/core/service_hosts.h"
#include "sdk/core/vlt.h"
#include "sdk/http/api_response.h"
#include "sdk/http/http_json.h"

namespace Veltra::IAP {

namespace DataTracking::Impl::Debugging {

std::string Implementation::host() {
    return "https://" + std::string(ServiceHosts::kPayment);
}

// RegisterPath begins with a slash, so none is added between host and path.
std::string Implementation::RegisterUrl() {
    return "https://" + std::string(ServiceHosts::kAttribution) + std::string(RegisterPath);
}

void Implementation::TrackRegister() {
    static_cast<void>(Register());
}

base::Task<> Implementation::Register() {
    // Either condition ends the coroutine before a request is built.
    if (isNaturalUser || Runtime::Get().Prefs().GetInt(KeyRegisterTracked) == 1) {
        co_return;
    }
    const base::Json body = {{"appId", Vlt::AppId()}, {"openId", Vlt::OpenId()}};
    base::Task<HttpResponse<ApiResponse<>>> request = Http::PostAsync<ApiResponse<>>(
        Uri(RegisterUrl()), Http::HeadersJson(), base::DumpJson(body), true);
    // Waiting here keeps the coroutine's locals, the request among them, in place until the post
    // has finished.
    co_await request;
}

}  // namespace DataTracking::Impl::Debugging

namespace {

struct TrackingState {
    std::unique_ptr<DataTracking::Impl::AbstractImplementation> impl;
    bool isDebugging = false;
};

TrackingState& State() {
    return Runtime::Get().State<TrackingState>();
}

}  // namespace

// Every host gets the debugging implementation in this build.
DataTracking::Impl::AbstractImplementation& Tracking::impl() {
    // The object belongs to the Runtime's state, so the returned reference must not be kept beyond
    // it.
    TrackingState& state = State();
    if (!state.impl) {
        state.impl = std::make_unique<DataTracking::Impl::Debugging::Implementation>();
    }
    return *state.impl;
}

void Tracking::Init() {
    impl().Init();
}

void Tracking::TrackActivation() {
    impl().TrackActivation();
}

void Tracking::TrackRegister() {
    impl().TrackRegister();
}

void Tracking::EnableDebugging() {
    // The flag is independent of impl(): setting it neither creates nor changes the
    // implementation.
    State().isDebugging = true;
}

void Tracking::DisableDebugging() {
    State().isDebugging = false;
}

bool Tracking::IsDebugging() {
    return State().isDebugging;
}

}  // namespace Veltra::IAP
