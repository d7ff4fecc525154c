/*
 * Connects the attribution SDK to the rest of the program in both directions. Init hands the SDK
 * its keys and a Receiver, and the Receiver passes every callback on to the manager's static
 * handlers, which log it. The live manager, the receiver and the started SDK sit in one
 * ManagerState kept by the Runtime, so handlers on other threads need no component to work. The
 * state's mutex covers the manager's creation and the SDK pointer, and it is released before any
 * call into the SDK, since the SDK may call back from inside that call.
 */
#include "sdk/attribution/appsflyer_manager.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>
#include <vector>

#include "base/json_document.h"
#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "sdk/attribution/attribution_backend.h"
#include "sdk/config/native_config.h"
#include "sdk/core/runtime.h"

namespace Veltra {

namespace {

// The SDK's callbacks go to the manager's class-wide handlers, so a callback that arrives late
// on another thread never reaches a component.
class Receiver final : public AttributionReceiver {
public:
    void requestResponseReceived(const std::string& response) override {
        AppsflyerManager::requestResponseReceived(response);
    }
    void inAppResponseReceived(const std::string& response) override {
        AppsflyerManager::inAppResponseReceived(response);
    }
    void onConversionDataSuccess(const std::string& data) override {
        AppsflyerManager::onConversionDataSuccess(data);
    }
    void onConversionDataFail(const std::string& error) override {
        AppsflyerManager::onConversionDataFail(error);
    }
    void onAppOpenAttribution(const std::string& data) override {
        AppsflyerManager::onAppOpenAttribution(data);
    }
    void onAppOpenAttributionFailure(const std::string& error) override {
        AppsflyerManager::onAppOpenAttributionFailure(error);
    }
    void didReceivePurchaseRevenueValidationInfo(const std::string& validationInfo) override {
        AppsflyerManager::didReceivePurchaseRevenueValidationInfo(validationInfo);
    }
    void didReceivePurchaseRevenueError(const std::string& error) override {
        AppsflyerManager::didReceivePurchaseRevenueError(error);
    }
    std::map<std::string, std::string> PurchaseRevenueAdditionalParametersForProducts(
        std::size_t products, std::size_t transactions) override {
        // Unlike the notices, this callback hands a value back: the connector waits for the map,
        // so the handler must build it at once on the calling thread.
        return AppsflyerManager::PurchaseRevenueAdditionalParametersForProducts(products,
                                                                                transactions);
    }
    std::map<std::string, std::string> PurchaseRevenueAdditionalParametersStoreKit2ForProducts(
        std::size_t products, std::size_t transactions) override {
        return AppsflyerManager::PurchaseRevenueAdditionalParametersStoreKit2ForProducts(
            products, transactions);
    }
};

// Reached through Runtime::State, so the handlers and Init share one copy per runtime.
struct ManagerState {
    std::mutex syncRoot;  // the instance's creation and the started SDK
    // Weak, because the scene owns the component. Once the scene drops it, lock() yields null and
    // the next Instance call makes a new manager.
    std::weak_ptr<AppsflyerManager> instance;
    // Created together with the state and kept across Init calls, so that unsubscribing names the
    // same object that was subscribed before. A fresh receiver for each Init would leave the old
    // subscription in place.
    std::shared_ptr<AttributionReceiver> receiver = std::make_shared<Receiver>();
    AttributionBackend* sdk = nullptr;  // held by the runtime's environment, once started
};

// The SDK's logger once the SDK has started, else the SDK's own log.
void SdkLog(const std::string& method, const std::string& message) {
    // A callback can come in when no runtime is current; the message then goes to the base log
    // instead of being lost.
    Runtime* runtime = Runtime::Current();
    AttributionBackend* sdk = nullptr;
    if (runtime != nullptr) {
        ManagerState& state = runtime->State<ManagerState>();
        // The lock covers only the copying of the pointer. Holding it during sdk->Log would
        // deadlock if the SDK answered with a callback on the same thread, because that callback
        // logs through here and std::mutex is not recursive.
        std::lock_guard guard(state.syncRoot);
        sdk = state.sdk;
    }
    if (sdk != nullptr) {
        sdk->Log(method, message);
    } else {
        base::LogInfo("{} {}: {}", AppsflyerManager::Tag, method, message);
    }
}

// Walks the tree depth first. A node that carries a manager is disabled and destroyed as a whole,
// so its children are not visited separately.
void RemoveManagers(engine::Node& node) {
    if (auto* manager = node.GetComponent<AppsflyerManager>()) {
        manager->SetEnabled(false);
        node.Destroy();
        return;
    }
    // The list is taken into a local before the recursion, because the calls below may destroy the
    // very children being walked.
    const auto children = node.Children();
    for (const auto& child : children) {
        RemoveManagers(*child);
    }
}

// Counts travel as decimal text: 2 products and 3 transactions give product_count "2" and
// transaction_count "3".
std::map<std::string, std::string> AdditionalParameters(std::string_view version,
                                                        std::string_view value,
                                                        std::size_t products,
                                                        std::size_t transactions) {
    return {{"storekit_version", std::string(version)},
            {"additional_param", std::string(value)},
            {"product_count", std::to_string(products)},
            {"transaction_count", std::to_string(transactions)}};
}

}  // namespace

AppsflyerManager* AppsflyerManager::Instance() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr || !runtime->IsPlaying()) {
        return nullptr;
    }
    ManagerState& state = runtime->State<ManagerState>();
    // The usual path, without the lock. A manager that reports Deaf() counts as none and is
    // replaced below.
    if (auto live = state.instance.lock(); live && !live->Deaf()) {
        return live.get();
    }
    std::lock_guard guard(state.syncRoot);
    // Looks again under the lock, so a manager made between the first look and the lock is
    // returned instead of being removed and made twice.
    if (auto live = state.instance.lock(); live && !live->Deaf()) {
        return live.get();
    }
    engine::Scene& scene = *runtime->Scene();
    // Must run before the new node exists, since it removes every manager found under the root and
    // would take the new one too.
    RemoveManagers(scene.Root());
    // The scene lives as long as play does, so the object survives every change of screen.
    engine::Node& node = scene.CreateNode("AppsflyerManager");
    auto& manager = node.AddComponent<AppsflyerManager>();
    state.instance = manager.WeakAs<AppsflyerManager>();
    // The pointer does not own the manager: it stays valid only while the scene keeps the node, so
    // callers should ask Instance again instead of storing it.
    return &manager;
}

