/*
 * Runs start-up and sign-in as coroutines on the NetworkManager, because both wait across frames,
 * and handles the other requests directly. Start-up measures the device, sets the frame rate,
 * awaits the SDK and then makes the tracker and the ad. Sign-in waits for the store's answer or
 * the time limit, then goes to the back-end login or to the guest box. Answers can arrive after
 * the adapter is gone, so the routines and handlers that use it hold a copy of mAlive and test it
 * before they touch a member.
 */
#include "game/platform/android/platform_native_android.h"

#include <fmt/format.h>

#include <exception>

#include "base/enum_names.h"
#include "base/json_codec.h"
#include "base/json_document.h"
#include "base/log.h"
#include "base/scheduler.h"
#include "engine/device/clipboard.h"
#include "engine/device/device_info.h"
#include "engine/device/vibration.h"
#include "engine/scene/scene.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/online/network_manager.h"
#include "game/platform/analytics/veltra_tracker.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "sdk/core/runtime.h"
#include "sdk/core/vlt.h"
#include "sdk/iaa/iaa.h"
#include "sdk/store_services/google_login_manager.h"
#include "sdk/store_services/store_game_services.h"

namespace Tolvo {

namespace {

constexpr std::string_view kLoginEndpoint = "/login/gp";
constexpr std::int64_t kHighMemoryMb = 6000;
constexpr int kHighCores = 8;
constexpr std::int64_t kLowMemoryMb = 3000;
constexpr int kLowCores = 4;
constexpr double kBaseDpi = 160.0;
constexpr double kDefaultPixelRatio = 2.0;
constexpr int kFastFrameRate = 60;
constexpr int kSlowFrameRate = 45;

// The back-end client's scene object, which runs the adapter's waits. Without one a wait could
// never run, so the caller hears false at once.
NetworkManager* NetworkOrFail(const BoolCallback& callback, std::string_view wait) {
    if (NetworkManager* network = NetworkManager::Instance()) {
        return network;
    }
    base::LogError("[PlatformNativeAndroid] No NetworkManager to run the {}; the login fails.",
                   wait);
    // The callback is called here on failure, so callers pass it in before they move it into a
    // routine. After a nullptr they must not answer it again.
    if (callback) {
        callback(false);
    }
    return nullptr;
}

// Without a scene the clock reads 0, which is below the deadline of a sign-in wait, so that wait
// does not time out while the scene is missing.
double RealNow() {
    const engine::Scene* scene = engine::Scene::Current();
    return scene != nullptr ? scene->RealTime() : 0.0;
}

// The overlay that carries the account box, made when the screens exist without one yet.
UIOverlay* AccountBoxOverlay() {
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) {
        return nullptr;
    }
    if (UIOverlay* overlay = ui->Overlay()) {
        return overlay;
    }
    // The overlay is read again after the preload instead of being taken for granted, so callers
    // must still handle null.
    ui->PreloadPanel(PanelID::UIOverlay);
    return ui->Overlay();
}

}  // namespace

// Defined here and not in the header, which only forward-declares AnalyticsTracker: the unique_ptr
// member needs the complete type wherever it may be destroyed.
PlatformNativeAndroid::PlatformNativeAndroid() = default;

// Waiting routines and handlers own a share of this flag, so the bool outlives the adapter and
// they can still read that it is gone.
PlatformNativeAndroid::~PlatformNativeAndroid() {
    *mAlive = false;
}

DeviceData PlatformNativeAndroid::DeviceRecord(const std::string& model, const std::string& osText,
                                               std::int64_t memoryMb, int cores, double dpi) {
    DeviceData data;
    // The raw facts carry no separate brand, so the model fills both fields.
    data.brand = model;
    data.model = model;
    data.system = osText;
    data.memory_size = fmt::format("{}MB", memoryMb);
    data.os_type = DeviceSystemType::Android;
    data.platform = "android_native";
    // High needs both limits met, while falling below either low limit is enough for Low. With
    // 8000 MB, 8 cores give High, 6 cores Medium and 2 cores Low. Exactly 3000 MB with 4 cores is
    // still Medium.
    if (memoryMb >= kHighMemoryMb && cores >= kHighCores) {
        data.tier = DeviceBenchmarkTier::High;
    } else if (memoryMb < kLowMemoryMb || cores < kLowCores) {
        data.tier = DeviceBenchmarkTier::Low;
    } else {
        data.tier = DeviceBenchmarkTier::Medium;
    }
    // The ratio is the density over the 160 dpi baseline, so 480 dpi gives 3.0. A density of zero
    // or less counts as unknown and gives 2.0.
    data.pixel_ratio = dpi > 0 ? dpi / kBaseDpi : kDefaultPixelRatio;
    return data;
}

