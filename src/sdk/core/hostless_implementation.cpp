#include "sdk/core/hostless_implementation.h"

#include <stdexcept>

#include "base/guid.h"
#include "base/log.h"
#include "engine/prefs/preference_store.h"
#include "sdk/analytics/analytics.h"
#include "sdk/app_services/firebase_manager.h"
#include "sdk/attribution/appsflyer_manager.h"
#include "sdk/config/native_config.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/runtime.h"
#include "sdk/iaa/iaa.h"
#include "sdk/iaa/max_manager.h"
#include "sdk/iaa/tracking.h"
#include "sdk/iap/iap.h"
#include "sdk/ios/ios_manager.h"
#include "sdk/product_analytics/td_manager.h"
#include "sdk/store_services/google_login_manager.h"
#include "sdk/store_services/google_manager.h"

namespace Veltra::Impl {

void HostlessImplementation::Share(std::string /*templateId*/, std::string /*title*/,
                                   std::string /*desc*/, std::string /*imageUrl*/,
                                   std::string /*query*/, Action<> /*onSuccess*/,
                                   Action<> /*onFail*/) {}

base::Task<> HostlessImplementation::SetLeaderboardScore(std::int32_t /*score*/,
                                                         std::string /*name*/) {
    co_return;
}

void HostlessImplementation::FollowOfficialAccount(Action<> onSuccess, Action<> /*onFail*/) {
    onSuccess();
}

base::Task<bool> HostlessImplementation::HasFollowedOfficialAccount() {
    co_return true;
}

base::Task<bool> HostlessImplementation::HasAddedToDesktop() {
    co_return true;
}

base::Task<bool> HostlessImplementation::HasAddedToFavorite() {
    co_return true;
}

base::Task<bool> HostlessImplementation::IsSideBarUsable() {
    co_return true;
}

base::Task<bool> HostlessImplementation::HasAddedGameCenter() {
    co_return true;
}

base::Task<std::string> HostlessImplementation::GetClipboardData() {
    co_return std::string();
}

base::Task<> HostlessImplementation::FinishInit(std::function<std::string()> makeOpenId) {
    Runtime& runtime = Runtime::Get();
    engine::PreferenceStore& prefs = runtime.Prefs();
    RemoteConfig* config = RemoteConfig::Instance();
    if (AppVersion.empty()) {
        AppVersion = config->fallbackAppVersion;
    }
    NativeConfig* native = NativeConfig::Instance();
    if (native == nullptr) {
        throw std::runtime_error("[Vlt] start-up needs the NativeConfig asset");
    }
    config->adIdConfig = native->androidAdIdConfig;
    Analytics::Init();
    IAA::IAA::Init();
    IAP::IAP::Init();
    IOSManager::Init();
    MaxManager::Init();
    if (AppsflyerManager* attribution = AppsflyerManager::Instance()) {
        attribution->Init();
    } else {
        // Only a runtime that is not playing has no manager: attribution stays off.
        base::LogError("[Vlt] start-up found no attribution manager; attribution is off");
    }
    FirebaseManager::Init();
    GoogleLoginManager::Init();
    GoogleManager::Init();
    TDManager::Init();

    OpenId = prefs.GetString(KeyOpenId);
    if (OpenId.empty()) {
        OpenId = makeOpenId();
        prefs.SetString(KeyOpenId, OpenId);
    }
    onGetOpenId.Invoke();

    SessionKey = prefs.GetString(KeySessionKey);
    if (SessionKey.empty()) {
        SessionKey = base::NewGuidDashed();
        prefs.SetString(KeySessionId, SessionKey);
    }
    IAA::Tracking::Init();

    IsInitialized = true;
    co_await base::NextFrame{};
}

}  // namespace Veltra::Impl
