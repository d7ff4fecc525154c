#include "sdk/core/editor_implementation.h"

#include <stdexcept>

#include "base/guid.h"
#include "sdk/config/remote_config.h"
#include "sdk/iaa/tracking.h"

namespace Veltra::Impl::Debugging {

namespace {

constexpr RuntimeOS kEditorOS =
#ifdef __APPLE__
    RuntimeOS::Mac;
#else
    RuntimeOS::Windows;
#endif

}  // namespace

base::Task<> Implementation::Init() {
    Host = RuntimeHost::Debugging;
    SetupLoginDays();
    AppVersion = "debug";
    BaseLibraryVersion = "";
    RemoteConfig* config = RemoteConfig::Instance();
    if (config == nullptr) {
        throw std::runtime_error("[Vlt] start-up needs the RemoteConfig asset");
    }
    AppId = config->appId;
    Env = RuntimeEnv::Develop;
    OS = kEditorOS;
    onGetOS.Invoke();
    NetWorkType = RuntimeNetWorkType::Unknown;
    IAA::Tracking::HandleTrackingParams();
    co_await config->Load();
    co_await FinishInit([] { return base::NewGuidDashed(); });
}

base::Task<> Implementation::Login(bool /*forceLogin*/) {
    co_await base::NextFrame{};
}

}  // namespace Veltra::Impl::Debugging