// A device without a record is treated like a Low one and gets 45 frames a second.
int PlatformNativeAndroid::TargetFrameRate(const std::optional<DeviceData>& device) {
    if (device && (device->tier == DeviceBenchmarkTier::High ||
                   device->tier == DeviceBenchmarkTier::Medium)) {
        return kFastFrameRate;
    }
    return kSlowFrameRate;
}

void PlatformNativeAndroid::CollectDeviceInfo() {
    // Without a scene the record is built from a default-made DeviceInfo. mDevice is set even
    // then, so GetDeviceInfo will not measure again.
    engine::DeviceInfo info;
    if (auto* scene = engine::Scene::Current()) {
        info = engine::ReadDeviceInfo(scene->Preferences());
    }
    mDevice = DeviceRecord(info.model, info.osText, info.memoryMb, info.cores, info.dpi);
}

// The engine presents without waiting for the display's refresh, so the target rate alone paces
// the frame loop.
void PlatformNativeAndroid::ApplyPerformanceParams() {
    const int fps = TargetFrameRate(mDevice);
    if (auto* scene = engine::Scene::Current()) {
        scene->SetTargetFrameRate(fps);
    }
    const DeviceBenchmarkTier tier = mDevice ? mDevice->tier : DeviceBenchmarkTier::None;
    base::LogInfo(
        "[PlatformNativeAndroid] ApplyPerformanceParams: TargetFPS set to {} based on "
        "Tier {}",
        fps, base::EnumName(tier));
}

void PlatformNativeAndroid::Initialize(BuildProfileRef profile, LaunchCallback callback) {
    if (NetworkManager* network = NetworkManager::Instance()) {
        network->StartRoutine(InitializeRoutine(std::move(profile), std::move(callback)));
        return;
    }
    base::LogError("[PlatformNativeAndroid] No back-end client to run the start-up on.");
    // The code is the same as for a failed SDK start, and only the message tells the two apart, so
    // the caller can stop the boot in one place.
    if (callback) {
        callback(PlatformLaunchContext(kSdkInitFailedCode, PlatformLaunchMode::None,
                                       "missing_network_manager"));
    }
}

base::Routine PlatformNativeAndroid::InitializeRoutine(BuildProfileRef profile,
                                                       LaunchCallback callback) {
    // Copied into the routine before the first wait, because after a co_await the adapter and its
    // members may no longer exist.
    auto alive = mAlive;
    // The record must come first, since the frame rate is chosen from mDevice. Both are done
    // before the SDK is awaited, so they hold even if its start fails.
    CollectDeviceInfo();
    ApplyPerformanceParams();
    base::LogInfo("[PlatformNativeAndroid] Start Vlt SDK async init");
    // The failure is kept as text and handled after the try block, so success and failure both
    // pass the alive check before a member or the callback is used.
    std::optional<std::string> failure;
    try {
        co_await Veltra::Vlt::InitAsync();
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "an unknown error";
    }
    // The launch callback is dropped along with the adapter: nobody is answered in this case.
    if (!*alive) {
        co_return;
    }
    // A start-up that failed answers a launch code of its own, so the boot stops with its toast
    // instead of waiting for ever.
    if (failure) {
        base::LogError("[PlatformNativeAndroid] Vlt SDK init failed: {}", *failure);
        if (callback) {
            callback(PlatformLaunchContext(kSdkInitFailedCode, PlatformLaunchMode::None, *failure));
        }
        co_return;
    }
    // A profile of another type, or one without a tracker config, costs only the analytics.
    // mTracker stays empty, reports are dropped, and the start-up still answers code 0.
    const auto android = std::dynamic_pointer_cast<const AndroidBuildProfile>(profile);
    if (android && android->trackerConfig) {
        mTracker = std::make_unique<Analytics::VeltraTracker>(android->trackerConfig);
    } else {
        base::LogError(
            "[PlatformNativeAndroid] Failed to initialize VeltraTracker: profile is not "
            "AndroidBuildProfile or trackerConfig is missing.");
    }
    // Comes after the SDK has started and before the launch is answered, so whoever waits for the
    // launch can count on this call having been made.
    Veltra::IAA::IAA::CreateRewardedVideoAd(false);
    if (callback) {
        callback(PlatformLaunchContext(0, PlatformLaunchMode::Full, "Success"));
    }
}

