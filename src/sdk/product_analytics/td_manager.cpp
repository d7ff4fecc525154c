/*
 * Starts the product-analytics SDK on first use and forwards calls to it. An operation goes
 * through Ready, which runs Init when needed and yields either the backend or null; a null ends
 * the operation. The start flags and the last account id sit in a TDState held by the runtime, so
 * the static methods share them. Init also ties the account to the open id, calling
 * LoginWithOpenId at once and again when Vlt reports an id, and SetUserId drops repeats.
 */
#include "sdk/product_analytics/td_manager.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "sdk/config/native_config.h"
#include "sdk/core/runtime.h"
#include "sdk/core/vlt.h"
#include "sdk/product_analytics/product_analytics_backend.h"

namespace Veltra {

namespace {

struct TDState {
    bool isInit = false;
    // Set before the callback is registered, so Init adds at most one open-id callback for this
    // state.
    bool hasRegisteredOpenIdLogin = false;
    // The last id passed to the SDK's Login; empty until the first one.
    std::string currentUserId;
    // Latched by the first failed Init: nothing here clears it, so later calls return early.
    bool initFailed = false;
};

TDState& State() {
    return Runtime::Get().State<TDState>();
}

ProductAnalyticsBackend* Sdk() {
    return Runtime::Get().Env().productAnalytics.get();
}

// The started SDK, or null (with the error logged) when it cannot start.
ProductAnalyticsBackend* Ready() {
    if (!State().isInit) {
        TDManager::Init();
    }
    // Init reports through the flag rather than a return value, so it is read again. After a
    // failed start each operation gets here and logs this line, while Init's own message appears
    // once.
    if (!State().isInit) {
        base::LogError("ThinkingData is not initialized!");
        return nullptr;
    }
    return Sdk();
}

const base::Json& Empty() {
    static const base::Json empty = base::Json::object();
    return empty;
}

}  // namespace

void TDManager::Init() {
    TDState& state = State();
    if (state.isInit || state.initFailed) {
        return;
    }
    const NativeConfig* native = NativeConfig::Instance();
    const NativeData* data = native != nullptr ? &native->nativeData() : nullptr;
    // The null test comes first, since the two settings are read through data. One missing setting
    // is enough to fail.
    if (data == nullptr || data->thinkingDataAppId.empty() || data->thinkingDataServer.empty()) {
        state.initFailed = true;
        base::LogError("ThinkingData AppId or Server is null!");
        return;
    }
    ProductAnalyticsBackend* sdk = Sdk();
    if (sdk == nullptr) {
        state.initFailed = true;
        base::LogWarning("[TDManager] no product-analytics SDK is installed in this build");
        return;
    }
    sdk->Start(data->thinkingDataAppId, data->thinkingDataServer);
    sdk->EnableAutoTrack(AutoTrackEvents);
    // Must be set before LoginWithOpenId below: that leads to SetUserId and Ready, which would
    // call Init again and start the SDK a second time if the flag were still false.
    state.isInit = true;
    if (!state.hasRegisteredOpenIdLogin) {
        state.hasRegisteredOpenIdLogin = true;
        // Covers an id that arrives later; the direct call below covers one already known.
        Vlt::OnGetOpenId([] { LoginWithOpenId(); });
    }
    LoginWithOpenId();
}

void TDManager::LoginWithOpenId() {
    if (const std::string openId = Vlt::OpenId(); !openId.empty()) {
        SetUserId(openId);
    }
}

void TDManager::SetUserId(const std::string& userId) {
    ProductAnalyticsBackend* sdk = Ready();
    if (sdk == nullptr) {
        return;
    }
    // Tested after Ready, so even a blank id can trigger the start-up.
    if (userId.empty()) {
        base::LogError("ThinkingData userId is empty!");
        return;
    }
    TDState& state = State();
    // Ids "a", "a", "b" cause two logins, but "a", "b", "a" cause three, as only the last id is
    // remembered.
    if (userId == state.currentUserId) {
        return;
    }
    sdk->Login(userId);
    state.currentUserId = userId;
}

void TDManager::Track(const std::string& eventName, const base::Json* properties) {
    if (ProductAnalyticsBackend* sdk = Ready()) {
        // Null goes through as null here, unlike UserSet, UserSetOnce and UserAdd.
        sdk->Track(eventName, properties);
    }
}

void TDManager::TrackFirstEvent(const std::string& eventName, const base::Json& properties,
                                const std::optional<std::string>& firstCheckId) {
    if (ProductAnalyticsBackend* sdk = Ready()) {
        sdk->TrackFirst(eventName, properties, firstCheckId);
    }
}

void TDManager::TrackUpdatableEvent(const std::string& eventName, const base::Json& properties,
                                    const std::string& eventId) {
    if (ProductAnalyticsBackend* sdk = Ready()) {
        sdk->TrackUpdatable(eventName, properties, eventId);
    }
}

void TDManager::TrackReplaceableEvent(const std::string& eventName, const base::Json& properties,
                                      const std::string& eventId) {
    if (ProductAnalyticsBackend* sdk = Ready()) {
        sdk->TrackOverwritable(eventName, properties, eventId);
    }
}

void TDManager::TimeEvent(const std::string& eventName) {
    if (ProductAnalyticsBackend* sdk = Ready()) {
        sdk->TimeEvent(eventName);
    }
}

void TDManager::SetSuperProperties(const base::Json& superProperties) {
    if (ProductAnalyticsBackend* sdk = Ready()) {
        sdk->SetSuperProperties(superProperties);
    }
}

void TDManager::UnsetSuperProperty(const std::string& propertyKey) {
    if (ProductAnalyticsBackend* sdk = Ready()) {
        sdk->UnsetSuperProperty(propertyKey);
    }
}

void TDManager::ClearSuperProperties() {
    if (ProductAnalyticsBackend* sdk = Ready()) {
        sdk->ClearSuperProperties();
    }
}

std::optional<base::Json> TDManager::GetSuperProperties() {
    ProductAnalyticsBackend* sdk = Ready();
    return sdk != nullptr ? sdk->GetSuperProperties() : std::nullopt;
}

void TDManager::SetDynamicSuperProperties() {
    // Called only for its effect: it may start the SDK or log the failure.
    Ready();
}

void TDManager::UserSet(const base::Json* properties) {
    if (ProductAnalyticsBackend* sdk = Ready()) {
        sdk->UserSet(properties != nullptr ? *properties : Empty());
    }
}

void TDManager::UserSetOnce(const base::Json* properties) {
    if (ProductAnalyticsBackend* sdk = Ready()) {
        sdk->UserSetOnce(properties != nullptr ? *properties : Empty());
    }
}

void TDManager::UserAdd(const base::Json* properties) {
    if (ProductAnalyticsBackend* sdk = Ready()) {
        sdk->UserAdd(properties != nullptr ? *properties : Empty());
    }
}

void TDManager::UserUnset(const std::string& propertyKey) {
    if (ProductAnalyticsBackend* sdk = Ready()) {
        sdk->UserUnset(propertyKey);
    }
}

void TDManager::UserDelete() {
    if (ProductAnalyticsBackend* sdk = Ready()) {
        sdk->UserDelete();
    }
}

void TDManager::UserAppend(const std::string& propertyKey, const std::vector<std::string>& list) {
    if (ProductAnalyticsBackend* sdk = Ready()) {
        // The nested braces build an object with one key: "tags" with {"a", "b"} becomes {"tags":
        // ["a", "b"]}.
        sdk->UserAppend(base::Json{{propertyKey, list}});
    }
}

void TDManager::UserUniqAppend(const std::string& propertyKey,
                               const std::vector<std::string>& list) {
    if (ProductAnalyticsBackend* sdk = Ready()) {
        sdk->UserUniqAppend(base::Json{{propertyKey, list}});
    }
}

std::optional<std::string> TDManager::GetDeviceId() {
    ProductAnalyticsBackend* sdk = Ready();
    return sdk != nullptr ? sdk->GetDeviceId() : std::nullopt;
}

void TDManager::Flush() {
    if (ProductAnalyticsBackend* sdk = Ready()) {
        sdk->Flush();
    }
}

std::optional<std::string> TDManager::GetLocalRegion() {
    ProductAnalyticsBackend* sdk = Ready();
    return sdk != nullptr ? sdk->GetLocalRegion() : std::nullopt;
}

bool TDManager::IsInitialized() {
    // Reads the flag without going through Ready, so asking never starts the SDK.
    return State().isInit;
}

bool TDManager::InitFailed() {
    return State().initFailed;
}

std::string TDManager::CurrentUserId() {
    return State().currentUserId;
}

}  // namespace Veltra
