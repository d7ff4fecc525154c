#pragma once
// The platform adapter of the phone build. It starts the publishing SDK, measures the device and
// fixes the frame rate by its tier, signs the player in to the store's game services (30 s at
// most, then the guest box) before the back-end login, shows rewarded advertisements through the
// SDK, hands analytics to its tracker and schedules the local reminders. Host features the phone
// lacks answer at once with fixed values. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "base/routine.h"
#include "game/platform/i_platform_sdk.h"
#include "game/platform/platform_sdk.h"
#include "sdk/store_services/google_play_results.h"

namespace Tolvo {

namespace Analytics {
class AnalyticsTracker;
}

// One rewarded-advertisement request. The SDK keeps a request's callbacks after an error, so
// one request may hear an error and later a close: the request acts on its first answer only,
// and always raises OnAdReturn before the caller's callback, so the game resumes before a reward
// is paid.
class RewardAdRequest {
public:
    RewardAdRequest(PlatformAction onReturn, PlatformAction onCancel)
        : OnReturnFunc(std::move(onReturn)), OnCancelFunc(std::move(onCancel)) {}

    void OnClose(bool rewarded);
    void OnError(int code);
    bool Fired() const { return isAdCallbackFired; }

private:
    bool isAdCallbackFired = false;
    PlatformAction OnReturnFunc;
    PlatformAction OnCancelFunc;
};

class PlatformNativeAndroid : public IPlatformSDK {
public:
    static constexpr float GOOGLE_LOGIN_TIMEOUT_SECONDS = 30.0f;
    // The launch code of a start-up whose SDK failed to start.
    static constexpr int kSdkInitFailedCode = 1;

    PlatformNativeAndroid();
    ~PlatformNativeAndroid() override;

    const Analytics::AnalyticsTracker* Tracker() const { return mTracker.get(); }
    // The device record's tier and pixel ratio from raw device facts.
    static DeviceData DeviceRecord(const std::string& model, const std::string& osText,
                                   std::int64_t memoryMb, int cores, double dpi);
    static int TargetFrameRate(const std::optional<DeviceData>& device);
    // The back-end login body: the guest id first, the store player id only when given.
    static std::string LoginBody(const std::string& guestId, const std::string& googlePlayId);
    // The SDK's user id, else the device's unique identifier.
    static std::string GetLocalGuestId();

    // The store sign-in with a limit of real seconds (none when not positive), then the
    // back-end login or the guest box.
    void StartGoogleLogin(BoolCallback callback, float timeoutSeconds);
    void LoginToGameServer(const std::string& googlePlayId, BoolCallback callback);

    void Initialize(BuildProfileRef profile, LaunchCallback callback) override;
    void Exit() override;
    void Restart() override;
    void Login(BoolCallback callback) override;
    void OnPreloadComplete(LaunchCallback callback) override;
    bool ShouldAllowStartupPopups() override { return true; }
    bool CreateNativeButton(engine::Node*, std::string_view) override { return false; }
    bool DestroyNativeButton(engine::Node*) override { return false; }
    bool IsUserAuthorized() override { return true; }
    void RaiseUserAuthorizeView(BoolCallback callback) override;
    void GetUserProfile(UserProfileCallback callback) override;
    std::optional<std::string> GetRewardAdID(RewardSenario) override { return std::string(); }
    void PlayRewardAd(RewardSenario senario, PlatformAction onReturn,
                      PlatformAction onCancel) override;
    void PlayInterstitialAd() override {}
    void ReportGameReady() override {}
    void ReportEvent(DataEventID, const DataEventPropertyPack*) override {}
    void AnalyticsEventReport(Analytics::AnalyticsEventKey evt,
                              const Analytics::AnalyticsParamBag* bag) override;
    void AnalyticsUserUpdate(const Analytics::AnalyticsParamBag* bag) override;
    void Share(ShareSource senario, PlatformAction onShared) override;
    bool IsEnterGameFromSource(EntrySource) override { return false; }
    void NavigateToScene(EntrySource source, BoolCallback callback) override;
    void Vibrate(std::string_view strength, bool isShort) override;
    void CopyClipboard(std::string_view text) override;
    std::optional<DeviceData> GetDeviceInfo() override;
    std::optional<std::string> GetFallbackFont() override { return std::nullopt; }
    bool IsFunctionLoaded(PlatformFunctionID) override { return false; }
    void ReportAchievement(AchievementID) override {}
    void ReportAchievementProgress(AchievementID, int, int) override {}
    void ShowAchievementBoard() override {}
    bool IsFromTournamentInvitation() const override { return false; }
    void Tournament_Abort(BoolCallback callback) override;
    void Tournament_ReportScore(int score, BoolCallback callback) override;
    void Tournament_UpdateScore(int score, BoolCallback callback) override;
    void Tournament_CreateChallenge(int score, BoolCallback callback) override;
    void OpenClub() override {}
    void ClubRecommend() override {}
    void RequestGameClubData(ClubDataCallback callback) override;
    void AskForComment() override {}
    void SchedulePushNotification(const PushNotificationArgs& args, BoolCallback callback) override;
    void CancelPushNotification(PushNotificationID id) override;

    // The notification key of a reminder: "push_notification_key_{number}".
    static std::string NotificationKey(PushNotificationID id);

private:
    base::Routine InitializeRoutine(BuildProfileRef profile, LaunchCallback callback);
    base::Routine WaitGoogleLogin(BoolCallback callback, float timeoutSeconds);
    void CollectDeviceInfo();
    void ApplyPerformanceParams();
    void ShowGuestBox(BoolCallback callback);
    base::Routine WaitForAccountBox(BoolCallback callback);

    std::optional<DeviceData> mDevice;
    std::unique_ptr<Analytics::AnalyticsTracker> mTracker;
    bool mHasGoogleLoginCompleted = false;
    std::optional<Veltra::GoogleLoginResult> mGoogleLoginResult;
    // Shared with the sign-in handler, which may answer after the adapter went.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

// The build of the phone program: the Android platform with its adapter and profile.
PlatformBuild AndroidPlatformBuild();

}  // namespace Tolvo