void PlatformNativeAndroid::Exit() {
    base::LogInfo("[PlatformNativeAndroid] Exit");
    if (auto* scene = engine::Scene::Current()) {
        scene->NotifyQuit();
    }
}

// The phone has no restart: the application ends.
void PlatformNativeAndroid::Restart() {
    base::LogInfo("[PlatformNativeAndroid] Restart");
    Exit();
}

void PlatformNativeAndroid::Login(BoolCallback callback) {
    StartGoogleLogin(std::move(callback), GOOGLE_LOGIN_TIMEOUT_SECONDS);
}

void PlatformNativeAndroid::StartGoogleLogin(BoolCallback callback, float timeoutSeconds) {
    base::LogInfo("[PlatformNativeAndroid] Start Google login, then Login to GP Server. Timeout:{}",
                  timeoutSeconds);
    // The state shared with WaitGoogleLogin is reset before the SDK is asked. If the handler ran
    // inside the GoogleLogin call, a later reset would wipe its answer.
    mHasGoogleLoginCompleted = false;
    mGoogleLoginResult.reset();
    Veltra::Vlt::GoogleLogin([this, alive = mAlive](const Veltra::GoogleLoginResult& result) {
        if (!*alive) {
            return;
        }
        // The flag is also set on a timeout: with a 30 s limit, an answer at 31 s finds it true
        // and is dropped, because the guest box has taken over.
        if (mHasGoogleLoginCompleted) {
            base::LogWarning("[PlatformNativeAndroid] Ignore late Google login callback.");
            return;
        }
        mGoogleLoginResult = result;
        mHasGoogleLoginCompleted = true;
    });
    NetworkManager* network = NetworkOrFail(callback, "sign-in wait");
    if (network == nullptr) {
        // A sign-in answer after this is late.
        mHasGoogleLoginCompleted = true;
        return;
    }
    network->StartRoutine(WaitGoogleLogin(std::move(callback), timeoutSeconds));
}

base::Routine PlatformNativeAndroid::WaitGoogleLogin(BoolCallback callback, float timeoutSeconds) {
    auto alive = mAlive;
    if (timeoutSeconds <= 0) {
        // Without a limit, only an answer or the end of the adapter stops the wait. The alive test
        // stands first so that short-circuiting keeps the member from being read after
        // destruction.
        base::WaitUntil answered([this, alive] { return !*alive || mHasGoogleLoginCompleted; });
        co_await answered;
    } else {
        // A wait that begins at real time 12.5 with a limit of 30 s ends at the first check at or
        // after 42.5.
        const double deadline = RealNow() + timeoutSeconds;
        base::WaitUntil answered([this, alive, deadline] {
            return !*alive || mHasGoogleLoginCompleted || RealNow() >= deadline;
        });
        co_await answered;
    }
    if (!*alive) {
        co_return;
    }
    // On a timeout mGoogleLoginResult is still empty, which leads the code below to the guest box.
    if (!mHasGoogleLoginCompleted) {
        mHasGoogleLoginCompleted = true;
        base::LogWarning(
            "[PlatformNativeAndroid] Google login timed out, fall back to guest login.");
    }
    // A timeout, a failed sign-in and a success without a user id all give an empty id here, and
    // so all end at the guest box.
    const std::string playerId =
        mGoogleLoginResult && mGoogleLoginResult->Success ? mGoogleLoginResult->UserId : "";
    if (!playerId.empty()) {
        // The store player id is all the back-end login asks for: it stays out of the log.
        base::LogInfo("[PlatformNativeAndroid] Google login success.");
        LoginToGameServer(playerId, std::move(callback));
        co_return;
    }
    // After a timeout there is no result to report, and the timeout has its own log line above.
    if (mGoogleLoginResult) {
        base::LogWarning("[PlatformNativeAndroid] Google login failed ({}).",
                         mGoogleLoginResult->Message);
    }
    ShowGuestBox(std::move(callback));
}

