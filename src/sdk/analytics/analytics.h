#pragma once
// The SDK's analytics: named events go to the publisher's log store, one web-tracking GET each,
// whose query carries the base parameters (versions, player, launch and device ids) and then the
// event's time, name and data. Events pass through the persisted message queue "[Analytics]", so
// they survive the end of the process and arrive in order. Nothing is queued before Init or while
// the remote configuration switches log-store tracking off. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json_fwd.h"
#include "base/task.h"
#include "sdk/core/action.h"

namespace Veltra {

class Analytics {
public:
    static constexpr std::string_view Tag = "[Analytics]";
    static constexpr std::string_view DateTimeFormat = "yyyy-MM-dd";
    static constexpr std::string_view KeyPlayerId = "Analytics.PlayerId";
    static constexpr std::string_view KeyActivationLogged = "Analytics.ActivationLogged";
    static constexpr std::string_view KeySceneIds = "Analytics.SceneIds";
    static constexpr std::string_view KeyFirstRevenueLogged = "Analytics.FirstRevenueLogged";
    static constexpr std::string_view KeyPlayTime = "Analytics.PlayTime";
    static constexpr std::string_view KeyLoginDay = "Analytics.LoginDay";
    static constexpr std::int32_t VeryHighLevel = 1000;

    // One queued event, stored as the JSON object of its fields.
    struct AnalyticEvent {
        std::string name;
        std::string data;            // JSON text of a map, or empty
        std::int64_t createdAt = 0;  // Unix seconds, device clock
    };

    // Start-up, once per runtime, after the remote configuration has loaded.
    static void Init();
    static bool IsInitialized();

    static void LogEvent(std::string eventName, std::int32_t level = 0);
    // The data map's JSON text, keys in their order; none gives empty data.
    static void LogEvent(std::string eventName, const base::Json* data, std::int32_t level = 0);
    // The data {"label": data}.
    static void LogEvent(std::string eventName, std::string_view data, std::int32_t level = 0);
    // Sends one event at once, outside the queue and its switches; failures go unreported.
    static void LogEventImmediately(std::string eventName, std::string data);
    // The queue's send function: fails when the event was not delivered.
    static base::Task<> Send(AnalyticEvent ev);

    static void SetLogLevel(std::int32_t level);
    static void EnableChineseEventNames();
    static void DisableChineseEventNames();
    static void EnableEnglishEventNames();
    static void DisableEnglishEventNames();
    static void EnableDebugging();
    static void DisableDebugging();

    // The log store address with the base query.
    static std::string BaseUrl();
    // The base parameters in the order each key was first set.
    static std::vector<std::pair<std::string, std::string>> BaseParams();
    static ActionList<>& onBaseUrlChange();

    // The super properties of the further analytics engine: the pair joins the map (an existing
    // key keeps its place) and the whole map goes to the engine. Called by the player-group load.
    static void UpdateGravitySuperProperties(const std::string& key, const base::Json& value);
    static const base::Json& GravitySuperProperties();

    // Named events (Chinese and/or English names, level VeryHighLevel).
    static void LogFirstSceneStart();
    static void LogActivation();
    static void LogActive();
    static void LogGameStart();
    static void LogKeyBehaviour();
    static void LogUserGuide(std::string_view label, std::int32_t step);
    static void LogUIClick(std::string_view label);
    static void LogPlayTime(std::int32_t duration);
    static void LogLoginRequest();
    static void LogLoginComplete(std::string_view data = {});
    static void LogLoginFail(std::string_view serverResponse);
    static void LogLevelStart(std::int32_t level);
    static void LogLevelQuit(std::int32_t level);
    static void LogLevelComplete(std::int32_t level);
    static void LogLevelFail(std::int32_t level);
    static void LogLevelRevive(std::int32_t level);
    static void LogLevelRestart(std::int32_t level);
    static void LogLevelUseBooster(std::string_view label, std::int32_t level);
    static void LogLevel(std::string_view label, std::int32_t level);
    static void LogDuplicatedUser(std::int32_t count);
    static void LogTrackingSend(std::string_view eventType);
    static void LogTrackingResponse(std::string_view eventType);
    static void LogRemoteConfigLoadComplete();
    static void LogRemoteConfigLoadFail();
    static void LogRvRequest(std::string_view label);
    static void LogRvShow(std::string_view label);
    static void LogRvComplete(std::string_view label);
    static void LogRvError(std::string_view label, std::int32_t errCode);
    static void LogInterstitialShow(std::string_view label);
    static void LogInterstitialClose(std::string_view label);
    static void LogInterstitialError(std::string_view label, std::int32_t errCode);
    static void LogPurchaseRequest(std::string_view label);
    static void LogMiniPayPurchaseRequest(std::string_view label);
    static void LogMiniPayPurchaseSuccess(std::string_view label, float amount);
    static void LogShareRequest(std::string_view label);
    static void LogShareComplete(std::string_view label);
    // Only to the further analytics engine.
    static void LogUtilities(std::string_view utilities, std::string_view type);
    static void LogDesktopEnter();
    static void LogFavoriteEnter();
    static void LogFollowComplete();
    // "时长" at once with the unscaled time since start; "session-duration" queued at level 0.
    static void LogSessionDuration();

    // Percent-encoding of a query key or value: RFC 3986's unreserved characters stay.
    static std::string Escaped(std::string_view text);
};

}  // namespace Veltra
