#pragma once
// Vlt is the one entry to the publishing SDK. It holds the platform implementation that start-up
// chooses and forwards most operations to it: identity and environment values, event
// registrations, share and host-social calls, toasts, keyboard and clipboard. It also owns the
// SDK's enumerations, its version, the SDK user id and the service host tables.
//
// Everything but IsInitialized, OnInitialize, UserId, the Game Center operations, GetTimestamp
// and CompareVersion needs start-up to have created the implementation; used earlier, an
// operation logs an error and does nothing (a getter answers its empty value). Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/task.h"
#include "sdk/core/action.h"
#include "sdk/core/game_center_results.h"
#include "sdk/core/service_hosts.h"
#include "sdk/core/vlt_types.h"
#include "sdk/notifications/local_notification_manager.h"
#include "sdk/store_services/google_login_manager.h"

namespace Veltra {

namespace Impl {
class AbstractImplementation;
}

class Vlt {
public:
    using RuntimeHost = Veltra::RuntimeHost;
    using RuntimeOS = Veltra::RuntimeOS;
    using RuntimeEnv = Veltra::RuntimeEnv;
    using RuntimeNetWorkType = Veltra::RuntimeNetWorkType;
    using UserSourceEnum = Veltra::UserSourceEnum;
    using ProjectGroup = Veltra::ProjectGroup;

    // The SDK version that analytics reports.
    static constexpr std::string_view Version = "1.1.1";

    // The host tables, by project group.
    static const HostTable& LogStoreUrls() { return DefaultHostTables().logStoreUrls; }
    static const HostTable& AliStorageBuckets() { return DefaultHostTables().aliStorageBuckets; }
    static const HostTable& CdnDomains() { return DefaultHostTables().cdnDomains; }
    static const HostTable& AliCdnDomains() { return DefaultHostTables().aliCdnDomains; }
    static const HostTable& SecondaryCdnDomains() {
        return DefaultHostTables().secondaryCdnDomains;
    }

    // Start-up. Init ends at once when the SDK is initialised or already starting; after a
    // start-up that failed, Init and InitAsync fail with that first failure.
    static base::Task<> Init();
    static base::Task<> InitAsync();
    // The implementation, or null before start-up.
    static Impl::AbstractImplementation* impl();

    // Values.
    static std::string AppId();
    static std::string AppVersion();
    static std::string BaseLibraryVersion();
    static RuntimeOS OS();
    static RuntimeNetWorkType NetWorkType();
    static RuntimeEnv Env();
    static RuntimeHost Host();
    static std::int64_t FirstLoginDay();  // day number, days since 0001-01-01
    static std::int64_t LoginDays();
    static std::string OpenId();
    static std::string UnionId();
    static std::string SessionKey();
    // The facade's own value; setting it does not store it.
    static const std::string& UserId();
    static void SetUserId(std::string userId);
    static std::string QyrId();
    static std::string ClickId();
    static std::string Aid();
    static std::string SceneId();
    static UserSourceEnum UserSource();
    static bool IsInitialized();
    static bool IsLoggedIn();
    static std::int32_t DailyShareCount();
    static std::int32_t LifeTimeShareCount();
    static bool IsFromSidebar();
    static bool IsFromDesktop();
    static bool IsFromFavorite();
    static bool IsOfficialAccountJustFollowed();
    static bool HasRemoteQyrId();
    static float LastRecordingDuration();
    static bool IsActivationReported();
    static bool IsConversionReported();
    static bool ShouldRemoveAds();
    static bool UseAdPurchaseLogic();

    // Events.
    static void OnInitialize(Action<> handler);
    static void OnGetOpenId(Action<> handler);
    static void OnGetUnionId(Action<> handler);
    static void OnGetQyrId(Action<> handler);
    static void OnGetClickId(Action<> handler);
    static void OnGetAid(Action<> handler);
    static void OnGetUserSource(Action<> handler);
    static void OnGetOS(Action<> handler);
    static void OnGetSessionKey(Action<> handler);
    static void OffGetSessionKey(const Action<>& handler);
    static void OnEnterFromShare(Action<const ShareQueryMap&> handler);
    static void OffEnterFromShare(const Action<const ShareQueryMap&>& handler);
    static void OnEnterFromSidebar(Action<> handler);
    static void OffEnterFromSidebar(const Action<>& handler);
    static void OnEnterFromDesktop(Action<> handler);
    static void OffEnterFromDesktop(const Action<>& handler);
    static void OnEnterFromFavorite(Action<> handler);
    static void OffEnterFromFavorite(const Action<>& handler);
    static void OnEnterFromGameCenter(Action<> handler);
    static void OnOfficialAccountJustFollowed(Action<> handler);
    static void OnShow(Action<> handler);
    static void OffShow(const Action<>& handler);
    static void OnHide(Action<> handler);
    static void OffHide(const Action<>& handler);
    // The implementation's show and hide handler lists themselves; null before start-up.
    static ActionList<>* OnAppShow();
    static ActionList<>* OnAppHide();

    // Setters: each stores the value and calls the kept handlers of its event.
    static void SetOpenId(std::string value);
    static void SetUnionId(std::string value);
    static void SetSessionKey(std::string value);
    static void SetQyrId(std::string value);
    static void SetClickId(std::string value);
    static void SetAid(std::string value);
    static void SetUserSource(UserSourceEnum value);
    static void SetOS(RuntimeOS value);
    static void SetLoginDays(std::int32_t value);

    // Login through the implementation: fails on the device, completes a frame later in the
    // editor.
    static base::Task<> Login(bool forceLogin);