// Only the player decides to play as a guest: without screens to ask on yet, the box waits for
// them.
void PlatformNativeAndroid::ShowGuestBox(BoolCallback callback) {
    UIOverlay* overlay = AccountBoxOverlay();
    if (overlay == nullptr) {
        base::LogWarning(
            "[PlatformNativeAndroid] No overlay for the account box yet; it shows once there is "
            "one.");
        if (NetworkManager* network = NetworkOrFail(callback, "account box wait")) {
            network->StartRoutine(WaitForAccountBox(std::move(callback)));
        }
        return;
    }
    overlay->ShowMessageBox(Localization::Get("login_account_title"),
                            Localization::Get("login_account_msg"),
                            [this, alive = mAlive, callback = std::move(callback)](bool confirmed) {
                                if (!*alive) {
                                    return;
                                }
                                if (confirmed) {
                                    // A guest login is the same request with an empty player id,
                                    // which LoginBody then leaves out.
                                    LoginToGameServer({}, callback);
                                } else {
                                    // Declining ends the application, so the login callback gets
                                    // no answer on this path.
                                    Exit();
                                }
                            });
}

base::Routine PlatformNativeAndroid::WaitForAccountBox(BoolCallback callback) {
    auto alive = mAlive;
    // Each check also tries to make the overlay, since AccountBoxOverlay preloads it as soon as
    // there is a UIManager. ShowGuestBox then looks it up again, and would start a new wait if it
    // were missing.
    base::WaitUntil screens([alive] { return !*alive || AccountBoxOverlay() != nullptr; });
    co_await screens;
    if (*alive) {
        ShowGuestBox(std::move(callback));
    }
}

std::string PlatformNativeAndroid::GetLocalGuestId() {
    // The runtime is tested first, so the user id is asked for only when the SDK has one running.
    // With no user id and no scene the result is empty, and the login body carries it as it is.
    if (Veltra::Runtime::Current() != nullptr && !Veltra::Vlt::UserId().empty()) {
        return Veltra::Vlt::UserId();
    }
    auto* scene = engine::Scene::Current();
    return scene != nullptr ? engine::DeviceUniqueId(scene->Preferences()) : std::string();
}

std::string PlatformNativeAndroid::LoginBody(const std::string& guestId,
                                             const std::string& googlePlayId) {
    base::Json body = base::Json::object();
    // With guest id g1 and store id p1 the body holds both fields; with g1 and no store id it
    // holds legacy_guest_id alone. The second field is left out, not sent empty.
    body["legacy_guest_id"] = guestId;
    if (!googlePlayId.empty()) {
        body["google_play_id"] = googlePlayId;
    }
    return base::DumpJson(body);
}

void PlatformNativeAndroid::LoginToGameServer(const std::string& googlePlayId,
                                              BoolCallback callback) {
    NetworkManager* network = NetworkManager::Instance();
    if (network == nullptr) {
        base::LogError("[PlatformNativeAndroid] No back-end client to log in with.");
        if (callback) {
            callback(false);
        }
        return;
    }
    // The guest id is read now and not when the sign-in began, so it is whatever the SDK holds
    // once the sign-in is over.
    network->Co_Login(std::string(kLoginEndpoint), LoginBody(GetLocalGuestId(), googlePlayId),
                      std::move(callback));
}

