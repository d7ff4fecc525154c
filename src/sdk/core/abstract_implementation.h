#pragma once
// The base of the SDK's platform implementations. It holds every identity, environment and entry
// value the facade Vlt exposes, the handler lists of the facade's events, the login-day count,
// the share-count and player-group calls to the maker's services and the in-memory subscription
// list. The operations a platform answers its own way are virtual; 34 of them have no body here.
// Main thread only.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/routine.h"
#include "base/task.h"
#include "sdk/core/action.h"
#include "sdk/core/vlt_types.h"
#include "sdk/http/api_response.h"

namespace Veltra::Impl {

class AbstractImplementation {
public:
    // Records of the maker's services; their JSON keys are the field names.
    struct ShareCountPayload {
        std::string appId;
        std::string openId;
        std::string from;
        BOOST_DESCRIBE_CLASS(ShareCountPayload, (), (appId, openId, from), (), ())
    };
    struct ShareCountResponse {
        std::int32_t daily = 0;
        std::int32_t lifeTime = 0;
        BOOST_DESCRIBE_CLASS(ShareCountResponse, (), (daily, lifeTime), (), ())
    };
    struct ShareQuery {
        std::string from;
        BOOST_DESCRIBE_CLASS(ShareQuery, (), (from), (), ())
    };
    struct ABGroup {
        std::string key;
        std::string name;
        std::int32_t abTest = 0;
        BOOST_DESCRIBE_CLASS(ABGroup, (), (key, name, abTest), (), ())
    };
    struct ABGroupResponse {
        std::string appId;
        std::string openId;
        std::vector<ABGroup> group;
        BOOST_DESCRIBE_CLASS(ABGroupResponse, (), (appId, openId, group), (), ())
    };
    // The reply envelope of these services; ApiResponse<> carries no payload.
    template <class T = void>
    using ApiResponse = ApiEnvelope<T>;

    // Preference keys.
    static constexpr std::string_view KeyUserId = "Vlt.UserId";
    static constexpr std::string_view KeyOpenId = "Vlt.OpenId";
    static constexpr std::string_view KeySessionKey = "Vlt.SessionKey";
    // A new session key is stored here, and read from KeySessionKey: every start makes a new one.
    static constexpr std::string_view KeySessionId = "SessionId";
    static constexpr std::string_view KeyFirstLoginDay = "Vlt.FistLoginDay";
    static constexpr std::string_view KeyLegacyFirstLoginDay = "Analytics.FistLoginDay";
    static constexpr std::string_view KeyLastLoginDay = "Vlt.LastLoginDay";
    static constexpr std::string_view KeyIsActiveReported = "Vlt.IsActiveReported";
    static constexpr std::string_view KeyIsConversionReported = "Vlt.IsConversionReported";
    // Kept for host implementations; neither implementation of this build uses them.
    static constexpr std::string_view KeySubscribed = "Vlt.Subscribed";
    static constexpr std::string_view KeyUnionId = "Vlt.UnionId";
    static constexpr std::string_view KeyRank = "Vlt.Rank";
    static constexpr std::string_view KeyRankUpdatedAt = "Vlt.Rank.UpdatedAt";
    static constexpr std::string_view ShareQueryKey = "share";
    // The keys of the facade's attribution-id setters.
    static constexpr std::string_view KeyQyrId = "IAA.Trakcing.QyrId";
    static constexpr std::string_view KeyClickId = "IAA.Trakcing.ClickId";

    // The maker's endpoints.
    static std::string ShareCountUrl();
    static std::string AbGroupUri();

    AbstractImplementation() = default;
    virtual ~AbstractImplementation() = default;
    AbstractImplementation(const AbstractImplementation&) = delete;
    AbstractImplementation& operator=(const AbstractImplementation&) = delete;

