/*
 * Collects the ids of an app activation and posts them as JSON to the attribution service. Init
 * takes the values from its caller, AutoSetup from the facade and the preferences; both fill the
 * one AttributionState and then go through DecideAndReport. That step applies the debug ids, works
 * out canReport and sends the body if it holds. The getters read the same state, so they show the
 * values after any override.
 */
#include "sdk/attribution/attribution.h"

#include <utility>

#include "base/enum_names.h"
#include "base/json_document.h"
#include "base/log.h"
#include "engine/prefs/preference_store.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/runtime.h"
#include "sdk/core/service_hosts.h"
#include "sdk/core/vlt.h"
#include "sdk/http/http.h"

#include <nlohmann/json.hpp>

namespace Veltra::MediaAttribution {

namespace {

struct AttributionState {
    std::string appId;
    std::string openId;
    std::string qyrId;
    std::string clickId;
    std::string os;
    bool canReport = false;
};

// One state per runtime. Before the first Init or AutoSetup the getters return empty strings and
// canReport returns false.
AttributionState& State() {
    return Runtime::Get().State<AttributionState>();
}

// The text under the new key, else the facade's old key (copied to the new one), else empty.
std::string StoredId(std::string_view key, std::string_view oldKey) {
    engine::PreferenceStore& prefs = Runtime::Get().Prefs();
    if (std::string value = prefs.GetString(key); !value.empty()) {
        return value;
    }
    std::string old = prefs.GetString(oldKey);
    if (!old.empty()) {
        // Copying makes the next start find the id under the new key; the old entry stays where it
        // is.
        prefs.SetString(key, old);
    }
    return old;
}

void ApplyDebugOverride(AttributionState& state) {
    const RemoteConfig* config = RemoteConfig::Instance();
    // The override needs the remote flag, an environment other than Release and a loaded
    // configuration. If one is absent, the ids stay as set.
    if (!Attribution::DebugAttribution() || Vlt::Env() == RuntimeEnv::Release ||
        config == nullptr) {
        return;
    }
    // Both ids are replaced without a look at the result. With the flag on and only
    // "QyrIdForDebug" configured, clickId becomes empty, canReport turns false and nothing is
    // sent.
    state.qyrId = config->GetCustomString("QyrIdForDebug", "");
    state.clickId = config->GetCustomString("ClickIdForDebug", "");
}

void Report(const AttributionState& state) {
    if (!state.canReport) {
        return;
    }
    // All five values go out, though os may be empty: it takes no part in the canReport decision.
    const base::Json body = {{"appId", state.appId},
                             {"openId", state.openId},
                             {"os", state.os},
                             {"qyrId", state.qyrId},
                             {"clickId", state.clickId}};
    base::LogInfo("{} reporting the activation", Attribution::Tag);
    // The outcome is not examined.
    static_cast<void>(Http::PostAsync<std::string>(Uri(Attribution::ApiUrl()), Http::HeadersJson(),
                                                   base::DumpJson(body), false));
}

void DecideAndReport(AttributionState& state) {
    // The override has to come first, because canReport is judged on the ids that will be sent and
    // not on those passed in.
    ApplyDebugOverride(state);
    state.canReport = !state.appId.empty() && !state.openId.empty() && !state.clickId.empty() &&
                      !state.qyrId.empty();
    Report(state);
}

}  // namespace

std::string Attribution::ApiUrl() {
    return "https://" + std::string(ServiceHosts::kAttribution) + std::string(ApiPath);
}

void Attribution::Init(std::string appId, std::string openId, std::string qyrId,
                       std::string clickId, std::string os) {
    // Every field is overwritten, so nothing from an earlier call carries over into this report.
    AttributionState& state = State();
    state.appId = std::move(appId);
    state.openId = std::move(openId);
    state.qyrId = std::move(qyrId);
    state.clickId = std::move(clickId);
    state.os = std::move(os);
    DecideAndReport(state);
}

void Attribution::AutoSetup() {
    AttributionState& state = State();
    state.appId = Vlt::AppId();
    state.openId = Vlt::OpenId();
    state.os = std::string(base::EnumName(Vlt::OS()));
    // The launch query would come first; no host of this build passes one.
    state.qyrId = StoredId(KeyQyrId, OldKeyQyrId);
    // Each id falls back on its own, so a new qyrId can be paired with a clickId from the old key.
    state.clickId = StoredId(KeyClickId, OldKeyClickId);
    DecideAndReport(state);
}

bool Attribution::UseNewAttribution() {
    const RemoteConfig* config = RemoteConfig::Instance();
    return config != nullptr && config->GetCustomBool("UserNewAttribution", false);
}

bool Attribution::DebugAttribution() {
    const RemoteConfig* config = RemoteConfig::Instance();
    return config != nullptr && config->GetCustomBool("DebugAttribution", false);
}

std::string Attribution::appId() {
    return State().appId;
}
std::string Attribution::openId() {
    return State().openId;
}
std::string Attribution::qyrId() {
    return State().qyrId;
}
std::string Attribution::clickId() {
    return State().clickId;
}
std::string Attribution::os() {
    return State().os;
}
bool Attribution::canReport() {
    return State().canReport;
}

}  // namespace Veltra::MediaAttribution