void PlatformNativeAndroid::OnPreloadComplete(LaunchCallback callback) {
    // Nothing is left to do after preloading. The mode is None because the start-up routine has
    // already answered with Full.
    if (callback) {
        callback(PlatformLaunchContext(0, PlatformLaunchMode::None, ""));
    }
}

void PlatformNativeAndroid::RaiseUserAuthorizeView(BoolCallback callback) {
    // Agrees with IsUserAuthorized, which returns true: there is no view to raise and the caller
    // can go on.
    if (callback) {
        callback(true);
    }
}

void PlatformNativeAndroid::GetUserProfile(UserProfileCallback callback) {
    const std::string nickname = Veltra::Vlt::GetGooglePlayerName();
    std::string avatar;
    if (Veltra::StoreGameServices* services = Veltra::CurrentStoreServices()) {
        // A std::exception from the store services costs only the avatar; the nickname still
        // reaches the callback.
        try {
            if (services->IsAuthenticated()) {
                avatar = services->SignInData().imageUrl;
            }
        } catch (const std::exception& e) {
            base::LogWarning("[PlatformNativeAndroid] Failed to get Google avatar url: {}",
                             e.what());
            avatar.clear();
        }
    }
    if (callback) {
        // Either part alone is enough for true, so a player with a name but no picture is reported
        // as found with an empty avatar.
        callback(!nickname.empty() || !avatar.empty(), nickname, avatar);
    }
}

void RewardAdRequest::OnClose(bool rewarded) {
    if (isAdCallbackFired) {
        return;
    }
    // Set before the event and the callback run, because either could lead to another answer on
    // this request, which must then return at once.
    isAdCallbackFired = true;
    // The argument lives on the stack, so listeners must not keep the pointer after the event.
    EvtArg_AdReturn arg{rewarded ? AdPlayStage::Complete : AdPlayStage::Cancel};
    EventManager::TriggerEvent(GameEvent::OnAdReturn, &arg);
    // A close without a reward runs the same callback as an error. Only the stage in OnAdReturn,
    // Cancel or Error, tells them apart.
    const PlatformAction& next = rewarded ? OnReturnFunc : OnCancelFunc;
    if (next) {
        next();
    }
}

void RewardAdRequest::OnError(int code) {
    if (isAdCallbackFired) {
        return;
    }
    // If a rewarded close follows this error, OnClose finds the flag set and returns, so
    // OnReturnFunc does not run after OnCancelFunc.
    isAdCallbackFired = true;
    base::LogError("[PlatformNativeAndroid] Veltra ShowRewardedVideoAd error: {}", code);
    EvtArg_AdReturn arg{AdPlayStage::Error};
    EventManager::TriggerEvent(GameEvent::OnAdReturn, &arg);
    if (OnCancelFunc) {
        OnCancelFunc();
    }
}

void PlatformNativeAndroid::PlayRewardAd(RewardSenario senario, PlatformAction onReturn,
                                         PlatformAction onCancel) {
    // Raised before the SDK is called, so listeners hear the begin before the return even if the
    // SDK answers inside the call.
    EvtArg_AdBegin begin{senario, true};
    EventManager::TriggerEvent(GameEvent::OnAdBegin, &begin);
    // Shared by both answers, which may come before this call returns.
    auto request = std::make_shared<RewardAdRequest>(std::move(onReturn), std::move(onCancel));
    // The handlers hold the request and nothing of the adapter, so they need no alive check.
    Veltra::IAA::IAA::ShowRewardedVideoAd([request](bool rewarded) { request->OnClose(rewarded); },
                                          [request](std::int32_t code) { request->OnError(code); },
                                          std::string(base::EnumName(senario)), std::nullopt, true);
}

void PlatformNativeAndroid::AnalyticsEventReport(Analytics::AnalyticsEventKey evt,
                                                 const Analytics::AnalyticsParamBag* bag) {
    // Reports made before start-up has created the tracker are dropped, not queued.
    if (mTracker) {
        mTracker->ProcessEvent(evt, bag);
    }
}

void PlatformNativeAndroid::AnalyticsUserUpdate(const Analytics::AnalyticsParamBag* bag) {
    if (mTracker) {
        mTracker->ProcessUserUpdate(bag);
    }
}