    // Identity, environment and entry values, in the order the facade documents them.
    RuntimeOS OS = RuntimeOS::Unknown;
    RuntimeNetWorkType NetWorkType = RuntimeNetWorkType::Wifi;
    RuntimeEnv Env = RuntimeEnv::Develop;
    RuntimeHost Host = RuntimeHost::Debugging;
    std::int64_t FirstLoginDay = 0;  // day number (days since 0001-01-01)
    std::string AppVersion;
    std::string BaseLibraryVersion;
    std::string AppId;
    std::string OpenId;
    std::string UnionId;
    std::string SessionKey;
    std::string QyrId;
    std::string ClickId;
    std::string Aid;
    std::string SceneId;
    bool IsInitialized = false;
    std::int64_t LoginDays = 0;
    UserSourceEnum UserSource = UserSourceEnum::Unknown;
    std::int32_t DailyShareCount = 0;
    std::int32_t LifeTimeShareCount = 0;
    bool isActivationReported = false;
    bool isConversionReported = false;
    bool shouldRemoveAds = false;
    bool isGameStartReported = false;
    bool ABGroupLoadStarted = false;
    bool ABGroupLoadFinished = false;
    std::vector<ABGroup> ABGroupList;
    std::vector<std::string> subscribedMessages;
    bool IsFromShare = false;
    ShareQueryMap FromShareQuery;
    bool IsFromSidebar = false;
    bool IsFromDesktop = false;
    bool IsFromFavorite = false;
    bool IsFromGameCenter = false;
    bool IsOfficialAccountJustFollowed = false;
    bool HasRemoteQyrId = false;
    float LastRecordingDuration = 0;

    // Handler lists of the facade's events. This onInitialize is not the facade's; nothing uses
    // it.
    ActionList<> onShow, onHide, onInitialize, onGetOpenId, onGetUnionId, onGetSessionKey,
        onGetQyrId, onGetClickId, onGetUserSource, onGetAid, onGetOS;
    ActionList<const ShareQueryMap&> onEnterFromShare;
    ActionList<> onEnterFromSidebar, onEnterFromDesktop, onEnterFromFavorite, onEnterFromGameCenter,
        onOfficialAccountJustFollowed;

    // Event registrations. Identity events call a new handler at once when the value is known
    // (and forget it), else keep it; entry events keep the handler and also call it at once when
    // the entry flag is set; the session-key event only keeps it.
    void OnGetOpenId(Action<> handler);
    void OnGetUnionId(Action<> handler);
    void OnGetQyrId(Action<> handler);
    void OnGetClickId(Action<> handler);
    void OnGetAid(Action<> handler);
    void OnGetUserSource(Action<> handler);
    void OnGetOS(Action<> handler);
    void OnGetSessionKey(Action<> handler) { onGetSessionKey.Add(std::move(handler)); }
    void OffGetSessionKey(const Action<>& handler) { onGetSessionKey.Remove(handler); }
    void OnEnterFromShare(Action<const ShareQueryMap&> handler);
    void OffEnterFromShare(const Action<const ShareQueryMap&>& handler) {
        onEnterFromShare.Remove(handler);
    }
    void OnEnterFromSidebar(Action<> handler);
    void OffEnterFromSidebar(const Action<>& handler) { onEnterFromSidebar.Remove(handler); }
    void OnEnterFromDesktop(Action<> handler);
    void OffEnterFromDesktop(const Action<>& handler) { onEnterFromDesktop.Remove(handler); }
    void OnEnterFromFavorite(Action<> handler);
    void OffEnterFromFavorite(const Action<>& handler) { onEnterFromFavorite.Remove(handler); }
    void OnEnterFromGameCenter(Action<> handler);
    void OnOfficialAccountJustFollowed(Action<> handler);

    // Setters: each stores the value, then calls the kept handlers of its event.
    void SetOpenId(std::string value);
    void SetUnionId(std::string value);
    void SetSessionKey(std::string value);
    // Also stored under "IAA.Trakcing.QyrId" / "IAA.Trakcing.ClickId" before the handlers run.
    void SetQyrId(std::string value);
    void SetClickId(std::string value);
    void SetAid(std::string value);
    void SetUserSource(UserSourceEnum value);
    void SetOS(RuntimeOS value);
    void SetLoginDays(std::int32_t value) { LoginDays = value; }

