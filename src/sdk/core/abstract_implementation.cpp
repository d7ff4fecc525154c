#include "sdk/core/abstract_implementation.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <optional>

#include "base/json_codec.h"
#include "base/log.h"
#include "engine/prefs/preference_store.h"
#include "sdk/analytics/analytics.h"
#include "sdk/config/ab_test_config.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/calendar.h"
#include "sdk/core/coroutine_runner.h"
#include "sdk/core/runtime.h"
#include "sdk/core/service_hosts.h"
#include "sdk/core/text_parse.h"
#include "sdk/http/http_json.h"

namespace Veltra::Impl {

namespace {

// The player-group query gives up after this long.
constexpr int kGroupTimeoutSeconds = 5;
// The legacy first-login value was counted in UTC+8.
constexpr std::int64_t kLegacyZoneSeconds = std::int64_t{8} * 3600;
constexpr std::int64_t kSecondsPerDay = 86400;
// About 3000 years either side of 1970: a stored first login beyond that is damage.
constexpr std::int64_t kLegacySecondsLimit = 100'000'000'000;

bool Succeeded(std::int64_t status) {
    return status >= 200 && status <= 299;
}

template <class T>
void Detach(base::Task<T> task) {
    (void)task;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

std::string AbstractImplementation::ShareCountUrl() {
    return fmt::format("https://{}/share-count", ServiceHosts::kStorage);
}

std::string AbstractImplementation::AbGroupUri() {
    return fmt::format("https://{}/game/misc/api/app-group/player-group", ServiceHosts::kService);
}

void AbstractImplementation::OnGetOpenId(Action<> handler) {
    if (!OpenId.empty()) {
        handler();
    } else {
        onGetOpenId.Add(std::move(handler));
    }
}

void AbstractImplementation::OnGetUnionId(Action<> handler) {
    if (!UnionId.empty()) {
        handler();
    } else {
        onGetUnionId.Add(std::move(handler));
    }
}

void AbstractImplementation::OnGetQyrId(Action<> handler) {
    if (!QyrId.empty()) {
        handler();
    } else {
        onGetQyrId.Add(std::move(handler));
    }
}

void AbstractImplementation::OnGetClickId(Action<> handler) {
    if (!ClickId.empty()) {
        handler();
    } else {
        onGetClickId.Add(std::move(handler));
    }
}

void AbstractImplementation::OnGetAid(Action<> handler) {
    if (!Aid.empty()) {
        handler();
    } else {
        onGetAid.Add(std::move(handler));
    }
}

void AbstractImplementation::OnGetUserSource(Action<> handler) {
    if (UserSource != UserSourceEnum::Unknown) {
        handler();
    } else {
        onGetUserSource.Add(std::move(handler));
    }
}

void AbstractImplementation::OnGetOS(Action<> handler) {
    if (OS != RuntimeOS::Unknown) {
        handler();
    } else {
        onGetOS.Add(std::move(handler));
    }
}

void AbstractImplementation::OnEnterFromShare(Action<const ShareQueryMap&> handler) {
    onEnterFromShare.Add(handler);
    if (IsFromShare) {
        handler(FromShareQuery);
    }
}

void AbstractImplementation::OnEnterFromSidebar(Action<> handler) {
    onEnterFromSidebar.Add(handler);
    if (IsFromSidebar) {
        handler();
    }
}

void AbstractImplementation::OnEnterFromDesktop(Action<> handler) {
    onEnterFromDesktop.Add(handler);
    if (IsFromDesktop) {
        handler();
    }
}

void AbstractImplementation::OnEnterFromFavorite(Action<> handler) {
    onEnterFromFavorite.Add(handler);
    if (IsFromFavorite) {
        handler();
    }
}

void AbstractImplementation::OnEnterFromGameCenter(Action<> handler) {
    onEnterFromGameCenter.Add(handler);
    if (IsFromGameCenter) {
        handler();
    }
}

void AbstractImplementation::OnOfficialAccountJustFollowed(Action<> handler) {
    onOfficialAccountJustFollowed.Add(handler);
    if (IsOfficialAccountJustFollowed) {
        handler();
    }
}

void AbstractImplementation::SetOpenId(std::string value) {
    OpenId = std::move(value);
    onGetOpenId.Invoke();
}

void AbstractImplementation::SetUnionId(std::string value) {
    UnionId = std::move(value);
    onGetUnionId.Invoke();
}

void AbstractImplementation::SetSessionKey(std::string value) {
    SessionKey = std::move(value);
    onGetSessionKey.Invoke();
}

void AbstractImplementation::SetQyrId(std::string value) {
    QyrId = std::move(value);
    Runtime::Get().Prefs().SetString(KeyQyrId, QyrId);
    onGetQyrId.Invoke();
}

void AbstractImplementation::SetClickId(std::string value) {
    ClickId = std::move(value);
    Runtime::Get().Prefs().SetString(KeyClickId, ClickId);
    onGetClickId.Invoke();
}

void AbstractImplementation::SetAid(std::string value) {
    Aid = std::move(value);
    onGetAid.Invoke();
}

void AbstractImplementation::SetUserSource(UserSourceEnum value) {
    UserSource = value;
    onGetUserSource.Invoke();
}

void AbstractImplementation::SetOS(RuntimeOS value) {
    OS = value;
    onGetOS.Invoke();
}

// A login from the stored ids, for a host that has reported activation and conversion before.
bool AbstractImplementation::LoginLocally(bool forceLoginOnce) {
    const RemoteConfig* config = RemoteConfig::Instance();
    if (forceLoginOnce || (config != nullptr && config->forceLogin)) {
        return false;
    }
    engine::PreferenceStore& prefs = Runtime::Get().Prefs();
    isActivationReported = prefs.GetInt(KeyIsActiveReported) == 1;
    if (!isActivationReported) {
        return false;
    }
    isConversionReported = prefs.GetInt(KeyIsConversionReported) == 1;
    if (!isConversionReported) {
        return false;
    }
    std::string openId = prefs.GetString(KeyOpenId);
    std::string sessionKey = prefs.GetString(KeySessionKey);
    if (openId.empty()) {
        return false;
    }
    Analytics::LogLoginComplete("local");
    SetOpenId(std::move(openId));
    SetSessionKey(std::move(sessionKey));
    return true;
}

// A share the player entered from counts for the player who shared, never for oneself. Any
// failure ends it silently.
void AbstractImplementation::ReportEnterFromShare(std::string shareQuery) {
    const auto query = base::DeserializeJson<ShareQuery>(shareQuery);
    if (!query || query->from == OpenId) {
        return;
    }
    const ShareCountPayload payload{AppId, OpenId, query->from};
    try {
        CoroutineRunner::StartCoroutine(Http::Post<std::string>(
            ShareCountUrl(), Http::HeadersJson(), base::SerializeJson(payload)));
    } catch (const std::exception&) {
    }
}

void AbstractImplementation::GetShareCount(Action<> onSuccess, Action<> onFail) {
    const auto fetch = [](AbstractImplementation* self, std::string url, Action<> success,
                          Action<> fail) -> base::Task<> {
        // The ids go in as they are, so the address may not parse: that is a failed query.
        std::optional<Uri> uri;
        try {
            uri.emplace(std::move(url));
        } catch (const std::exception& e) {
            base::LogError("[Vlt] the share-count query cannot be made: {}", e.what());
            fail();
            co_return;
        }
        const auto reply = co_await Http::GetAsync<ApiResponse<ShareCountResponse>>(*uri);
        const bool ok = !reply.error && Succeeded(reply.statusCode) && reply.data &&
                        reply.data->errCode == 0 && reply.data->data;
        if (!ok) {
            fail();
            co_return;
        }
        self->DailyShareCount = reply.data->data->daily;
        self->LifeTimeShareCount = reply.data->data->lifeTime;
        success();
    };
    Detach(fetch(this, ShareCountUrl() + "?appId=" + AppId + "&openId=" + OpenId,
                 std::move(onSuccess), std::move(onFail)));
}

base::Task<bool> AbstractImplementation::SubscribeMessage(std::vector<std::string> templateIds,
                                                          bool /*successWhenAllAccept*/) {
    subscribedMessages.insert(subscribedMessages.end(), templateIds.begin(), templateIds.end());
    co_return true;
}

base::Task<bool> AbstractImplementation::IsMessageSubscribed(std::vector<std::string> templateIds) {
    co_return std::any_of(templateIds.begin(), templateIds.end(), [this](const std::string& id) {
        return std::find(subscribedMessages.begin(), subscribedMessages.end(), id) !=
               subscribedMessages.end();
    });
}

void AbstractImplementation::SetupLoginDays() {
    Runtime& runtime = Runtime::Get();
    engine::PreferenceStore& prefs = runtime.Prefs();
    std::string text = prefs.GetString(KeyFirstLoginDay);
    if (text.empty()) {
        const std::string legacy = prefs.GetString(KeyLegacyFirstLoginDay);
        if (!legacy.empty()) {
            prefs.DeleteKey(KeyLegacyFirstLoginDay);
            // A value that is not a whole number of seconds, or lies beyond any calendar the
            // count can mean, is dropped, and the count starts over.
            const auto seconds = ParseInt64(legacy);
            if (seconds && *seconds >= -kLegacySecondsLimit && *seconds <= kLegacySecondsLimit) {
                const std::int64_t epochDay = base::kUnixEpochTicks / base::kTicksPerDay;
                const std::int64_t day =
                    epochDay + FloorDiv(*seconds + kLegacyZoneSeconds, kSecondsPerDay);
                text = ShortDateText(day);
                prefs.SetString(KeyFirstLoginDay, text);
            }
        }
    }
    const std::int64_t today = TodayLocal(runtime.Clock());
    if (const auto first = ParseShortDate(text)) {
        FirstLoginDay = *first;
    } else {
        FirstLoginDay = today;
        prefs.SetString(KeyFirstLoginDay, ShortDateText(today));
    }
    LoginDays = today - FirstLoginDay;
    prefs.SetString(KeyLastLoginDay, ShortDateText(today));
}

base::Routine AbstractImplementation::LoadABGroup() {
    const ABTestConfig* config = ABTestConfig::Instance();
    if (config == nullptr) {
        base::LogWarning("[Vlt] no ABTestConfig asset: the player has no A/B groups");
        ABGroupLoadFinished = true;
        co_return;
    }
    const ABTestConfig::PlatformConfig& platform = config->ios;
    if (!platform.enabled || platform.keyList.empty()) {
        ABGroupLoadFinished = true;
        co_return;
    }
    std::optional<Uri> uri;
    try {
        uri.emplace(fmt::format("{}?appId={}&openId={}&keyList={}", AbGroupUri(), AppId, OpenId,
                                fmt::join(platform.keyList, ",")));
    } catch (const std::exception& e) {
        base::LogError("[Vlt] the player-group query cannot be made: {}", e.what());
        ABGroupLoadFinished = true;
        co_return;
    }
    HttpResponse<ApiResponse<ABGroupResponse>> reply;
    co_await Http::Get<ApiResponse<ABGroupResponse>>(
        std::move(*uri), Http::HeadersJson(),
        [&reply](HttpResponse<ApiResponse<ABGroupResponse>> response) {
            reply = std::move(response);
        },
        true, kGroupTimeoutSeconds);
    const bool ok = !reply.error && Succeeded(reply.statusCode) && reply.data &&
                    reply.data->errCode == 0 && reply.data->data &&
                    !reply.data->data->group.empty();
    if (ok) {
        ABGroupList = reply.data->data->group;
        for (const ABGroup& group : ABGroupList) {
            Analytics::UpdateGravitySuperProperties(group.key, group.abTest);
        }
    }
    ABGroupLoadFinished = true;
}

base::Task<std::int32_t> AbstractImplementation::GetABTest(std::string key) {
    // Nothing else starts the group load: the first question does.
    if (!ABGroupLoadStarted) {
        ABGroupLoadStarted = true;
        if (CoroutineRunner::StartCoroutine(LoadABGroup()) == base::RoutineId{}) {
            // Nothing would ever finish the load: answer no group, and let a later question retry.
            ABGroupLoadStarted = false;
            co_return 0;
        }
    }
    if (!ABGroupLoadFinished) {
        const base::WaitUntil loaded{[this] { return ABGroupLoadFinished; }};
        co_await loaded;
    }
    const auto found = std::find_if(ABGroupList.begin(), ABGroupList.end(),
                                    [&key](const ABGroup& group) { return group.key == key; });
    co_return found == ABGroupList.end() ? 0 : found->abTest;
}

}  // namespace Veltra::Impl
