#include "sdk/core/device_implementation.h"

#include <stdexcept>

#include "base/guid.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/main_thread_queue.h"
#include "sdk/core/platform.h"
#include "sdk/core/runtime.h"
#include "sdk/iaa/tracking.h"
#include "sdk/ios/ios_manager.h"

namespace Veltra::Impl::Ios {

namespace {

// Values some devices report for every unit, which identify nothing.
constexpr std::string_view kEmulatorAndroidId = "9774d56d682e549c";
constexpr std::string_view kZeroAndroidId = "0000000000000000";

}  // namespace

base::Task<> Implementation::Init() {
    Runtime& runtime = Runtime::Get();
    Host = RuntimeHost::Google;
    SetupLoginDays();
    AppVersion = runtime.Env().appVersion;
    // Before any native callback can arrive, so callers on other threads find the runner.
    MainThreadQueue::Initialize();
    RemoteConfig* config = RemoteConfig::Instance();
    if (config == nullptr) {
        throw std::runtime_error("[Vlt] start-up needs the RemoteConfig asset");
    }
    AppId = config->appId;
    Env = RuntimeEnv::Develop;
    OS = RuntimeOS::Android;
    onGetOS.Invoke();
    IAA::Tracking::HandleTrackingParams();
    while (!runtime.Device().IsNetworkReachable()) {
        co_await base::NextFrame{};
    }
    co_await config->Load();
    co_await FinishInit([this] { return GetNativeClientId(); });
}

base::Task<> Implementation::Login(bool /*forceLogin*/) {
    throw std::logic_error("[Vlt] Login is not implemented on the device");
    co_return;
}

void Implementation::ShowToast(std::string message) {
    IOSManager::ShowToast(message);
}

std::string Implementation::GetNativeClientId() {
    if (std::string androidId = GetAndroidId(); !androidId.empty()) {
        return androidId;
    }
    std::string unique = Runtime::Get().Device().DeviceUniqueIdentifier();
    if (!unique.empty() && unique != "n/a") {
        return unique;
    }
    return base::NewGuid();
}

std::string Implementation::GetAndroidId() {
    AndroidBridge* bridge = Runtime::Get().Android();
    if (bridge == nullptr) {
        return {};
    }
    std::string id;
    try {
        const JavaObject activity = bridge->CurrentActivity();
        const JavaObject resolver = bridge->CallObjectMethod(activity, "getContentResolver");
        id = bridge->CallStaticStringMethod("android.provider.Settings$Secure", "getString",
                                            resolver, "android_id");
    } catch (...) {
        return {};
    }
    return IsInvalidAndroidId(id) ? std::string() : id;
}

bool Implementation::IsInvalidAndroidId(std::string_view id) {
    return id.empty() || id == kEmulatorAndroidId || id == kZeroAndroidId;
}

}  // namespace Veltra::Impl::Ios
