#pragma once
// What every platform adapter offers, in a fixed order of slots. Each callback is a single-shot
// completion that the adapter calls on the main thread; a missing callback is simply not called.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/platform/analytics/analytics_keys.h"
#include "game/platform/platform_build_profile.h"
#include "game/platform/platform_records.h"
#include "game/platform/platform_types.h"
#include "game/save/achievement_id.h"

namespace engine {
class Node;
}

namespace Tolvo {

class DataEventPropertyPack;
namespace Analytics {
class AnalyticsParamBag;
}

using LaunchCallback = std::function<void(const PlatformLaunchContext&)>;
using BoolCallback = std::function<void(bool)>;
using PlatformAction = std::function<void()>;
using UserProfileCallback =
    std::function<void(bool success, const std::string& nickname, const std::string& avatarUrl)>;
using ClubDataCallback = std::function<void(const UserClubDataRsp&)>;

class IPlatformSDK {
public:
    virtual ~IPlatformSDK() = default;

    // Start-up and life cycle.
    virtual void Initialize(BuildProfileRef profile, LaunchCallback callback) = 0;
    virtual void Exit() = 0;
    virtual void Restart() = 0;
    virtual void Login(BoolCallback callback) = 0;
    virtual void OnPreloadComplete(LaunchCallback callback) = 0;
    virtual bool ShouldAllowStartupPopups() = 0;

    // Host-drawn buttons and the player's profile.
    virtual bool CreateNativeButton(engine::Node* target, std::string_view args) = 0;
    virtual bool DestroyNativeButton(engine::Node* target) = 0;
    virtual bool IsUserAuthorized() = 0;
    virtual void RaiseUserAuthorizeView(BoolCallback callback) = 0;
    virtual void GetUserProfile(UserProfileCallback callback) = 0;

    // Advertisements: at most one of the two callbacks, the reward only when it was earned.
    virtual std::optional<std::string> GetRewardAdID(RewardSenario senario) = 0;
    virtual void PlayRewardAd(RewardSenario senario, PlatformAction onReturn,
                              PlatformAction onCancel) = 0;
    virtual void PlayInterstitialAd() = 0;

    // Reports.
    virtual void ReportGameReady() = 0;
    virtual void ReportEvent(DataEventID id, const DataEventPropertyPack* pack) = 0;
    virtual void AnalyticsEventReport(Analytics::AnalyticsEventKey evt,
                                      const Analytics::AnalyticsParamBag* bag) = 0;
    // A missing bag means every configured user property.
    virtual void AnalyticsUserUpdate(const Analytics::AnalyticsParamBag* bag) = 0;

    // Sharing, host entries and the device.
    virtual void Share(ShareSource senario, PlatformAction onShared) = 0;
    virtual bool IsEnterGameFromSource(EntrySource source) = 0;
    virtual void NavigateToScene(EntrySource source, BoolCallback callback) = 0;
    virtual void Vibrate(std::string_view strength, bool isShort) = 0;
    virtual void CopyClipboard(std::string_view text) = 0;
    virtual std::optional<DeviceData> GetDeviceInfo() = 0;
    // A font family able to show any player nickname.
    virtual std::optional<std::string> GetFallbackFont() = 0;
    virtual bool IsFunctionLoaded(PlatformFunctionID id) = 0;

    // Achievements.
    virtual void ReportAchievement(AchievementID id) = 0;
    virtual void ReportAchievementProgress(AchievementID id, int currentSteps, int totalSteps) = 0;
    virtual void ShowAchievementBoard() = 0;

    // Tournaments and clubs.
    virtual bool IsFromTournamentInvitation() const = 0;
    virtual void Tournament_Abort(BoolCallback callback) = 0;
    virtual void Tournament_ReportScore(int score, BoolCallback callback) = 0;
    virtual void Tournament_UpdateScore(int score, BoolCallback callback) = 0;
    virtual void Tournament_CreateChallenge(int score, BoolCallback callback) = 0;
    virtual void OpenClub() = 0;
    virtual void ClubRecommend() = 0;
    virtual void RequestGameClubData(ClubDataCallback callback) = 0;
    virtual void AskForComment() = 0;

    // Local notifications.
    virtual void SchedulePushNotification(const PushNotificationArgs& args,
                                          BoolCallback callback) = 0;
    virtual void CancelPushNotification(PushNotificationID id) = 0;
};

}  // namespace Tolvo
