#pragma once
// The platform adapter of the desktop (editor) build. It reaches no outside service: it logs each
// request and answers with fixed values, grants every rewarded advertisement at once, signs in
// at once with the developer console on, and prints analytics through a debug tracker. On the
// desktop vibration, store reviews and local notifications are only logged. Exit ends the program
// through the scene's quit; Restart really starts it again, so nothing writes old state back after
// the saves were wiped.

#include <memory>

#include "base/routine.h"
#include "game/platform/i_platform_sdk.h"
#include "game/platform/platform_sdk.h"

namespace Tolvo {

namespace Analytics {
class AnalyticsTracker;
}

class PlatformEditorAdapter : public IPlatformSDK {
public:
    // What GetUserProfile answers.
    static constexpr std::string_view kPlaceholderNickname = "云游道友";
    static constexpr std::string_view kPlaceholderAvatar =
        "data:image/png;base64,"
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5Er"
        "kJggg==";

    PlatformEditorAdapter();
    ~PlatformEditorAdapter() override;

    const Analytics::AnalyticsTracker* Tracker() const { return mTracker.get(); }
    void SetFromTournamentInvitation(bool value) { mIsFromTournamentInvitation = value; }
    // The back-end account every editor session plays as; the editor signs in nowhere.
    static constexpr std::string_view kEditorOpenID = "dummy_editor_openid";
    // A server login after a short wait; Login answers at once and does not use it.
    static constexpr double kSimulatedLoginSeconds = 0.5;
    static base::Routine SimulateServerLogin(BoolCallback callback);

    void Initialize(BuildProfileRef profile, LaunchCallback callback) override;
    void Exit() override;
    void Restart() override;
    void Login(BoolCallback callback) override;
    void OnPreloadComplete(LaunchCallback callback) override;
    bool ShouldAllowStartupPopups() override { return true; }
    bool CreateNativeButton(engine::Node* target, std::string_view args) override;
    bool DestroyNativeButton(engine::Node* target) override;
    bool IsUserAuthorized() override { return true; }
    void RaiseUserAuthorizeView(BoolCallback callback) override;
    void GetUserProfile(UserProfileCallback callback) override;
    std::optional<std::string> GetRewardAdID(RewardSenario) override { return std::nullopt; }
    void PlayRewardAd(RewardSenario senario, PlatformAction onReturn,
                      PlatformAction onCancel) override;
    void PlayInterstitialAd() override;
    void ReportGameReady() override;
    void ReportEvent(DataEventID id, const DataEventPropertyPack* pack) override;
    void AnalyticsEventReport(Analytics::AnalyticsEventKey evt,
                              const Analytics::AnalyticsParamBag* bag) override;
    void AnalyticsUserUpdate(const Analytics::AnalyticsParamBag* bag) override;
    void Share(ShareSource senario, PlatformAction onShared) override;
    bool IsEnterGameFromSource(EntrySource source) override;
    void NavigateToScene(EntrySource source, BoolCallback callback) override;
    void Vibrate(std::string_view strength, bool isShort) override;
    void CopyClipboard(std::string_view text) override;
    std::optional<DeviceData> GetDeviceInfo() override;
    std::optional<std::string> GetFallbackFont() override { return std::nullopt; }
    bool IsFunctionLoaded(PlatformFunctionID) override { return false; }
    void ReportAchievement(AchievementID id) override;
    void ReportAchievementProgress(AchievementID id, int currentSteps, int totalSteps) override;
    void ShowAchievementBoard() override;
    bool IsFromTournamentInvitation() const override { return mIsFromTournamentInvitation; }
    void Tournament_Abort(BoolCallback callback) override;
    void Tournament_ReportScore(int score, BoolCallback callback) override;
    void Tournament_UpdateScore(int score, BoolCallback callback) override;
    void Tournament_CreateChallenge(int score, BoolCallback callback) override;
    void OpenClub() override;
    void ClubRecommend() override;
    void RequestGameClubData(ClubDataCallback callback) override;
    void AskForComment() override;
    void SchedulePushNotification(const PushNotificationArgs& args, BoolCallback callback) override;
    void CancelPushNotification(PushNotificationID id) override;

private:
    static void UseEditorOpenID();
    void InitDataAnalytics();

    std::shared_ptr<const EditorBuildProfile> mProfile;
    std::unique_ptr<Analytics::AnalyticsTracker> mTracker;
    bool mIsFromTournamentInvitation = false;
};

// The data-event line of the editor's log: "{id}" and, when the pack holds anything,
// ", properties: " with every property.
std::string DescribeDataEvent(DataEventID id, const DataEventPropertyPack* pack);

// The build of the desktop programs: the editor platform with its adapter.
PlatformBuild EditorPlatformBuild();

}  // namespace Tolvo
