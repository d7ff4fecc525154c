#pragma once
// The one static entry to every platform service. It owns the one platform adapter that the
// program carries and forwards each call to it, with a fixed fallback where no adapter exists,
// so game code never checks for one. Its own logic: start-up (build profile, channel, adapter),
// the bookkeeping of rewarded-advertisement requests, the de-duplication of focus notices, and
// the data event that follows a share. Main thread only; it holds no lock.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/platform/analytics/analytics_keys.h"
#include "game/platform/i_platform_sdk.h"
#include "game/platform/platform_build_profile.h"
#include "game/platform/platform_types.h"
#include "game/save/achievement_id.h"

namespace Tolvo {

// What a program carries: its platform id, the adapter it makes at Init, and where its runtime
// profile lives.
struct PlatformBuild {
    PlatformID id = PlatformID::None;
    std::function<std::unique_ptr<IPlatformSDK>()> makeAdapter;
    // Every build loads its runtime profile by this resource name. A packaged build copies its
    // host's profile there; as every program carries the same asset tree, a build names the host
    // profile it ships under that name instead (empty: the runtime profile asset itself).
    std::string profileResource = std::string(kRuntimeProfileResource);
    std::string shippedProfile;
};

// The saved count of rewarded-advertisement requests that unlocks RVAD_Count_100.
inline constexpr int kRewardAdAchievementCount = 100;

class PlatformSDK {
public:
    // A repeated focus state within this window of real time is dropped.
    static constexpr double APP_SWITCH_DEDUPE_SECONDS = 1.0;
    // Developer switch: a rewarded-advertisement request is granted at once, without one.
    static inline bool SKIP_REWARD_AD = false;

    // Set once by the program before its scene starts.
    static void SetBuild(PlatformBuild build);
    // Start-up: resets the switches, sets the channel from the runtime profile and starts the
    // build's adapter, which answers the callback (code -1 when the build carries none).
    static void Init(LaunchCallback callback);
    // Drops the adapter and the state, as before Init; for tests and for the end of a scene.
    static void Shutdown();

    static IPlatformSDK* Current();
    static PlatformID ID();
    // The runtime build profile, or null when the build ships none.
    static BuildProfileRef GetCurrentBuildProfile();

    // Focus, pause and quit notices of the scene root: a repeat of the last focus state within
    // a second is dropped, every other raises OnAppSwitchEnd.
    static void NotifyAppSwitchEnd(bool isFocus, std::string_view msg);

    static void Exit();
    static void Restart();
    static void Login(BoolCallback callback);
    static void OnPreloadComplete(LaunchCallback callback);
    static bool ShouldAllowStartupPopups();

    static void CreateNativeButton(engine::Node* target, std::string_view args);
    static bool DestroyNativeButton(engine::Node* target);
    static bool IsUserAuthorized();
    static void RaiseUserAuthorizeView(BoolCallback callback);
    static void GetUserProfile(UserProfileCallback callback);

    static std::optional<std::string> GetRewardAdID(RewardSenario senario);
    // Counts the request (analytics, the save's counter and its achievement) before the
    // advertisement shows; a cancelled one counts too. The context (the skill's id for AddSkill,
    // -1 elsewhere) is accepted and not passed on.
    static void PlayRewardAd(RewardSenario senario, PlatformAction onReturn,
                             PlatformAction onCancel = {}, int context_id = -1);
    static void PlayFullScreenAd();

    static void ReportGameReady();
    static void ReportEvent(DataEventID id, const DataEventPropertyPack* pack);
    static void AnalyticsEventReport(Analytics::AnalyticsEventKey evt,
                                     const Analytics::AnalyticsParamBag* bag);
    static void AnalyticsUserUpdate(const Analytics::AnalyticsParamBag* bag);

    // The share data event is reported before the caller's completion runs.
    static void Share(ShareSource senario, PlatformAction onShared = {});
    static bool IsEnterGameFromSource(EntrySource source);
    static void NavigateToScene(EntrySource source, BoolCallback callback);
    // Passed on only while the player's vibration setting is on.
    static void Vibrate(std::string_view strength, bool isShort);
    static void CopyClipboard(std::string_view text);
    static std::optional<DeviceData> GetDeviceInfo();
    static std::optional<std::string> GetFallbackFont();
    static bool IsModuleLoaded(PlatformFunctionID id);

    static void ReportAchievement(AchievementID id);
    static void ReportAchievementProgress(AchievementID id, int currentSteps, int totalSteps);
    static void ShowAchievementBoard();

    static void Tournament_Abort(BoolCallback callback);
    static void Tournament_ReportScore(int score, BoolCallback callback);
    static void Tournament_UpdateScore(int score, BoolCallback callback);
    static void Tournament_CreateChallenge(int score, BoolCallback callback);
    static void OpenClub();
    static void ClubRecommend();
    static void RequestGameClubData(ClubDataCallback callback);
    static void AskForComment();

    // Without an adapter the callback hears false.
    static void SchedulePushNotification(const PushNotificationArgs& args, BoolCallback callback);
    static void CancelPushNotification(PushNotificationID id);
};

}  // namespace Tolvo
