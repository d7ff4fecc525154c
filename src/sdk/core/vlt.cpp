/*
 * Puts a static front over one implementation object, chosen at start-up and kept with the waiting
 * handlers in the current Runtime's state. Init picks the editor or the device implementation,
 * awaits its start-up and then runs the handlers. Most entries pass through Need, by way of Read,
 * Forward or AskBool: before an implementation exists they log an error and give a fallback or do
 * nothing. Game Center, Google and local notification entries do not use that check, and
 * GetTimestamp works even without a Runtime.
 */
#include "sdk/core/vlt.h"

#include <exception>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "base/guid.h"
#include "base/log.h"
#include "engine/prefs/preference_store.h"
#include "sdk/analytics/analytics.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/abstract_implementation.h"
#include "sdk/core/device_implementation.h"
#include "sdk/core/editor_implementation.h"
#include "sdk/core/runtime.h"
#include "sdk/core/text_parse.h"
#include "sdk/debug/debugging_features.h"

namespace Veltra {

namespace {

constexpr std::string_view kIosOnly = "Game Center is only available in an iOS player.";
constexpr std::string_view kIosCloudOnly =
    "Game Center cloud save is only available in an iOS player.";

// One per Runtime, made on first use and destroyed with it, so a new Runtime begins with no
// implementation, no user id and no waiting handlers.
struct VltState {
    std::unique_ptr<Impl::AbstractImplementation> impl;
    // Kept here and not in the implementation, so it can be read and set before start-up without
    // an error.
    std::string userId;
    // Handlers waiting for start-up, in the order of registration. OnInitialize lets no empty
    // handler in, and Init empties the list before it calls them.
    std::vector<Action<>> onInitialize;
    // Stays true when the implementation's start-up throws. Init looks at failure first, so later
    // calls throw that failure and do not return quietly as if a start-up were still running.
    bool initializationInProgress = false;
    // The failure that ended a start-up part way; later start-ups fail with it.
    std::exception_ptr failure;
};

// Throws std::logic_error when no Runtime is alive, and so does every entry that reaches its state
// through here.
VltState& State() {
    return Runtime::Get().State<VltState>();
}

// The implementation for an operation that needs it; null, with the caller's error logged,
// before start-up.
Impl::AbstractImplementation* Need(std::string_view operation) {
    auto* impl = State().impl.get();
    // The pointer is set before the implementation's own Init is awaited, so a non-null answer
    // says less than IsInitialized: calls made during start-up already get through.
    if (impl == nullptr) {
        base::LogError("[Vlt] {} needs the SDK to have started", operation);
    }
    return impl;
}

// R, the type of the fallback, is also the return type, so the fallback has to be written in the
// type of the field that is read. The answer is a copy.
template <class F, class R>
R Read(std::string_view operation, F read, R fallback) {
    auto* impl = Need(operation);
    return impl != nullptr ? read(*impl) : fallback;
}

// The callable runs, if at all, before Forward returns, which is why the callers' lambdas may
// capture their parameters by reference. Without an implementation it does not run, so handlers
// and callbacks inside it are dropped, and neither a success nor a failure callback is called.
template <class F>
void Forward(std::string_view operation, F call) {
    if (auto* impl = Need(operation)) {
        call(*impl);
    }
}

}  // namespace

// Start-up: the debugging switches first, the SDK user id, the implementation's own start-up
// (the remote configuration among it), the debug panel, then the waiting handlers once.
base::Task<> Vlt::Init() {
    // The reference is used across a co_await. The Runtime holds the state at a fixed address
    // until its own destruction, so the Runtime has to outlive this task.
    VltState& state = State();
    if (IsInitialized()) {
        co_return;
    }
    // A start-up that failed in the implementation is not tried again: while IsInitialized is
    // false, each later call throws the stored exception.
    if (state.failure) {
        std::rethrow_exception(state.failure);
    }
    // A call made while another start-up is suspended returns at once and does not wait for it.
    // The end of such a call does not mean the SDK is up; OnInitialize is the way to wait.
    if (state.initializationInProgress) {
        co_return;
    }
    // Runs before the flag is set and outside the try block, so an exception from here leaves no
    // trace in the state and a later call begins from the top.
    DebuggingFeatures::Run();
    state.initializationInProgress = true;
    Runtime& runtime = Runtime::Get();
    engine::PreferenceStore& prefs = runtime.Prefs();
    const std::string key(Impl::AbstractImplementation::KeyUserId);
    // The first start makes the id and stores it; later starts read the same one back. This also
    // replaces an id set through SetUserId before start-up.
    if (prefs.HasKey(key)) {
        state.userId = prefs.GetString(key);
    } else {
        state.userId = base::NewGuidDashed();
        prefs.SetString(key, state.userId);
    }
    // The implementation is stored before its Init is awaited, so code that runs during that
    // start-up can already use the static entries. IsInitialized still depends on the
    // implementation's own flag.
    if (runtime.Env().editor) {
        state.impl = std::make_unique<Impl::Debugging::Implementation>();
    } else {
        state.impl = std::make_unique<Impl::Ios::Implementation>();
    }
    try {
        co_await state.impl->Init();
    } catch (...) {
        // Stored for later calls and thrown on to this caller. The handlers are not run and stay
        // in the list.
        state.failure = std::current_exception();
        throw;
    }
    // From here on the SDK is up: a failing panel or handler is logged and keeps no other
    // handler from its call; the first such failure ends this start-up as failed.
    std::exception_ptr firstFailure;
    // Logs every failure but keeps only the first. If the panel succeeds and the first and third
    // of three handlers throw, all three run, two errors are logged, and the first handler's
    // exception leaves Init.
    const auto guarded = [&firstFailure](std::string_view what, const Action<>& step) {
        try {
            step();
        } catch (const std::exception& e) {
            base::LogError("[Vlt] {} failed: {}", what, e.what());
            firstFailure = firstFailure ? firstFailure : std::current_exception();
        } catch (...) {
            base::LogError("[Vlt] {} failed", what);
            firstFailure = firstFailure ? firstFailure : std::current_exception();
        }
    };
    guarded("the debug panel", [] { DebuggingFeatures::CreateDebuggingUI(); });
    // Taking the list out before the loop means a handler that registers another one cannot change
    // the vector being walked, and no handler is called twice.
    const auto handlers = std::exchange(state.onInitialize, {});
    for (const Action<>& handler : handlers) {
        guarded("an initialisation handler", handler);
    }
    // Cleared before the possible throw below, so the flag does not stay set after a failing
    // handler.
    state.initializationInProgress = false;
    if (firstFailure) {
        state.failure = firstFailure;
        std::rethrow_exception(firstFailure);
    }
}

base::Task<> Vlt::InitAsync() {
    co_await Init();
}

// Null until Init has made the implementation, and without a logged error. The state owns the
// object, so the pointer must not be deleted or kept beyond the Runtime.
Impl::AbstractImplementation* Vlt::impl() {
    return State().impl.get();
}

// This and the similar getters below copy one field of the implementation. Before start-up each
// call logs an error under the given name and returns the last argument, so an empty text can mean
// either "not started" or "not known".
std::string Vlt::AppId() {
    return Read(
        "AppId", [](auto& i) { return i.AppId; }, std::string());
}
std::string Vlt::AppVersion() {
    return Read(
        "AppVersion", [](auto& i) { return i.AppVersion; }, std::string());
}
std::string Vlt::BaseLibraryVersion() {
    return Read(
        "BaseLibraryVersion", [](auto& i) { return i.BaseLibraryVersion; }, std::string());
}
RuntimeOS Vlt::OS() {
    return Read(
        "OS", [](auto& i) { return i.OS; }, RuntimeOS::Unknown);
}
RuntimeNetWorkType Vlt::NetWorkType() {
    return Read(
        "NetWorkType", [](auto& i) { return i.NetWorkType; }, RuntimeNetWorkType::Unknown);
}
// Develop is the answer before start-up, so code that asks too early sees a development
// environment and not Release.
RuntimeEnv Vlt::Env() {
    return Read(
        "Env", [](auto& i) { return i.Env; }, RuntimeEnv::Develop);
}
RuntimeHost Vlt::Host() {
    return Read(
        "Host", [](auto& i) { return i.Host; }, RuntimeHost::Debugging);
}
// The fallback is spelled std::int64_t{0} because Read returns the fallback's type: with a plain 0
// the field would be narrowed to int.
std::int64_t Vlt::FirstLoginDay() {
    return Read(
        "FirstLoginDay", [](auto& i) { return i.FirstLoginDay; }, std::int64_t{0});
}
std::int64_t Vlt::LoginDays() {
    return Read(
        "LoginDays", [](auto& i) { return i.LoginDays; }, std::int64_t{0});
}
std::string Vlt::OpenId() {
    return Read(
        "OpenId", [](auto& i) { return i.OpenId; }, std::string());
}
std::string Vlt::UnionId() {
    return Read(
        "UnionId", [](auto& i) { return i.UnionId; }, std::string());
}
std::string Vlt::SessionKey() {
    return Read(
        "SessionKey", [](auto& i) { return i.SessionKey; }, std::string());
}
// Empty until Init or SetUserId has filled it. The reference points into the Runtime's state, so
// it shows later changes and ends with the Runtime.
const std::string& Vlt::UserId() {
    return State().userId;
}
// Changes only the copy in memory. The preference store keeps the id that Init wrote, and the next
// Init reads that one.
void Vlt::SetUserId(std::string userId) {
    State().userId = std::move(userId);
}
std::string Vlt::QyrId() {
    return Read(
        "QyrId", [](auto& i) { return i.QyrId; }, std::string());
}
std::string Vlt::ClickId() {
    return Read(
        "ClickId", [](auto& i) { return i.ClickId; }, std::string());
}
std::string Vlt::Aid() {
    return Read(
        "Aid", [](auto& i) { return i.Aid; }, std::string());
}
std::string Vlt::SceneId() {
    return Read(
        "SceneId", [](auto& i) { return i.SceneId; }, std::string());
}
UserSourceEnum Vlt::UserSource() {
    return Read(
        "UserSource", [](auto& i) { return i.UserSource; }, UserSourceEnum::Unknown);
}
// Reads the state directly and not through Need, so asking before start-up is quiet. It can be
// false while an implementation exists, namely during that implementation's start-up.
bool Vlt::IsInitialized() {
    const auto* impl = State().impl.get();
    return impl != nullptr && impl->IsInitialized;
}
// Logged in means a non-empty open id. Before start-up this is false, and the logged error names
// OpenId.
bool Vlt::IsLoggedIn() {
    return !OpenId().empty();
}
std::int32_t Vlt::DailyShareCount() {
    return Read(
        "DailyShareCount", [](auto& i) { return i.DailyShareCount; }, 0);
}
std::int32_t Vlt::LifeTimeShareCount() {
    return Read(
        "LifeTimeShareCount", [](auto& i) { return i.LifeTimeShareCount; }, 0);
}
bool Vlt::IsFromSidebar() {
    return Read(
        "IsFromSidebar", [](auto& i) { return i.IsFromSidebar; }, false);
}
bool Vlt::IsFromDesktop() {
    return Read(
        "IsFromDesktop", [](auto& i) { return i.IsFromDesktop; }, false);
}
bool Vlt::IsFromFavorite() {
    return Read(
        "IsFromFavorite", [](auto& i) { return i.IsFromFavorite; }, false);
}
bool Vlt::IsOfficialAccountJustFollowed() {
    return Read(
        "IsOfficialAccountJustFollowed", [](auto& i) { return i.IsOfficialAccountJustFollowed; },
        false);
}
bool Vlt::HasRemoteQyrId() {
    return Read(
        "HasRemoteQyrId", [](auto& i) { return i.HasRemoteQyrId; }, false);
}
float Vlt::LastRecordingDuration() {
    return Read(
        "LastRecordingDuration", [](auto& i) { return i.LastRecordingDuration; }, 0.0f);
}
bool Vlt::IsActivationReported() {
    return Read(
        "IsActivationReported", [](auto& i) { return i.isActivationReported; }, false);
}
bool Vlt::IsConversionReported() {
    return Read(
        "IsConversionReported", [](auto& i) { return i.isConversionReported; }, false);
}
bool Vlt::ShouldRemoveAds() {
    return Read(
        "ShouldRemoveAds", [](auto& i) { return i.shouldRemoveAds; }, false);
}
// All four conditions must hold, and a null configuration gives false. Before start-up OS()
// answers Unknown, so the test ends there and Env() is not asked.
bool Vlt::UseAdPurchaseLogic() {
    const RemoteConfig* config = RemoteConfig::Instance();
    return OS() == RuntimeOS::Ios && config != nullptr && config->isUnderReview &&
           Env() != RuntimeEnv::Release;
}

// Once the SDK is up the handler runs inside this call, before it returns; otherwise it waits for
// Init. A caller must therefore be ready for both an immediate and a later call.
void Vlt::OnInitialize(Action<> handler) {
    if (IsInitialized()) {
        handler();
    } else {
        if (handler) {
            State().onInitialize.push_back(std::move(handler));
        }
    }
}
// Unlike OnInitialize, this and the other On... entries that use Forward keep nothing before
// start-up: the handler is dropped with an error. Register them once Init has made the
// implementation, for example from an OnInitialize handler.
void Vlt::OnGetOpenId(Action<> handler) {
    Forward("OnGetOpenId", [&](auto& i) { i.OnGetOpenId(std::move(handler)); });
}
void Vlt::OnGetUnionId(Action<> handler) {
    Forward("OnGetUnionId", [&](auto& i) { i.OnGetUnionId(std::move(handler)); });
}
void Vlt::OnGetQyrId(Action<> handler) {
    Forward("OnGetQyrId", [&](auto& i) { i.OnGetQyrId(std::move(handler)); });
}
void Vlt::OnGetClickId(Action<> handler) {
    Forward("OnGetClickId", [&](auto& i) { i.OnGetClickId(std::move(handler)); });
}
void Vlt::OnGetAid(Action<> handler) {
    Forward("OnGetAid", [&](auto& i) { i.OnGetAid(std::move(handler)); });
}
void Vlt::OnGetUserSource(Action<> handler) {
    Forward("OnGetUserSource", [&](auto& i) { i.OnGetUserSource(std::move(handler)); });
}
void Vlt::OnGetOS(Action<> handler) {
    Forward("OnGetOS", [&](auto& i) { i.OnGetOS(std::move(handler)); });
}
void Vlt::OnGetSessionKey(Action<> handler) {
    Forward("OnGetSessionKey", [&](auto& i) { i.OnGetSessionKey(std::move(handler)); });
}
void Vlt::OffGetSessionKey(const Action<>& handler) {
    Forward("OffGetSessionKey", [&](auto& i) { i.OffGetSessionKey(handler); });
}
void Vlt::OnEnterFromShare(Action<const ShareQueryMap&> handler) {
    Forward("OnEnterFromShare", [&](auto& i) { i.OnEnterFromShare(std::move(handler)); });
}
void Vlt::OffEnterFromShare(const Action<const ShareQueryMap&>& handler) {
    Forward("OffEnterFromShare", [&](auto& i) { i.OffEnterFromShare(handler); });
}
void Vlt::OnEnterFromSidebar(Action<> handler) {
    Forward("OnEnterFromSidebar", [&](auto& i) { i.OnEnterFromSidebar(std::move(handler)); });
}
void Vlt::OffEnterFromSidebar(const Action<>& handler) {
    Forward("OffEnterFromSidebar", [&](auto& i) { i.OffEnterFromSidebar(handler); });
}
void Vlt::OnEnterFromDesktop(Action<> handler) {
    Forward("OnEnterFromDesktop", [&](auto& i) { i.OnEnterFromDesktop(std::move(handler)); });
}
void Vlt::OffEnterFromDesktop(const Action<>& handler) {
    Forward("OffEnterFromDesktop", [&](auto& i) { i.OffEnterFromDesktop(handler); });
}
void Vlt::OnEnterFromFavorite(Action<> handler) {
    Forward("OnEnterFromFavorite", [&](auto& i) { i.OnEnterFromFavorite(std::move(handler)); });
}
void Vlt::OffEnterFromFavorite(const Action<>& handler) {
    Forward("OffEnterFromFavorite", [&](auto& i) { i.OffEnterFromFavorite(handler); });
}
void Vlt::OnEnterFromGameCenter(Action<> handler) {
    Forward("OnEnterFromGameCenter", [&](auto& i) { i.OnEnterFromGameCenter(std::move(handler)); });
}
void Vlt::OnOfficialAccountJustFollowed(Action<> handler) {
    Forward("OnOfficialAccountJustFollowed",
            [&](auto& i) { i.OnOfficialAccountJustFollowed(std::move(handler)); });
}
void Vlt::OnShow(Action<> handler) {
    Forward("OnShow", [&](auto& i) { i.OnShow(std::move(handler)); });
}
void Vlt::OffShow(const Action<>& handler) {
    Forward("OffShow", [&](auto& i) { i.OffShow(handler); });
}
void Vlt::OnHide(Action<> handler) {
    Forward("OnHide", [&](auto& i) { i.OnHide(std::move(handler)); });
}
void Vlt::OffHide(const Action<>& handler) {
    Forward("OffHide", [&](auto& i) { i.OffHide(handler); });
}

// Hands out the implementation's own list and not a copy, so changes act on it directly. The
// answer is null before start-up, without an error, and the pointer is good only while the
// implementation lives.
ActionList<>* Vlt::OnAppShow() {
    auto* impl = State().impl.get();
    return impl != nullptr ? &impl->onShow : nullptr;
}
ActionList<>* Vlt::OnAppHide() {
    auto* impl = State().impl.get();
    return impl != nullptr ? &impl->onHide : nullptr;
}

// This and the setters below write to the implementation. A value set before start-up is lost with
// an error, whereas SetUserId works at any time while a Runtime lives.
void Vlt::SetOpenId(std::string value) {
    Forward("SetOpenId", [&](auto& i) { i.SetOpenId(std::move(value)); });
}
void Vlt::SetUnionId(std::string value) {
    Forward("SetUnionId", [&](auto& i) { i.SetUnionId(std::move(value)); });
}
void Vlt::SetSessionKey(std::string value) {
    Forward("SetSessionKey", [&](auto& i) { i.SetSessionKey(std::move(value)); });
}
void Vlt::SetQyrId(std::string value) {
    Forward("SetQyrId", [&](auto& i) { i.SetQyrId(std::move(value)); });
}
void Vlt::SetClickId(std::string value) {
    Forward("SetClickId", [&](auto& i) { i.SetClickId(std::move(value)); });
}
void Vlt::SetAid(std::string value) {
    Forward("SetAid", [&](auto& i) { i.SetAid(std::move(value)); });
}
void Vlt::SetUserSource(UserSourceEnum value) {
    Forward("SetUserSource", [&](auto& i) { i.SetUserSource(value); });
}
void Vlt::SetOS(RuntimeOS value) {
    Forward("SetOS", [&](auto& i) { i.SetOS(value); });
}
void Vlt::SetLoginDays(std::int32_t value) {
    Forward("SetLoginDays", [&](auto& i) { i.SetLoginDays(value); });
}

// Without an implementation the task still ends normally after the logged error, so its end alone
// does not prove a login. IsLoggedIn gives the result.
base::Task<> Vlt::Login(bool forceLogin) {
    if (auto* impl = Need("Login")) {
        co_await impl->Login(forceLogin);
    }
}

// Never reaches the implementation: the callback gets a failed result before this function
// returns, whether or not the SDK has started. An empty callback is allowed.
void Vlt::GameCenterLogin(const Action<const GameCenterLoginResult&>& callback) {
    if (callback) {
        callback(GameCenterLoginResult::Failed(std::string(kIosOnly)));
    }
}

// The slot name goes back in the failed result, so a caller with several saves can tell which one
// it belongs to. The data and the description are not used.
void Vlt::SaveGameCenterCloud(std::string slotName, std::string /*data*/,
                              const Action<const GameCenterCloudSaveResult&>& callback,
                              std::string /*description*/) {
    if (callback) {
        callback(
            GameCenterCloudSaveResult::Failed(std::move(slotName), std::string(kIosCloudOnly)));
    }
}

void Vlt::LoadGameCenterCloud(std::string slotName,
                              const Action<const GameCenterCloudLoadResult&>& callback) {
    if (callback) {
        callback(
            GameCenterCloudLoadResult::Failed(std::move(slotName), std::string(kIosCloudOnly)));
    }
}

// Goes straight to GoogleLoginManager, as do the profile, save and load entries below. No
// implementation is asked for, so no start-up error is logged from here.
void Vlt::GoogleLogin(GoogleLoginManager::LoginCallback callback) {
    GoogleLoginManager::Login(std::move(callback));
}

const GooglePlayerProfile* Vlt::GetGooglePlayerProfile() {
    return GoogleLoginManager::PlayerProfile();
}

// A null profile becomes an empty text, here and in the three getters below. Callers who must tell
// a missing profile from an empty field should look at GetGooglePlayerProfile.
std::string Vlt::GetGooglePlayerId() {
    const auto* profile = GetGooglePlayerProfile();
    return profile != nullptr ? profile->PlayerId : std::string();
}

std::string Vlt::GetGooglePlayerName() {
    const auto* profile = GetGooglePlayerProfile();
    return profile != nullptr ? profile->DisplayName : std::string();
}

std::string Vlt::GetGooglePlayerAvatarUrl() {
    const auto* profile = GetGooglePlayerProfile();
    return profile != nullptr ? profile->AvatarUrl : std::string();
}

std::string Vlt::GetGooglePlayerEmail() {
    const auto* profile = GetGooglePlayerProfile();
    return profile != nullptr ? profile->Email : std::string();
}

void Vlt::SaveGoogleCloud(const std::string& slotName, const std::string& data,
                          GoogleLoginManager::SaveCallback callback,
                          const std::string& description) {
    GoogleLoginManager::Save(slotName, data, std::move(callback), description);
}

void Vlt::LoadGoogleCloud(const std::string& slotName, GoogleLoginManager::LoadCallback callback) {
    GoogleLoginManager::Load(slotName, std::move(callback));
}

// The time is handed on in base::Ticks without conversion. Like the two cancel entries, this does
// not check for an implementation first.
void Vlt::ScheduleLocalNotification(const std::string& notificationId, const std::string& title,
                                    const std::string& body, base::Ticks localDateTime,
                                    LocalNotificationManager::Callback callback) {
    LocalNotificationManager::Schedule(notificationId, title, body, localDateTime,
                                       std::move(callback));
}

void Vlt::CancelLocalNotification(const std::string& notificationId,
                                  LocalNotificationManager::Callback callback) {
    LocalNotificationManager::Cancel(notificationId, std::move(callback));
}

void Vlt::CancelAllLocalNotifications(LocalNotificationManager::Callback callback) {
    LocalNotificationManager::CancelAll(std::move(callback));
}

void Vlt::Share(std::string templateId, std::string title, std::string desc, std::string imageUrl,
                std::string query, std::string label, Action<> onSuccess, Action<> onFail) {
    // Logged before the implementation is looked up, so the request counts every attempt,
    // including one dropped because the SDK has not started.
    Analytics::LogShareRequest(label);
    Forward("Share", [&](auto& i) {
        // The success callback is wrapped so that completion is logged before the caller's own
        // callback runs. The wrapper copies onSuccess and label because it may be called after
        // this function has returned. onFail is passed on unwrapped, so no analytics entry is made
        // here for a failure.
        i.Share(std::move(templateId), std::move(title), std::move(desc), std::move(imageUrl),
                std::move(query), Action<>([onSuccess, label] {
                    Analytics::LogShareComplete(label);
                    if (onSuccess) {
                        onSuccess();
                    }
                }),
                std::move(onFail));
    });
}

void Vlt::Share(std::string title, std::string imageUrl, std::string query, std::string label,
                Action<> onSuccess, Action<> onFail) {
    // Calls the longer overload with an empty template id and description, so the request and its
    // completion are logged in one place and only once.
    Share({}, std::move(title), {}, std::move(imageUrl), std::move(query), std::move(label),
          std::move(onSuccess), std::move(onFail));
}

void Vlt::GetShareCount(Action<> onSuccess, Action<> onFail) {
    Forward("GetShareCount",
            [&](auto& i) { i.GetShareCount(std::move(onSuccess), std::move(onFail)); });
}

void Vlt::StartRecording() {
    Forward("StartRecording", [](auto& i) { i.StartRecording(); });
}
void Vlt::StopRecording() {
    Forward("StopRecording", [](auto& i) { i.StopRecording(); });
}
void Vlt::ShareRecording(Action<> onSuccess, Action<> onFail) {
    Forward("ShareRecording",
            [&](auto& i) { i.ShareRecording(std::move(onSuccess), std::move(onFail)); });
}
void Vlt::ShowGameClubButton(std::int32_t left, std::int32_t top, std::int32_t width,
                             std::int32_t height) {
    Forward("ShowGameClubButton", [&](auto& i) { i.ShowGameClubButton(left, top, width, height); });
}
void Vlt::HideGameClubButton() {
    Forward("HideGameClubButton", [](auto& i) { i.HideGameClubButton(); });
}
// The name is taken by value: the coroutine's frame then owns the text, where a reference could
// dangle once the task suspends.
base::Task<> Vlt::SetLeaderboardScore(std::int32_t score, std::string name) {
    if (auto* impl = Need("SetLeaderboardScore")) {
        co_await impl->SetLeaderboardScore(score, std::move(name));
    }
}
void Vlt::ShowLeaderboard(std::string texture, float x, float y, float width, float height) {
    Forward("ShowLeaderboard",
            [&](auto& i) { i.ShowLeaderboard(std::move(texture), x, y, width, height); });
}
void Vlt::HideLeaderboard() {
    Forward("HideLeaderboard", [](auto& i) { i.HideLeaderboard(); });
}
void Vlt::FollowOfficialAccount(Action<> onSuccess, Action<> onFail) {
    Forward("FollowOfficialAccount",
            [&](auto& i) { i.FollowOfficialAccount(std::move(onSuccess), std::move(onFail)); });
}
void Vlt::AddToDesktop(Action<> onSuccess, Action<> onFail) {
    Forward("AddToDesktop",
            [&](auto& i) { i.AddToDesktop(std::move(onSuccess), std::move(onFail)); });
}
void Vlt::AddToFavorite(Action<> onSuccess, Action<> onFail) {
    Forward("AddToFavorite",
            [&](auto& i) { i.AddToFavorite(std::move(onSuccess), std::move(onFail)); });
}

namespace {
// The awaitable answers of the implementation, passed on; false before start-up.
base::Task<bool> AskBool(std::string_view operation,
                         base::Task<bool> (Impl::AbstractImplementation::*ask)()) {
    // The operation is a string_view held in the coroutine's frame, so the text behind it must
    // outlive the task. The callers below pass string literals, which do.
    auto* impl = Need(operation);
    if (impl == nullptr) {
        co_return false;
    }
    co_return co_await (impl->*ask)();
}
}  // namespace

// Not a coroutine itself: it returns the task of AskBool. False can mean "no" or "not started";
// only the log tells them apart.
base::Task<bool> Vlt::HasFollowedOfficialAccount() {
    return AskBool("HasFollowedOfficialAccount",
                   &Impl::AbstractImplementation::HasFollowedOfficialAccount);
}
base::Task<bool> Vlt::HasAddedToDesktop() {
    return AskBool("HasAddedToDesktop", &Impl::AbstractImplementation::HasAddedToDesktop);
}
base::Task<bool> Vlt::HasAddedToFavorite() {
    return AskBool("HasAddedToFavorite", &Impl::AbstractImplementation::HasAddedToFavorite);
}
base::Task<bool> Vlt::IsSideBarUsable() {
    return AskBool("IsSideBarUsable", &Impl::AbstractImplementation::IsSideBarUsable);
}
base::Task<bool> Vlt::HasAddedGameCenter() {
    return AskBool("HasAddedGameCenter", &Impl::AbstractImplementation::HasAddedGameCenter);
}

void Vlt::NavigateToSideBar() {
    Forward("NavigateToSideBar", [](auto& i) { i.NavigateToSideBar(); });
}
void Vlt::NavigateToGameCenter(std::string chInfo) {
    Forward("NavigateToGameCenter", [&](auto& i) { i.NavigateToGameCenter(std::move(chInfo)); });
}
void Vlt::ReportGameAction(std::string actionCode) {
    Forward("ReportGameAction", [&](auto& i) { i.ReportGameAction(std::move(actionCode)); });
}
void Vlt::ShowToast(std::string message) {
    Forward("ShowToast", [&](auto& i) { i.ShowToast(std::move(message)); });
}
void Vlt::ShowLoading(std::string title, bool mask) {
    Forward("ShowLoading", [&](auto& i) { i.ShowLoading(std::move(title), mask); });
}
void Vlt::HideLoading() {
    Forward("HideLoading", [](auto& i) { i.HideLoading(); });
}
void Vlt::PullBack(float delay) {
    Forward("PullBack", [&](auto& i) { i.PullBack(delay); });
}
void Vlt::VibrateShort() {
    Forward("VibrateShort", [](auto& i) { i.VibrateShort(); });
}
void Vlt::VibrateLong() {
    Forward("VibrateLong", [](auto& i) { i.VibrateLong(); });
}
void Vlt::ShowKeyboard(std::string defaultValue, double maxLength, std::string confirmType,
                       Action<> onSuccess, Action<> onFail) {
    Forward("ShowKeyboard", [&](auto& i) {
        i.ShowKeyboard(std::move(defaultValue), maxLength, std::move(confirmType),
                       std::move(onSuccess), std::move(onFail));
    });
}
void Vlt::ShowKeyboard(Action<> onSuccess, Action<> onFail) {
    // The length 0 is passed on as it is; its meaning is left to the implementation.
    ShowKeyboard({}, 0, "done", std::move(onSuccess), std::move(onFail));
}
void Vlt::HideKeyboard(Action<> onSuccess, Action<> onFail) {
    Forward("HideKeyboard",
            [&](auto& i) { i.HideKeyboard(std::move(onSuccess), std::move(onFail)); });
}
void Vlt::OnKeyboardComplete(Action<const std::string&> handler) {
    Forward("OnKeyboardComplete", [&](auto& i) { i.OnKeyboardComplete(std::move(handler)); });
}
// Follows AskBool's pattern but is written out, since the member pointer there takes no arguments.
// Both parameters live in the coroutine's frame, so the caller's list may go once the call is
// made.
base::Task<bool> Vlt::SubscribeMessage(std::vector<std::string> templateIds,
                                       bool successWhenAllAccept) {
    auto* impl = Need("SubscribeMessage");
    if (impl == nullptr) {
        co_return false;
    }
    co_return co_await impl->SubscribeMessage(std::move(templateIds), successWhenAllAccept);
}
base::Task<bool> Vlt::IsMessageSubscribed(std::vector<std::string> templateIds) {
    auto* impl = Need("IsMessageSubscribed");
    if (impl == nullptr) {
        co_return false;
    }
    co_return co_await impl->IsMessageSubscribed(std::move(templateIds));
}
void Vlt::CheckSession(Action<> onSuccess, Action<> onFail) {
    Forward("CheckSession",
            [&](auto& i) { i.CheckSession(std::move(onSuccess), std::move(onFail)); });
}
void Vlt::RequirePrivacyAuthorize(Action<> onSuccess, Action<> onFail) {
    Forward("RequirePrivacyAuthorize",
            [&](auto& i) { i.RequirePrivacyAuthorize(std::move(onSuccess), std::move(onFail)); });
}
void Vlt::ReportGameStart() {
    Forward("ReportGameStart", [](auto& i) { i.ReportGameStart(); });
}
void Vlt::OpenCustomerService(std::int32_t type) {
    Forward("OpenCustomerService", [&](auto& i) { i.OpenCustomerService(type); });
}
void Vlt::SetClipboardData(std::string data) {
    Forward("SetClipboardData", [&](auto& i) { i.SetClipboardData(std::move(data)); });
}
// Before start-up the answer is an empty text, the same as for an empty clipboard.
base::Task<std::string> Vlt::GetClipboardData() {
    auto* impl = Need("GetClipboardData");
    if (impl == nullptr) {
        co_return std::string();
    }
    co_return co_await impl->GetClipboardData();
}
// Before start-up every key gives 0, which a caller cannot tell from an implementation that
// answers 0.
base::Task<std::int32_t> Vlt::GetABTest(std::string key) {
    auto* impl = Need("GetABTest");
    if (impl == nullptr) {
        co_return 0;
    }
    co_return co_await impl->GetABTest(std::move(key));
}

// Needs neither start-up nor a Runtime. With a Runtime its clock decides, so a clock handed in
// through the Environment governs this value too; without one the system clock is used. The
// division drops the fraction: 2.5 seconds after the epoch gives 2.
std::int64_t Vlt::GetTimestamp() {
    static const base::SystemClock systemClock;
    const Runtime* runtime = Runtime::Current();
    const base::Clock& clock = runtime != nullptr ? runtime->Clock() : systemClock;
    return (clock.UtcNow() - base::kUnixEpochTicks) / base::kTicksPerSecond;
}

namespace {
// Gives at least one part: an empty text yields one empty part, and "1..2" yields "1", "" and "2".
// The parts are views into the argument, so its text must outlive them.
std::vector<std::string_view> SplitParts(std::string_view version) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto dot = version.find('.');
        parts.push_back(version.substr(0, dot));
        if (dot == std::string_view::npos) {
            return parts;
        }
        version.remove_prefix(dot + 1);
    }
}
}  // namespace

// Compares part by part as numbers, from the left, and the first difference decides: "1.10" is
// above "1.9" because 10 > 9, though as plain text it would sort below. The answer is 1, -1 or 0.
std::int32_t Vlt::CompareVersion(std::string_view a, std::string_view b) {
    auto left = SplitParts(a);
    auto right = SplitParts(b);
    // Missing parts are zeros at the end: "1.2" is "1.2.0", and "2.0" stays above "1.0.0".
    const std::size_t count = std::max(left.size(), right.size());
    left.resize(count, "0");
    right.resize(count, "0");
    for (std::size_t i = 0; i < count; ++i) {
        const auto x = ParseInt32(left[i]);
        const auto y = ParseInt32(right[i]);
        // A part that is not a whole 32-bit number on either side is passed over and counts as
        // equal. For "1.x.3" against "1.2.2" the middle is skipped and 3 > 2 gives 1.
        if (!x || !y) {
            continue;
        }
        // Compared and not subtracted, since the difference of two large parts of opposite sign
        // could overflow.
        if (*x != *y) {
            return *x > *y ? 1 : -1;
        }
    }
    return 0;
}

}  // namespace Veltra