void AppsflyerManager::Init() {
    Runtime& runtime = Runtime::Get();
    const NativeConfig* native = NativeConfig::Instance();
    const NativeData* data = native != nullptr ? &native->nativeData() : nullptr;
    // A missing configuration object and an empty key end the same way: an error in the log and no
    // change to the state, so SdkLog keeps using the base log.
    if (data == nullptr || data->appsFlyerDevkey.empty() || data->appsFlyerAppId.empty()) {
        base::LogError("AppsFlyer Devkey or AppId is null!");
        return;
    }
    AttributionBackend* sdk = runtime.Env().attribution.get();
    if (sdk == nullptr) {
        base::LogWarning("{} no attribution SDK is installed in this build", Tag);
        return;
    }
    ManagerState& state = runtime.State<ManagerState>();
    {
        std::lock_guard guard(state.syncRoot);
        // Set before Initialize, so that callbacks arriving during the calls below already reach
        // the SDK's logger. The inner block ends the lock first, because those callbacks take it
        // as well.
        state.sdk = sdk;
    }
    const auto& receiver = state.receiver;
    // Makes a repeated Init harmless to the subscription: the backend would deliver each notice
    // twice to a receiver subscribed twice, and removing one that is not subscribed does nothing.
    sdk->UnsubscribeResponses(receiver);
    sdk->SubscribeResponses(receiver);
    sdk->Initialize(data->appsFlyerDevkey, data->appsFlyerAppId, receiver);
    sdk->BuildPurchaseConnector(PurchaseConnectorOptions{}, receiver);
    sdk->StartObservingTransactions();
    sdk->Start();
    // Comes after Start, so stored events are handed to an SDK that is already running. SetSdk
    // precedes the resend so that the cache has its SDK by then.
    AppsFlyerEventCache::SetSdk(sdk);
    AppsFlyerEventCache::ResendCachedEvents();
    base::LogInfo("AppsFlyer SDK + Purchase Connector initialized successfully");
}

void AppsflyerManager::requestResponseReceived(const std::string& response) {
    const AttributionResponse parsed = ParseRequestResponse(response);
    // Each response is logged under two method names, and the first message starts with a space:
    // status 200 gives " status code 200" and then "status code 200".
    SdkLog("AppsFlyerOnRequestResponse", " status code " + std::to_string(parsed.statusCode));
    SdkLog("requestResponseReceived", "status code " + std::to_string(parsed.statusCode));
}

void AppsflyerManager::inAppResponseReceived(const std::string& response) {
    const AttributionResponse parsed = ParseRequestResponse(response);
    SdkLog("AppsFlyerOnInAppResponse", " status code " + std::to_string(parsed.statusCode));
    SdkLog("inAppResponseReceived", "status code " + std::to_string(parsed.statusCode));
    // The only handler that passes its result on. An unreadable response still reaches the cache,
    // with status 0.
    AppsFlyerEventCache::HandleInAppResponse(parsed);
}

void AppsflyerManager::onConversionDataSuccess(const std::string& data) {
    SdkLog("onConversionDataSuccess", data);
}

void AppsflyerManager::onConversionDataFail(const std::string& error) {
    SdkLog("onConversionDataFail", error);
}

void AppsflyerManager::onAppOpenAttribution(const std::string& data) {
    SdkLog("onAppOpenAttribution", data);
}

void AppsflyerManager::onAppOpenAttributionFailure(const std::string& error) {
    SdkLog("onAppOpenAttributionFailure", error);
}

// The validation carries the purchase's details; only its kind is logged.
void AppsflyerManager::didReceivePurchaseRevenueValidationInfo(const std::string& validationInfo) {
    base::LogInfo("{} purchase validation succeeded", Tag);
    const auto json = base::ParseJson(validationInfo);
    // Text that is no JSON object leaves just the general success line above.
    if (!json || !json->is_object()) {
        return;
    }
    // The kinds are tested in order, so a validation with both keys is logged as an in-app
    // purchase, and one with neither adds no line.
    if (json->contains("productPurchase")) {
        base::LogInfo("{} Android in-app purchase validated", Tag);
    } else if (json->contains("subscriptionPurchase")) {
        base::LogInfo("{} Android subscription validated", Tag);
    }
}

void AppsflyerManager::didReceivePurchaseRevenueError(const std::string& error) {
    base::LogError("{} Purchase validation error: {}", Tag, error);
}

std::map<std::string, std::string> AppsflyerManager::PurchaseRevenueAdditionalParametersForProducts(
    std::size_t products, std::size_t transactions) {
    return AdditionalParameters("1.0", "sk1_value", products, transactions);
}

std::map<std::string, std::string>
AppsflyerManager::PurchaseRevenueAdditionalParametersStoreKit2ForProducts(
    std::size_t products, std::size_t transactions) {
    return AdditionalParameters("2.0", "sk2_value", products, transactions);
}

AttributionResponse AppsflyerManager::ParseRequestResponse(const std::string& response) {
    return ReadAttributionResponse(response);
}

}  // namespace Veltra