    // Game Center exists only in an iOS player: each call answers its failure at once.
    static void GameCenterLogin(const Action<const GameCenterLoginResult&>& callback);
    static const GameCenterPlayerProfile* GetGameCenterPlayerProfile() { return nullptr; }
    static std::string GetGameCenterPlayerId() { return {}; }
    static std::string GetGameCenterTeamPlayerId() { return {}; }
    static std::string GetGameCenterPlayerName() { return {}; }
    static std::string GetGameCenterPlayerAvatarUrl() { return {}; }
    static std::string GetGameCenterPlayerEmail() { return {}; }
    static void SaveGameCenterCloud(std::string slotName, std::string data,
                                    const Action<const GameCenterCloudSaveResult&>& callback,
                                    std::string description = {});
    static void LoadGameCenterCloud(std::string slotName,
                                    const Action<const GameCenterCloudLoadResult&>& callback);

    // The store's game services: sign-in, the signed-in player and saved-game slots. Usable
    // once start-up has activated the services.
    static void GoogleLogin(GoogleLoginManager::LoginCallback callback);
    // The profile of the last successful sign-in, or null.
    static const GooglePlayerProfile* GetGooglePlayerProfile();
    // Fields of that profile; empty without one.
    static std::string GetGooglePlayerId();
    static std::string GetGooglePlayerName();
    static std::string GetGooglePlayerAvatarUrl();
    static std::string GetGooglePlayerEmail();
    static void SaveGoogleCloud(const std::string& slotName, const std::string& data,
                                GoogleLoginManager::SaveCallback callback,
                                const std::string& description = {});
    static void LoadGoogleCloud(const std::string& slotName,
                                GoogleLoginManager::LoadCallback callback);
    // Local notifications at a local date and time (ticks of the device's calendar).
    static void ScheduleLocalNotification(const std::string& notificationId,
                                          const std::string& title, const std::string& body,
                                          base::Ticks localDateTime,
                                          LocalNotificationManager::Callback callback);
    static void CancelLocalNotification(const std::string& notificationId,
                                        LocalNotificationManager::Callback callback);
    static void CancelAllLocalNotifications(LocalNotificationManager::Callback callback);
    // Share. The label goes to analytics only.
    static void Share(std::string templateId, std::string title, std::string desc,
                      std::string imageUrl, std::string query, std::string label,
                      Action<> onSuccess, Action<> onFail);
    static void Share(std::string title, std::string imageUrl, std::string query, std::string label,
                      Action<> onSuccess, Action<> onFail);
    static void GetShareCount(Action<> onSuccess, Action<> onFail);

    // Host-social, system and UI operations, forwarded to the implementation.
    static void StartRecording();
    static void StopRecording();
    static void ShareRecording(Action<> onSuccess, Action<> onFail);
    static void ShowGameClubButton(std::int32_t left, std::int32_t top, std::int32_t width,
                                   std::int32_t height);
    static void HideGameClubButton();
    static base::Task<> SetLeaderboardScore(std::int32_t score, std::string name);
    static void ShowLeaderboard(std::string texture, float x, float y, float width, float height);
    static void HideLeaderboard();
    static void FollowOfficialAccount(Action<> onSuccess, Action<> onFail);
    static void AddToDesktop(Action<> onSuccess, Action<> onFail);
    static void AddToFavorite(Action<> onSuccess, Action<> onFail);
    static base::Task<bool> HasFollowedOfficialAccount();
    static base::Task<bool> HasAddedToDesktop();
    static base::Task<bool> HasAddedToFavorite();
    static base::Task<bool> IsSideBarUsable();
    static base::Task<bool> HasAddedGameCenter();
    static void NavigateToSideBar();
    static void NavigateToGameCenter(std::string chInfo);
    static void ReportGameAction(std::string actionCode);
    static void ShowToast(std::string message);
    static void ShowLoading(std::string title, bool mask);
    static void HideLoading();
    static void PullBack(float delay);
    static void VibrateShort();
    static void VibrateLong();
    static void ShowKeyboard(std::string defaultValue, double maxLength, std::string confirmType,
                             Action<> onSuccess, Action<> onFail);
    // No default value, no length limit, confirmed by "done".
    static void ShowKeyboard(Action<> onSuccess, Action<> onFail);
    static void HideKeyboard(Action<> onSuccess, Action<> onFail);
    static void OnKeyboardComplete(Action<const std::string&> handler);
    static base::Task<bool> SubscribeMessage(std::vector<std::string> templateIds,
                                             bool successWhenAllAccept);
    static base::Task<bool> IsMessageSubscribed(std::vector<std::string> templateIds);
    static void CheckSession(Action<> onSuccess, Action<> onFail);
    static void RequirePrivacyAuthorize(Action<> onSuccess, Action<> onFail);
    static void ReportGameStart();
    static void OpenCustomerService(std::int32_t type);
    static void SetClipboardData(std::string data);
    static base::Task<std::string> GetClipboardData();
    // The player's group of an A/B layer, once the group load has ended; 0 when none.
    static base::Task<std::int32_t> GetABTest(std::string key);

    // Whole seconds since 1970-01-01 UTC.
    static std::int64_t GetTimestamp();
    // 1 when version a is greater, -1 when smaller, 0 otherwise. Parts are compared as numbers
    // from the first; the shorter version counts as padded with zeros at its end ("1.2" equals
    // "1.2.0"); a part that is not a number is skipped.
    static std::int32_t CompareVersion(std::string_view a, std::string_view b);
};

}  // namespace Veltra
