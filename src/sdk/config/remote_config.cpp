/*
 * Holds the live remote configuration: a compiled-in asset gives the starting values, and Load
 * overlays them with a JSON file fetched from the project group's hosts. Each reply goes from
 * TryHost to Applies, which checks and parses it before it touches the live object, so a rejected
 * reply leaves the earlier values in place. Custom settings exist twice, as the list that is read
 * and copied and as the map that lookups use. The map must be rebuilt whenever the list changes,
 * which Instance and Applies both do.
 */
#include "sdk/config/remote_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "base/enum_names.h"
#include "base/json_codec.h"
#include "sdk/analytics/analytics.h"
#include "sdk/config/config_asset.h"
#include "sdk/core/runtime.h"
#include "sdk/core/service_hosts.h"
#include "sdk/core/text_parse.h"
#include "sdk/core/vlt.h"
#include "sdk/http/http.h"

namespace Veltra {

namespace {

// Each request of the load gives up after this long.
constexpr int kRequestTimeoutSeconds = 5;
// Cycles of a forced burst when the configuration asks for none.
constexpr int kDefaultRetryCycles = 3;
// Spaces out the cycles of a burst, so failing hosts are not asked without a break.
constexpr double kRetryPauseSeconds = 1;

// The hook is kept beside the instance, not in it, so it can be set before the asset has loaded.
struct RemoteConfigState {
    std::unique_ptr<RemoteConfig> instance;
    std::function<void(RemoteConfig&)> loadFailSuspend;
};

bool IsTrimmed(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Byte-order marks, spaces, tabs and line breaks off both ends.
std::string_view TrimBody(std::string_view body) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // Loops because marks and blanks may alternate: a mark, a line break and a second mark all go.
    while (true) {
        if (body.starts_with(kBom)) {
            body.remove_prefix(kBom.size());
        } else if (!body.empty() && IsTrimmed(body.front())) {
            body.remove_prefix(1);
        } else {
            break;
        }
    }
    while (true) {
        if (body.ends_with(kBom)) {
            body.remove_suffix(kBom.size());
        } else if (!body.empty() && IsTrimmed(body.back())) {
            body.remove_suffix(1);
        } else {
            break;
        }
    }
    // Still a view into the caller's buffer, valid only as long as that is.
    return body;
}

bool Applies(RemoteConfig& live, const HttpResponse<std::string>& reply) {
    if (reply.error || reply.statusCode < 200 || reply.statusCode > 299 || !reply.data) {
        return false;
    }
    const std::string_view body = TrimBody(*reply.data);
    // Turns away bodies that cannot be a JSON object, such as an HTML page sent with status 200,
    // before the parser sees them.
    if (body.empty() || body.front() != '{') {
        return false;
    }
    auto loaded = RemoteConfig::ReadRemoteFile(body);
    if (!loaded) {
        return false;
    }
    live.Copy(*loaded);
    // Copy replaces the customData list but not the map, so without this lookups would still give
    // the old values.
    live.RebuildCustomDataMap();
    return true;
}

base::Task<bool> TryHost(RemoteConfig& live, std::string url, HttpHeaders headers) {
    HttpResponse<std::string> reply;
    // The callback writes to a local of this coroutine, which stays alive across the await; the
    // reply is judged only after the request has finished.
    co_await Http::Get<std::string>(
        Uri(std::move(url)), std::move(headers),
        [&reply](HttpResponse<std::string> response) { reply = std::move(response); }, true,
        kRequestTimeoutSeconds);
    co_return Applies(live, reply);
}

}  // namespace

RemoteConfig* RemoteConfig::Instance() {
    auto& state = Runtime::Get().State<RemoteConfigState>();
    if (!state.instance) {
        state.instance = LoadConfigAsset<RemoteConfig>(kResource);
        if (state.instance) {
            // Built before the pointer is handed out, as the custom getters look only in the map.
            state.instance->RebuildCustomDataMap();
        }
    }
    return state.instance.get();
}

void RemoteConfig::SetLoadFailSuspend(std::function<void(RemoteConfig&)> hook) {
    Runtime::Get().State<RemoteConfigState>().loadFailSuspend = std::move(hook);
}

// The legacy spelling is tried before the enum names. An unknown name throws instead of falling
// back to a group, so LogStoreUrl and Load deal with an empty one before calling.
ProjectGroup RemoteConfig::ParseProjectGroup(std::string_view text) {
    if (text == LegacyOverSeaProjectGroup) {
        return ProjectGroup::OverSea;
    }
    if (const auto group = base::EnumFromName<ProjectGroup>(text)) {
        return *group;
    }
    throw std::invalid_argument(fmt::format("[RemoteConfig] no project group is named '{}'", text));
}

std::string RemoteConfig::LogStoreUrl() const {
    if (projectGroup.empty()) {
        return {};
    }
    return DefaultHostTables().logStoreUrls.at(ParseProjectGroup(projectGroup));
}

// Load does not use this address; it builds its own from the primary and fallback host tables.
std::string RemoteConfig::CdnUrl() const {
    return "https://" + DefaultHostTables().cdnDomains.at(ParseProjectGroup(projectGroup)) +
           "/RemoteConfig/" + appId + ".json";
}

bool RemoteConfig::HasCustomData(const std::string& key) const {
    return customDataMap.contains(key);
}

std::string RemoteConfig::GetCustomString(const std::string& key, std::string defaultVal) const {
    const auto found = customDataMap.find(key);
    if (found == customDataMap.end()) {
        return defaultVal;
    }
    return found->second;
}

// Text that does not parse as a number gives the default, just as a missing key does; the long and
// float forms follow the same rule.
std::int32_t RemoteConfig::GetCustomInt(const std::string& key, std::int32_t defaultVal) const {
    const auto found = customDataMap.find(key);
    return found == customDataMap.end() ? defaultVal
                                        : ParseInt32(found->second).value_or(defaultVal);
}

std::int64_t RemoteConfig::GetCustomLong(const std::string& key, std::int64_t defaultVal) const {
    const auto found = customDataMap.find(key);
    return found == customDataMap.end() ? defaultVal
                                        : ParseInt64(found->second).value_or(defaultVal);
}

float RemoteConfig::GetCustomFloat(const std::string& key, float defaultVal) const {
    const auto found = customDataMap.find(key);
    return found == customDataMap.end() ? defaultVal
                                        : ParseFloat(found->second).value_or(defaultVal);
}

// Unlike the number getters, this uses the default only for a missing key: a stored "yes" reads as
// false even when defaultVal is true.
bool RemoteConfig::GetCustomBool(const std::string& key, bool defaultVal) const {
    const auto found = customDataMap.find(key);
    if (found == customDataMap.end()) {
        return defaultVal;
    }
    std::string text = found->second;
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "1" || text == "true";
}

void RemoteConfig::RebuildCustomDataMap() {
    // Drops keys that the new list no longer has. When a key occurs twice in the list, the later
    // entry wins.
    customDataMap.clear();
    for (const auto& entry : customData) {
        customDataMap[entry.key] = entry.value;
    }
}

// The file on the project group's primary host, then on its fallback. Unless forced, one pair of
// attempts decides: a failure keeps the asset's values. A forced load runs bursts of retry
// cycles (both hosts, then a second of real time) until one applies; between bursts the
// suspend hook, when set, may hold it until ContinueReLoadRemoteConfig or clear the force.
base::Task<> RemoteConfig::Load() {
    // Without a project group there is no host to ask, so the load ends with no request and no
    // analytics event.
    if (projectGroup.empty()) {
        co_return;
    }
    const ProjectGroup group = ParseProjectGroup(projectGroup);
    const HttpHeaders headers{{"cache-control", "no-cache"}};
    const HostTables& tables = DefaultHostTables();
    // Start-up has copied the app id into the facade by now; a load of its own before any
    // start-up goes by this object's id.
    const std::string id = Vlt::impl() != nullptr ? Vlt::AppId() : appId;
    const std::string path = "/RemoteConfig/" + id + ".json";
    const std::string primary = "https://" + tables.aliCdnDomains.at(group) + path;
    const std::string fallback = "https://" + tables.secondaryCdnDomains.at(group) + path;

    if (co_await TryHost(*this, primary, headers)) {
        Analytics::LogRemoteConfigLoadComplete();
        co_return;
    }
    if (co_await TryHost(*this, fallback, headers)) {
        Analytics::LogRemoteConfigLoadComplete();
        co_return;
    }
    for (;;) {
        // Tested at the start of every round, so clearing the force during a burst or a suspension
        // ends the load here, with the failure reported once.
        if (!forceLoadRemote) {
            Analytics::LogRemoteConfigLoadFail();
            co_return;
        }
        // Zero or less means 3 cycles. With two requests of at most 5 seconds and a 1-second pause
        // in each, such a burst lasts up to about 33 seconds.
        const int cycles = autoRetryCount > 0 ? autoRetryCount : kDefaultRetryCycles;
        for (int cycle = 0; cycle < cycles; ++cycle) {
            ReLoadRemoteContinue = true;
            if (co_await TryHost(*this, primary, headers)) {
                Analytics::LogRemoteConfigLoadComplete();
                co_return;
            }
            if (co_await TryHost(*this, fallback, headers)) {
                Analytics::LogRemoteConfigLoadComplete();
                co_return;
            }
            co_await base::WaitRealSeconds{kRetryPauseSeconds};
        }
        // A copy, so the hook may replace itself through SetLoadFailSuspend while it is running.
        const auto hook = Runtime::Get().State<RemoteConfigState>().loadFailSuspend;
        if (hook) {
            // Cleared before the call, not after: a hook that resumes the load at once sets it
            // back to true, and that answer would otherwise be lost.
            ReLoadRemoteContinue = false;
            hook(*this);
            if (!ReLoadRemoteContinue) {
                const base::WaitUntil resumed{[this] { return ReLoadRemoteContinue; }};
                co_await resumed;
            }
        }
    }
}

base::Task<> RemoteConfig::LoadAsync() {
    co_await Load();
}

// Fields not listed keep the live object's values, among them projectGroup, forceLoadRemote and
// autoRetryCount, which steer Load itself.
void RemoteConfig::Copy(const RemoteConfig& src) {
    appId = src.appId;
    appName = src.appName;
    fallbackAppVersion = src.fallbackAppVersion;
    reviewAppVersion = src.reviewAppVersion;
    if (src.adIdConfig) {
        if (!adIdConfig) {
            adIdConfig = std::make_shared<AdIdConfig>();
        }
        // Filled in place instead of taking over the source's pointer, because other
        // configurations may share this record and must see the new units.
        adIdConfig->CopyFrom(*src.adIdConfig);
    }
    isUnderReview = src.isUnderReview;
    forceLogin = src.forceLogin;
    disableDebuggingFeatures = src.disableDebuggingFeatures;
    bannerAdDelay = src.bannerAdDelay;
    customAdDelay = src.customAdDelay;
    logLevel = src.logLevel;
    enableAliyunTrack = src.enableAliyunTrack;
    enableGravityTrack = src.enableGravityTrack;
    offerId = src.offerId;
    paymentImageUrl = src.paymentImageUrl;
    // A rate of zero or below becomes 100, while 10 stays 10.
    exchangeRate = src.exchangeRate > 0 ? src.exchangeRate : 100;
    trackRate = src.trackRate;
    enableClientTracking = src.enableClientTracking;
    corpId = src.corpId;
    customerServiceUrl = src.customerServiceUrl;
    forceTrueShare = src.forceTrueShare;
    pullBackDelay = src.pullBackDelay;
    gravity = src.gravity;
    // The three share settings keep their live values when the source has none; the plain fields
    // above are overwritten every time.
    if (src.shareTemplateIds) {
        shareTemplateIds = src.shareTemplateIds;
    }
    if (src.shareTitles) {
        shareTitles = src.shareTitles;
    }
    if (src.shareImageUrls) {
        shareImageUrls = src.shareImageUrls;
    }
    customData = src.customData;
}

}  // namespace Veltra
