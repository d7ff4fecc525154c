/*
 * Turns game events into log-store requests and Gravity events. Most Log calls go through Named,
 * which picks the Chinese name, the English name or both, then through Queue to the message queue,
 * which hands events to Send. The request address is a base kept in the runtime's state, made of
 * the configured store and a list of parameters, and it is rebuilt when an id arrives. Init must
 * run before events can reach the queue, because the switch Queue tests is off until then. Gravity
 * calls do not pass that switch.
 */
#include "sdk/analytics/analytics.h"

#include <fmt/format.h>
#include <boost/describe/class.hpp>

#include <memory>
#include <stdexcept>

#include "base/clock.h"
#include "base/guid.h"
#include "base/json_codec.h"
#include "base/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "sdk/analytics/duration_reporters.h"
#include "sdk/analytics/remote_message_queue.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/calendar.h"
#include "sdk/core/runtime.h"
#include "sdk/core/vlt.h"
#include "sdk/http/http.h"
#include "sdk/iap/iap_types.h"
#include "sdk/product_analytics/gravity.h"

namespace Veltra {

// Boost.Describe finds this through the event's enclosing namespace, so it stays outside the
// unnamed one. A new field must be listed here too, or code that walks the description will not
// see it.
BOOST_DESCRIBE_STRUCT(Analytics::AnalyticEvent, (), (name, data, createdAt))

namespace {

using GravityEngine::Gravity;

// Holds the "?", so everything added after it can start with "&" without checking whether it comes
// first.
constexpr std::string_view kBaseQuery = "?version=1.4.0&APIVersion=0.6.0";

// Shared by all the functions here and held by the runtime. baseUrl is derived from baseParams and
// the remote config, so a change to the parameters shows only after RebuildBaseUrl.
struct AnalyticsState {
    bool isInitialized = false;
    bool logChineseEventName = true;
    bool logEnglishEventName = false;
    bool enableDebugging = false;
    bool enableAliyunTrack = false;
    std::string playerId;
    std::vector<std::pair<std::string, std::string>> baseParams;
    base::Json gravitySuperProperties = base::Json::object();
    std::string baseUrl;
    ActionList<> onBaseUrlChange;
    float levelStartSecond = 0;
    base::Ticks onShowDateTime = 0;  // local time
    std::unique_ptr<RemoteMessageQueue<Analytics::AnalyticEvent>> queue;
};

AnalyticsState& State() {
    return Runtime::Get().State<AnalyticsState>();
}

// The queue exists from the first use of the module and holds what earlier runs left.
RemoteMessageQueue<Analytics::AnalyticEvent>& MessageQueue() {
    AnalyticsState& state = State();
    if (!state.queue) {
        state.queue = std::make_unique<RemoteMessageQueue<Analytics::AnalyticEvent>>(
            std::string(Analytics::Tag), &Analytics::Send, 0, true);
    }
    return *state.queue;
}

std::int64_t UnixNow() {
    return Vlt::GetTimestamp();
}

// Puts the address together from scratch: store address, fixed query, then each parameter in list
// order. With no remote config the result starts at the "?". Listeners are called on every
// rebuild, even when the text is the same, and after baseUrl is stored, so they read the new
// value.
void RebuildBaseUrl() {
    AnalyticsState& state = State();
    const RemoteConfig* config = RemoteConfig::Instance();
    std::string url = config != nullptr ? config->LogStoreUrl() : std::string();
    url += kBaseQuery;
    for (const auto& [key, value] : state.baseParams) {
        url += "&" + Analytics::Escaped(key) + "=" + Analytics::Escaped(value);
    }
    state.baseUrl = std::move(url);
    state.onBaseUrlChange.Invoke();
}

// Setting an existing key keeps its place.
void SetBaseParam(const std::string& key, std::string value) {
    auto& params = State().baseParams;
    for (auto& [existing, held] : params) {
        if (existing == key) {
            held = std::move(value);
            return;
        }
    }
    // A new key goes to the end. This function does not touch the address; the caller rebuilds it,
    // which lets Init set many parameters first.
    params.emplace_back(key, std::move(value));
}

std::string OsName(RuntimeOS os) {
    switch (os) {
        case RuntimeOS::Android:
            return "android";
        case RuntimeOS::Ios:
            return "ios";
        case RuntimeOS::Windows:
            return "windows";
        case RuntimeOS::Mac:
            return "mac";
        default:
            return "unknown";
    }
}

// Reads the base address when the request is made, not when the event was queued. An event that
// waited goes out with the parameters of the moment of sending, while createdAt still tells when
// it was logged. Name and data are escaped here, so callers pass them raw.
std::string EventUrl(std::string_view name, std::string_view data, std::int64_t createdAt) {
    return Analytics::BaseUrl() + "&createdAt=" + std::to_string(createdAt) +
           "&event=" + Analytics::Escaped(name) + "&data=" + Analytics::Escaped(data);
}

std::string LabelData(std::string_view label) {
    return base::DumpJson(base::Json{{"label", std::string(label)}});
}

void Queue(std::string name, std::string data, std::int32_t level) {
    AnalyticsState& state = State();
    // With the switch off the event is dropped, not held for later. Turning the switch on does not
    // bring back earlier events.
    if (!state.enableAliyunTrack) {
        return;
    }
    MessageQueue().Enqueue({std::move(name), std::move(data), UnixNow()}, level);
}

// The Chinese-named event, then the English-named one, as the switches say.
void Named(std::string chinese, std::string english, const std::string& chineseData,
           const std::string& englishData, std::int32_t level = Analytics::VeryHighLevel) {
    // The two switches are independent: with both on, one call queues two events, and with both
    // off it queues none.
    if (State().logChineseEventName) {
        Queue(std::move(chinese), chineseData, level);
    }
    if (State().logEnglishEventName) {
        Queue(std::move(english), englishData, level);
    }
}

void Named(std::string chinese, std::string english, const std::string& data = {}) {
    // Four arguments fit only the overload above, so this does not call itself. Both names get the
    // same data.
    Named(std::move(chinese), std::move(english), data, data);
}

// Keeps a comma-separated list of the scenes the player has come in by, across runs. With "1001"
// stored and scene "1002", the list becomes "1001,1002". An empty scene leaves a stored list as it
// is.
void UpdateSceneIds() {
    engine::PreferenceStore& prefs = Runtime::Get().Prefs();
    std::string stored = prefs.GetString(Analytics::KeySceneIds);
    const std::string scene = Vlt::SceneId();
    if (stored.empty()) {
        stored = scene;
        prefs.SetString(Analytics::KeySceneIds, stored);
    } else if (!scene.empty() && stored.find(scene) == std::string::npos) {
        stored += "," + scene;
        prefs.SetString(Analytics::KeySceneIds, stored);
    }
    SetBaseParam("sceneIds", stored);
    RebuildBaseUrl();
}

// Real seconds since the start: the scene's in play, the clock's outside it.
double SecondsSinceStart() {
    const Runtime& runtime = Runtime::Get();
    return runtime.Scene() != nullptr ? runtime.Scene()->RealTime() : runtime.Clock().RealSeconds();
}

std::string LevelData(std::int32_t level) {
    return base::DumpJson(base::Json{{"level", level}});
}

// The level with the whole seconds since the level started (fraction dropped).
std::string LevelDurationData(std::int32_t level) {
    // The cast cuts towards zero: a start at 12.5 and an end at 130.9 give 118.4, sent as 118.
    // Without an earlier LogLevelStart the start is 0, so the figure is the time since the start
    // of the run.
    const auto duration = static_cast<std::int64_t>(SecondsSinceStart() - State().levelStartSecond);
    return base::DumpJson(base::Json{{"level", level}, {"duration", duration}});
}

std::string LabelLevelData(std::string_view label, std::int32_t level) {
    return base::DumpJson(base::Json{{"label", std::string(label)}, {"level", level}});
}

base::Ticks LocalNow() {
    const base::Clock& clock = Runtime::Get().Clock();
    const base::Ticks utc = clock.UtcNow();
    // The offset is asked for the same instant it is added to, so it fits the season in force at
    // that moment.
    return utc + clock.LocalOffset(utc);
}

// The first revenue of the install, with the seconds played before it.
void RecordFirstRevenue(std::string_view type, std::string_view adLabel,
                        std::string_view payReason) {
    engine::PreferenceStore& prefs = Runtime::Get().Prefs();
    // Rewarded-ad requests and purchases both come here, and whichever is first takes the flag.
    // The flag is stored in the preferences, so later runs return here as well.
    if (prefs.GetInt(Analytics::KeyFirstRevenueLogged) == 1) {
        return;
    }
    prefs.SetInt(Analytics::KeyFirstRevenueLogged, 1);
    // Time in the foreground is the stretch since the last show plus the sum stored at earlier
    // hides. With 40 stored and 12.9 seconds since the show, played is 12 + 40 = 52.
    // TrackPlayTimeBeforeFirstRevenue must have set onShowDateTime first, as it is zero until
    // then.
    const base::Ticks shown = LocalNow() - State().onShowDateTime;
    const std::int64_t played =
        shown / base::kTicksPerSecond + prefs.GetInt(Analytics::KeyPlayTime);
    Gravity::TrackCustomEvent("FirstRevenue", base::Json{{"type", std::string(type)},
                                                         {"time", played},
                                                         {"ad_info", std::string(adLabel)},
                                                         {"$pay_reason", std::string(payReason)},
                                                         {"$ecpm", 0}});
}

constexpr std::string_view kRewarded = "激励广告";
constexpr std::string_view kInterstitial = "插屏广告";

// One event name covers every ad step; type tells the step and adType the kind of ad. The error
// code stays 0 except in the two error calls.
void GravityAd(std::string_view type, std::string_view label, std::string_view adType,
               std::int32_t errCode = 0) {
    Gravity::TrackCustomEvent("Ad", base::Json{{"type", std::string(type)},
                                               {"ad_info", std::string(label)},
                                               {"ad_type", std::string(adType)},
                                               {"$ecpm", 0},
                                               {"err_code", errCode}});
}

// The local date, "yyyy-MM-dd", of a new login day.
void RecordLoginDay() {
    const CivilDate date = DateOfDay(TodayLocal(Runtime::Get().Clock()));
    // Zero padding gives each day one spelling, month 3 being "03", so comparing the stored text
    // is enough.
    const std::string today = fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
    engine::PreferenceStore& prefs = Runtime::Get().Prefs();
    // Any difference counts as a new day. The new date is stored before the count goes up, so
    // further starts on that day add nothing.
    if (prefs.GetString(Analytics::KeyLoginDay) != today) {
        prefs.SetString(Analytics::KeyLoginDay, today);
        Gravity::UserAttributeAdd(base::Json{{"cumulative_login_days", 1}});
    }
}

// The version and the way in: every host of this build enters from "其他".
void RecordVersionAndEnterMode() {
    Gravity::UserAttributeSet(base::Json{{"version", Vlt::AppVersion()}});
    Gravity::TrackCustomEvent("EnterMode", base::Json{{"scene", "其他"}});
    Gravity::UserAttributeSetOnce(base::Json{{"register", "其他"}});
}

// Until the first revenue, the foreground seconds add up at each hide.
void TrackPlayTimeBeforeFirstRevenue() {
    // The flag is read once, during Init. Handlers registered in this run stay registered when the
    // first revenue comes later.
    if (Runtime::Get().Prefs().GetInt(Analytics::KeyFirstRevenueLogged) == 1) {
        return;
    }
    // Init may run after the first show, so the current stretch starts here and not at the next
    // show.
    State().onShowDateTime = LocalNow();
    Vlt::OnShow([] { State().onShowDateTime = LocalNow(); });
    Vlt::OnHide([] {
        engine::PreferenceStore& prefs = Runtime::Get().Prefs();
        // Whole seconds only: a stretch of 90.6 seconds adds 90 to the stored sum.
        const base::Ticks shown = (LocalNow() - State().onShowDateTime) / base::kTicksPerSecond;
        prefs.SetInt(Analytics::KeyPlayTime,
                     prefs.GetInt(Analytics::KeyPlayTime) + static_cast<std::int32_t>(shown));
    });
}

// The reporters live on their own objects for the rest of play.
void CreateReporters() {
    engine::Scene* scene = Runtime::Get().Scene();
    // Without a scene there is nothing to hold the reporters, and Init goes on without them.
    if (scene == nullptr) {
        return;
    }
    scene->CreateNode("SessionDurationReporter").AddComponent<SessionDurationReporter>();
    scene->CreateNode("PlayDurationReporter").AddComponent<PlayDurationReporter>();
}

// Each handler replaces its own parameter and rebuilds the address, so an id that arrives late
// still reaches events that are waiting in the queue.
void RegisterIdHandlers() {
    Vlt::OnGetOpenId([] {
        SetBaseParam("openId", Vlt::OpenId());
        RebuildBaseUrl();
    });
    Vlt::OnGetQyrId([] {
        SetBaseParam("channel", Vlt::QyrId());
        SetBaseParam("qyrId", Vlt::QyrId());
        RebuildBaseUrl();
    });
    Vlt::OnGetClickId([] {
        SetBaseParam("clickId", Vlt::ClickId());
        RebuildBaseUrl();
    });
    Vlt::OnGetOS([] {
        SetBaseParam("os", OsName(Vlt::OS()));
        RebuildBaseUrl();
    });
    Vlt::OnGetUserSource([] {
        const UserSourceEnum source = Vlt::UserSource();
        // An unknown source leaves the "engine" parameter as it was, or absent. Of the others,
        // Natural is sent as "na" and the rest as "zt".
        if (source == UserSourceEnum::Unknown) {
            return;
        }
        SetBaseParam("engine", source == UserSourceEnum::Natural ? "na" : "zt");
        RebuildBaseUrl();
    });
}

// Takes the Uri by value so that the coroutine frame owns it across the wait. The response is not
// looked at, so a status of 500 passes without a retry.
base::Task<> SendImmediately(Uri uri) {
    base::Task<HttpResponse<std::string>> request = Http::GetAsync<std::string>(std::move(uri));
    co_await request;
}

}  // namespace

void Analytics::Init() {
    AnalyticsState& state = State();
    if (state.isInitialized) {
        return;
    }
    const RemoteConfig* config = RemoteConfig::Instance();
    if (config != nullptr) {
        // Replaces a level set earlier through SetLogLevel, which writes the same field. Without a
        // remote config the queue keeps its level and the tracking switch stays off.
        MessageQueue().minLevel = config->logLevel;
        state.enableAliyunTrack = config->enableAliyunTrack;
    }
    engine::PreferenceStore& prefs = Runtime::Get().Prefs();
    state.playerId = prefs.GetString(KeyPlayerId);
    // The player id is made once and kept in the preferences, so it is the same in later runs. The
    // session id below is new on each Init and is not stored.
    if (state.playerId.empty()) {
        state.playerId = base::NewGuidDashed();
        prefs.SetString(KeyPlayerId, state.playerId);
    }
    SetBaseParam("sdkVer", std::string(Vlt::Version));
    SetBaseParam("appid", Vlt::AppId());
    SetBaseParam("cversion", Vlt::AppVersion());
    SetBaseParam("appVersion", Vlt::AppVersion());
    SetBaseParam("playerId", state.playerId);
    SetBaseParam("sessionId", base::NewGuidDashed());
    SetBaseParam("loginDays", std::to_string(Vlt::LoginDays()));
    // The log store and Gravity keep separate parameters, so the login days are given to both.
    UpdateGravitySuperProperties("login_days", Vlt::LoginDays());
    RegisterIdHandlers();
    UpdateSceneIds();
    RebuildBaseUrl();
    // Sending starts after the address is built. Until the first RebuildBaseUrl the base is an
    // empty string, and Send would make a request without a host.
    MessageQueue().StartSending();
    CreateReporters();
    LogFirstSceneStart();
    LogActivation();
    LogActive();
    RecordLoginDay();
    RecordVersionAndEnterMode();
    TrackPlayTimeBeforeFirstRevenue();
    // Set last, so IsInitialized answers false while the steps above run, and a step that throws
    // leaves Init open to another call.
    state.isInitialized = true;
}

bool Analytics::IsInitialized() {
    return State().isInitialized;
}

void Analytics::LogEvent(std::string eventName, std::int32_t level) {
    Queue(std::move(eventName), {}, level);
}

void Analytics::LogEvent(std::string eventName, const base::Json* data, std::int32_t level) {
    // A null pointer means an event without data and is sent as an empty string, not as JSON null.
    Queue(std::move(eventName), data != nullptr ? base::DumpJson(*data) : std::string(), level);
}

void Analytics::LogEvent(std::string eventName, std::string_view data, std::int32_t level) {
    // Plain text is wrapped as the "label" field; the pointer overload above is the one that sends
    // JSON in the caller's own shape.
    Queue(std::move(eventName), LabelData(data), level);
}

// Goes around the queue, so neither the level nor the tracking switch applies and nothing is
// stored for a retry. The data is sent as given, without a label around it.
void Analytics::LogEventImmediately(std::string eventName, std::string data) {
    try {
        static_cast<void>(SendImmediately(Uri(EventUrl(eventName, data, UnixNow()))));
    } catch (const std::exception& error) {
        // EventUrl only views the name, so it is still whole for this line.
        base::LogWarning("{} immediate event {} not sent: {}", Tag, eventName, error.what());
    }
}

// A transport failure or a server error (5xx) keeps the event for a retry; any other status
// means the log service has taken it.
base::Task<> Analytics::Send(AnalyticEvent ev) {
    Uri uri(EventUrl(ev.name, ev.data, ev.createdAt));
    base::Task<HttpResponse<std::string>> request = Http::GetAsync<std::string>(std::move(uri));
    const HttpResponse<std::string> response = co_await request;
    if (response.error) {
        throw std::runtime_error(response.error->message);
    }
    if (response.statusCode >= 500) {
        throw std::runtime_error("log service answered " + std::to_string(response.statusCode));
    }
}

void Analytics::SetLogLevel(std::int32_t level) {
    MessageQueue().minLevel = level;
}

void Analytics::EnableChineseEventNames() {
    State().logChineseEventName = true;
}

void Analytics::DisableChineseEventNames() {
    State().logChineseEventName = false;
}

void Analytics::EnableEnglishEventNames() {
    State().logEnglishEventName = true;
}

void Analytics::DisableEnglishEventNames() {
    State().logEnglishEventName = false;
}

void Analytics::EnableDebugging() {
    State().enableDebugging = true;
    // The queue has its own debugging switch, so both are changed together here and in
    // DisableDebugging.
    MessageQueue().EnableDebugging();
}

void Analytics::DisableDebugging() {
    State().enableDebugging = false;
    MessageQueue().DisableDebugging();
}

std::string Analytics::BaseUrl() {
    return State().baseUrl;
}

std::vector<std::pair<std::string, std::string>> Analytics::BaseParams() {
    return State().baseParams;
}

ActionList<>& Analytics::onBaseUrlChange() {
    return State().onBaseUrlChange;
}

void Analytics::UpdateGravitySuperProperties(const std::string& key, const base::Json& value) {
    base::Json& properties = State().gravitySuperProperties;
    properties[key] = value;
    // Gravity gets the whole set each time, not just the changed key, so the object in the state
    // must hold every property set so far.
    Gravity::SetSuperProperties(properties);
}

const base::Json& Analytics::GravitySuperProperties() {
    // A reference into the runtime's state: it shows later updates and must not be kept past the
    // runtime.
    return State().gravitySuperProperties;
}

void Analytics::LogFirstSceneStart() {
    Named("首场景启动", "first-scene-start");
}

void Analytics::LogActivation() {
    engine::PreferenceStore& prefs = Runtime::Get().Prefs();
    if (prefs.GetInt(KeyActivationLogged) == 1) {
        return;
    }
    // Stored before the event is queued, so later calls and later runs stop at the check above.
    prefs.SetInt(KeyActivationLogged, 1);
    Named("激活", "activation");
}

void Analytics::LogActive() {
    Named("活跃", "active");
}

void Analytics::LogGameStart() {
    Named("进入游戏", "game-start");
    Gravity::TrackCustomEvent("EnterGame");
}

void Analytics::LogKeyBehaviour() {
    Named("关键行为", "key-behaviour");
}

void Analytics::LogUserGuide(std::string_view label, std::int32_t step) {
    Named("新手引导", "user-guide",
          base::DumpJson(base::Json{{"label", std::string(label)}, {"step", step}}));
    Gravity::TrackCustomEvent("PlayerGuide",
                              base::Json{{"info", std::string(label)}, {"steps", step}});
}

void Analytics::LogUIClick(std::string_view label) {
    Named("功能点击", "ui-click", LabelData(label));
}

void Analytics::LogPlayTime(std::int32_t duration) {
    Named("在线时长", "play-time", base::DumpJson(base::Json{{"duration", duration}}));
}

void Analytics::LogLoginRequest() {
    Named("请求登录", "login-request");
}

void Analytics::LogLoginComplete(std::string_view data) {
    Named("登录完成", "login-complete", LabelData(data));
}

void Analytics::LogLoginFail(std::string_view serverResponse) {
    // The empty last argument is the English event's data: only the Chinese event carries the
    // server's response. The two share calls further down do the same.
    Named("登录失败", "login-fail", LabelData(serverResponse), {});
}

void Analytics::LogLevelStart(std::int32_t level) {
    // The start time for quit, complete and fail. Revive and restart leave it alone, so a duration
    // runs from the latest LogLevelStart.
    State().levelStartSecond = static_cast<float>(SecondsSinceStart());
    Named("开始关卡", "level-start", LevelData(level));
}

void Analytics::LogLevelQuit(std::int32_t level) {
    Named("退出关卡", "level-quit", LevelDurationData(level));
}

void Analytics::LogLevelComplete(std::int32_t level) {
    Named("关卡胜利", "level-complete", LevelDurationData(level));
}

void Analytics::LogLevelFail(std::int32_t level) {
    Named("关卡失败", "level-fail", LevelDurationData(level));
}

void Analytics::LogLevelRevive(std::int32_t level) {
    Named("关卡复活", "level-revive", LevelData(level));
}

void Analytics::LogLevelRestart(std::int32_t level) {
    Named("关卡重试", "level-restart", LevelData(level));
}

void Analytics::LogLevelUseBooster(std::string_view label, std::int32_t level) {
    Named("关卡使用道具", "level-use-booster", LabelLevelData(label, level));
}

void Analytics::LogLevel(std::string_view label, std::int32_t level) {
    Named("等级数据", "level-anything", LabelLevelData(label, level));
    Gravity::TrackCustomEvent("Level",
                              base::Json{{"level_event", std::string(label)}, {"level_id", level}});
}

void Analytics::LogDuplicatedUser(std::int32_t count) {
    // The count is part of the event name, not its data: 3 gives "duplicated-user-3".
    Named("重复用户-" + std::to_string(count), "duplicated-user-" + std::to_string(count));
}

void Analytics::LogTrackingSend(std::string_view eventType) {
    Named("直投上报", "tracking-send", LabelData(eventType));
}

void Analytics::LogTrackingResponse(std::string_view eventType) {
    Named("直投上报结果", "tracking-response", LabelData(eventType));
}

void Analytics::LogRemoteConfigLoadComplete() {
    Named("云控获取成功", "remote-conf-load-complete");
}

void Analytics::LogRemoteConfigLoadFail() {
    Named("云控获取失败", "remote-conf-load-fail");
}

void Analytics::LogRvRequest(std::string_view label) {
    Named("激励视频点击", "rv-request", LabelData(label));
    GravityAd("点击", label, kRewarded);
    RecordFirstRevenue(kRewarded, label, {});
}

void Analytics::LogRvShow(std::string_view label) {
    Named("激励视频展示", "rv-show", LabelData(label));
    GravityAd("展示", label, kRewarded);
    Gravity::UserAttributeAdd(base::Json{{"cumulative_rv", 1}});
}

void Analytics::LogRvComplete(std::string_view label) {
    Named("激励视频完播", "rv-complete", LabelData(label));
    GravityAd("完播", label, kRewarded);
}

// The error code is the label; the ad's own label is not sent.
void Analytics::LogRvError(std::string_view label, std::int32_t errCode) {
    Named("激励视频错误", "rv-error", LabelData(std::to_string(errCode)));
    // Gravity gets the ad's label and the error code in separate fields, unlike the log store.
    GravityAd("错误", label, kRewarded, errCode);
}

void Analytics::LogInterstitialShow(std::string_view label) {
    Named("插屏展示", "interstitial-show", LabelData(label));
    GravityAd("展示", label, kInterstitial);
    Gravity::UserAttributeAdd(base::Json{{"cumulative_iv", 1}});
}

void Analytics::LogInterstitialClose(std::string_view label) {
    Named("插屏关闭", "interstitial-close", LabelData(label));
    GravityAd("关闭", label, kInterstitial);
}

void Analytics::LogInterstitialError(std::string_view label, std::int32_t errCode) {
    Named("插屏错误", "interstitial-error", LabelData(std::to_string(errCode)));
    GravityAd("错误", label, kInterstitial, errCode);
}

void Analytics::LogPurchaseRequest(std::string_view label) {
    Named("付费点击", "purchase-request", LabelData(label));
}

void Analytics::LogPurchaseSuccess(const IAP::Order& order, std::string_view label,
                                   bool isDouyinDiamondPay) {
    // The amount is in hundredths, and the integer division drops the rest: 1299 gives 12 here and
    // in the cumulative total, while $pay_amount below divides as float and gives 12.99.
    const std::int32_t whole = order.amount / 100;
    // The id is optional; an order without one sends a default Json value in both places, so the
    // field is still there.
    const base::Json orderId = order.id ? base::Json(*order.id) : base::Json();
    Named("付费成功", "purchase-success",
          base::DumpJson(
              base::Json{{"label", std::string(label)}, {"amount", whole}, {"orderId", orderId}}));
    // The ad label is empty for a purchase, and the purchase's label goes in as the pay reason.
    RecordFirstRevenue("付费", {}, label);
    Gravity::TrackCustomEvent("PayEvent",
                              base::Json{{"type", isDouyinDiamondPay ? "抖音钻石" : "人民币"},
                                         {"$shop_id", order.productId},
                                         {"product_id", order.productId},
                                         {"$pay_reason", std::string(label)},
                                         {"$pay_amount", static_cast<float>(order.amount) / 100.0f},
                                         {"$order_id", orderId},
                                         {"created_at", IAP::LocalNowText(Runtime::Get().Clock())},
                                         {"$pay_method", ""}});
    Gravity::UserAttributeAdd(
        base::Json{{"cumulative_pays", 1}, {"cumulative_pays_amount", whole}});
}

void Analytics::LogMiniPayPurchaseRequest(std::string_view label) {
    Named("小额支付点击", "minipay-purchase-request", LabelData(label));
}

void Analytics::LogMiniPayPurchaseSuccess(std::string_view label, float amount) {
    // The amount is passed on as it comes, with no division by 100. No Gravity event is sent and
    // the first-revenue flag is not touched.
    Named("小额支付成功", "minipay-purchase-success",
          base::DumpJson(base::Json{{"label", std::string(label)}, {"amount", amount}}));
}

void Analytics::LogShareRequest(std::string_view label) {
    Named("点击分享", "share-request", LabelData(label), {});
    LogUtilities("分享", "点击");
}

void Analytics::LogShareComplete(std::string_view label) {
    Named("分享成功", "share-complete", LabelData(label), {});
    LogUtilities("分享", "成功");
}

void Analytics::LogUtilities(std::string_view utilities, std::string_view type) {
    Gravity::TrackCustomEvent(
        "Utilities", base::Json{{"event", std::string(utilities)}, {"type", std::string(type)}});
}

void Analytics::LogDesktopEnter() {
    Named("通过加桌进入", "shortcut-enter");
}

void Analytics::LogFavoriteEnter() {
    Named("通过收藏进入", "favorite-enter");
}

void Analytics::LogFollowComplete() {
    Named("关注官方账号成功", "add-favorite-complete");
}

void Analytics::LogSessionDuration() {
    const std::string seconds = fmt::format("{:.2f}", SecondsSinceStart());
    if (State().logChineseEventName) {
        // The two names take different ways: the Chinese event is sent at once with the bare
        // figure, such as "12.35", while the English one waits in the queue with the figure inside
        // a label.
        LogEventImmediately("时长", seconds);
    }
    if (State().logEnglishEventName) {
        Queue("session-duration", LabelData(seconds), 0);
    }
}

std::string Analytics::Escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Plain char may be signed, and a byte above 127 would then give a negative index into the
        // hex table.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                                byte == '_' || byte == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            // Works byte by byte, so a character of several bytes becomes several groups: a space
            // gives "%20", and "激" in UTF-8 gives "%E6%BF%80". "&" and "=" are escaped too, which
            // keeps a value from splitting the query.
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0xF]);
        }
    }
    return out;
}

}  // namespace Veltra