void PlatformNativeAndroid::Share(ShareSource, PlatformAction onShared) {
    // Answers as if the share had happened, so a caller that continues in onShared is not held up.
    if (onShared) {
        onShared();
    }
}

void PlatformNativeAndroid::NavigateToScene(EntrySource, BoolCallback callback) {
    // Answers false in line with IsEnterGameFromSource, which reports false for every source.
    if (callback) {
        callback(false);
    }
}

// One default vibration of the device; strength and length are not the phone's to choose.
void PlatformNativeAndroid::Vibrate(std::string_view, bool) {
    engine::Vibrate();
}

void PlatformNativeAndroid::CopyClipboard(std::string_view text) {
    engine::SetClipboardText(text);
}

std::optional<DeviceData> PlatformNativeAndroid::GetDeviceInfo() {
    // Measures on first use if Initialize has not done so. Later calls return the stored record.
    if (!mDevice) {
        CollectDeviceInfo();
    }
    return mDevice;
}

void PlatformNativeAndroid::Tournament_Abort(BoolCallback callback) {
    // This and the other tournament calls do no work and answer false at once, so no caller is
    // left waiting.
    if (callback) {
        callback(false);
    }
}

void PlatformNativeAndroid::Tournament_ReportScore(int, BoolCallback callback) {
    if (callback) {
        callback(false);
    }
}

void PlatformNativeAndroid::Tournament_UpdateScore(int, BoolCallback callback) {
    if (callback) {
        callback(false);
    }
}

void PlatformNativeAndroid::Tournament_CreateChallenge(int, BoolCallback callback) {
    if (callback) {
        callback(false);
    }
}

void PlatformNativeAndroid::RequestGameClubData(ClubDataCallback callback) {
    // The response is default-made; the callback has no separate flag to say that there is no club
    // data.
    if (callback) {
        callback(UserClubDataRsp{});
    }
}

std::string PlatformNativeAndroid::NotificationKey(PushNotificationID id) {
    // Id number 3 gives push_notification_key_3. Renumbering the enum would change the keys, and
    // reminders scheduled under the old ones could no longer be cancelled by id.
    return fmt::format("push_notification_key_{}", static_cast<int>(id));
}

void PlatformNativeAndroid::SchedulePushNotification(const PushNotificationArgs& args,
                                                     BoolCallback callback) {
    const int number = static_cast<int>(args.Id);
    const std::string key = NotificationKey(args.Id);
    if (key.empty()) {
        if (callback) {
            callback(false);
        }
        return;
    }
    // The texts are looked up when the reminder is scheduled, not when it fires. Id number 3 reads
    // push_notification_title_3 and push_notification_body_3.
    const std::string title = Localization::Get(fmt::format("push_notification_title_{}", number));
    const std::string body = Localization::Get(fmt::format("push_notification_body_{}", number));
    // The handler owns copies of the key and the callback and touches no member, so it may run
    // after the adapter is gone.
    Veltra::Vlt::ScheduleLocalNotification(
        key, title, body, args.FireTime,
        [key, callback](const Veltra::LocalNotificationResult& result) {
            base::LogInfo("[PlatformNativeAndroid] ScheduleLocalNotification key: {}, result: {}",
                          key, result.Success ? "True" : "False");
            if (callback) {
                callback(result.Success);
            }
        });
}

void PlatformNativeAndroid::CancelPushNotification(PushNotificationID id) {
    // Built by the same function as when scheduling, so both calls name the same reminder.
    const std::string key = NotificationKey(id);
    if (!key.empty()) {
        Veltra::Vlt::CancelLocalNotification(key, nullptr);
    }
}

PlatformBuild AndroidPlatformBuild() {
    PlatformBuild build;
    build.id = PlatformID::AndroidNative;
    // The adapter is made when this is called, so describing the build starts nothing.
    build.makeAdapter = [] { return std::make_unique<PlatformNativeAndroid>(); };
    // The phone build ships the Android profile as its runtime profile.
    build.shippedProfile = "PlatformProfile/AndroidBuildProfile";
    return build;
}

}  // namespace Tolvo