    // Overridable operations, in the order of their slots.
    virtual void OnShow(Action<> handler) { onShow.Add(std::move(handler)); }
    virtual void OffShow(const Action<>& handler) { onShow.Remove(handler); }
    virtual void OnHide(Action<> handler) { onHide.Add(std::move(handler)); }
    virtual void OffHide(const Action<>& handler) { onHide.Remove(handler); }
    // The implementation's start-up; a failure fails the SDK's start-up.
    virtual base::Task<> Init() = 0;
    virtual base::Task<> Login(bool forceLogin) = 0;
    virtual bool LoginLocally(bool forceLoginOnce);
    virtual void Share(std::string templateId, std::string title, std::string desc,
                       std::string imageUrl, std::string query, Action<> onSuccess,
                       Action<> onFail) = 0;
    virtual void ReportEnterFromShare(std::string shareQuery);
    virtual void GetShareCount(Action<> onSuccess, Action<> onFail);
    virtual void StartRecording() = 0;
    virtual void StopRecording() = 0;
    virtual void ShareRecording(Action<> onSuccess, Action<> onFail) = 0;
    virtual void ShowGameClubButton(std::int32_t left, std::int32_t top, std::int32_t width,
                                    std::int32_t height) = 0;
    virtual void HideGameClubButton() = 0;
    virtual base::Task<> SetLeaderboardScore(std::int32_t score, std::string name) = 0;
    // The texture is named by its picture source.
    virtual void ShowLeaderboard(std::string texture, float x, float y, float width,
                                 float height) = 0;
    virtual void HideLeaderboard() = 0;
    virtual void FollowOfficialAccount(Action<> onSuccess, Action<> onFail) = 0;
    virtual base::Task<bool> HasFollowedOfficialAccount() = 0;
    virtual void AddToDesktop(Action<> onSuccess, Action<> onFail) = 0;
    virtual base::Task<bool> HasAddedToDesktop() = 0;
    virtual void AddToFavorite(Action<> onSuccess, Action<> onFail) = 0;
    virtual base::Task<bool> HasAddedToFavorite() = 0;
    virtual void NavigateToSideBar() = 0;
    virtual base::Task<bool> IsSideBarUsable() = 0;
    virtual void NavigateToGameCenter(std::string chInfo) = 0;
    virtual void ReportGameAction(std::string actionCode) = 0;
    virtual base::Task<bool> HasAddedGameCenter() = 0;
    virtual void ShowToast(std::string message) = 0;
    virtual void ShowLoading(std::string title, bool mask) = 0;
    virtual void HideLoading() = 0;
    virtual void PullBack(float delaySeconds) = 0;
    virtual void VibrateShort() = 0;
    virtual void VibrateLong() = 0;
    virtual void ShowKeyboard(std::string defaultValue, double maxLength, std::string confirmType,
                              Action<> onSuccess, Action<> onFail) = 0;
    virtual void HideKeyboard(Action<> onSuccess, Action<> onFail) = 0;
    virtual void OnKeyboardComplete(Action<const std::string&> handler) = 0;
    virtual void CheckSession(Action<> onSuccess, Action<> onFail) = 0;
    virtual void RequirePrivacyAuthorize(Action<> onSuccess, Action<> onFail) = 0;
    virtual void ReportGameStart() = 0;
    virtual void OpenCustomerService(std::int32_t type) = 0;
    virtual void SetClipboardData(std::string data) = 0;
    virtual base::Task<std::string> GetClipboardData() = 0;
    virtual base::Task<bool> SubscribeMessage(std::vector<std::string> templateIds,
                                              bool successWhenAllAccept);
    virtual base::Task<bool> IsMessageSubscribed(std::vector<std::string> templateIds);
    virtual void DetermineShouldRemoveAds() { shouldRemoveAds = false; }

    // The first-login day, the whole days since and today's mark in the preferences.
    void SetupLoginDays();
    // The player's A/B groups from the maker's service; sets ABGroupLoadFinished at its end.
    base::Routine LoadABGroup();
    // Waits for the group load (the first call starts it) and yields the key's group, or 0.
    base::Task<std::int32_t> GetABTest(std::string key);
};

}  // namespace Veltra::Impl
