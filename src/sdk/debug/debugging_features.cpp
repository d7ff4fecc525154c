#include "sdk/debug/debugging_features.h"

#include "engine/prefs/preference_store.h"
#include "sdk/cloud/game_data_manager.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/runtime.h"
#include "sdk/core/vlt.h"
#include "sdk/debug/debugging_ui.h"
#include "sdk/iap/tracking.h"

namespace Veltra {

namespace {

struct DebuggingState {
    bool isDebuggingIaaTracking = false;
    std::string debuggingQyrId;
};

DebuggingState& State() {
    return Runtime::Get().State<DebuggingState>();
}

}  // namespace

bool DebuggingFeatures::IsDebuggingIaaTracking() {
    return State().isDebuggingIaaTracking;
}

std::string DebuggingFeatures::DebuggingQyrId() {
    return State().debuggingQyrId;
}

void DebuggingFeatures::Run() {
    RunDebugIaaTracking();
    RunClearData();
}

void DebuggingFeatures::RunDebugIaaTracking() {
    engine::PreferenceStore& prefs = Runtime::Get().Prefs();
    if (prefs.GetInt(KeyDebugIaaTracking) != 1) {
        return;
    }
    DebuggingState& state = State();
    state.isDebuggingIaaTracking = true;
    state.debuggingQyrId = prefs.GetString(KeyDebugQyrId);
    prefs.DeleteKey(KeyDebugIaaTracking);
    prefs.DeleteKey(KeyDebugQyrId);
}

void DebuggingFeatures::RunClearData() {
    engine::PreferenceStore& prefs = Runtime::Get().Prefs();
    if (prefs.GetInt(KeyClearData) == 1) {
        prefs.DeleteAll();
    }
}

// The switches are asked for to outlast this run, so they are written through at once.
void DebuggingFeatures::DebugIaaTracking(std::string qyrId) {
    engine::PreferenceStore& prefs = Runtime::Get().Prefs();
    prefs.SetInt(KeyDebugIaaTracking, 1);
    prefs.SetString(KeyDebugQyrId, std::move(qyrId));
    prefs.Flush();
}

void DebuggingFeatures::ClearData() {
    engine::PreferenceStore& prefs = Runtime::Get().Prefs();
    prefs.SetInt(KeyClearData, 1);
    prefs.Flush();
    if (GameDataManager* manager = GameDataManager::Instance()) {
        manager->ClearCloudData();
    }
}

void DebuggingFeatures::TestIapTracking() {
    IAP::Order order;
    order.appId = Vlt::AppId();
    order.openId = Vlt::OpenId();
    order.productId = "dummy-product-id";
    order.amount = 100;
    order.status = "Completed";
    IAP::Tracking::TrackOrder(std::move(order));
}

void DebuggingFeatures::CreateDebuggingUI() {
    const RemoteConfig* config = RemoteConfig::Instance();
    if (Vlt::Env() != RuntimeEnv::Release && config != nullptr &&
        !config->disableDebuggingFeatures) {
        DebuggingUI::Enable();
    }
}

}  // namespace Veltra
