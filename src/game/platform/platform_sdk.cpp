/*
 * Keeps one process-wide state and routes each static call to the adapter in it, looking the
 * adapter up anew every time. The program calls SetBuild first and Init second; Init makes the
 * adapter from the stored build, and Shutdown drops the adapter but keeps the build. Between those
 * calls most methods simply forward. Rewarded advertisements, shares, vibration and focus notices
 * do work of their own before, around or instead of forwarding. Queries made without an adapter
 * return a fixed fallback, and actions do nothing.
 */
#include "game/platform/platform_sdk.h"

#include "base/enum_names.h"
#include "base/log.h"
#include "engine/scene/scene.h"
#include "game/audio/sfx_manager.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/online/network_define.h"
#include "game/platform/analytics/analytics.h"
#include "game/platform/data_event_property_pack.h"
#include "game/platform/sdk_text_script.h"
#include "game/save/save_manager.h"

namespace Tolvo {

namespace {

// The facade's state, one per process; Init resets it.
struct FacadeState {
    // Survives both Init and Shutdown; only SetBuild replaces it, so Init can run again without a
    // new SetBuild.
    PlatformBuild build;
    std::unique_ptr<IPlatformSDK> implementation;
    bool hasLifecycleState = false;
    bool lastLifecycleFocus = true;
    // Lies well outside the one-second window: even at time 0 the difference is 10 seconds.
    double lastLifecycleNotifyTime = -10;
};

// The state is built on first use, so SetBuild may be called early without depending on the order
// in which globals are initialized.
FacadeState& State() {
    static FacadeState state;
    return state;
}

IPlatformSDK* Impl() {
    return State().implementation.get();
}

// Without a scene the time is 0.0. Two notices sent then are 0 seconds apart, so a repeated focus
// state counts as a duplicate.
double RealTimeNow() {
    const auto* scene = engine::Scene::Current();
    return scene ? scene->RealTime() : 0.0;
}

void FireAdRequest(Analytics::AnalyticsEventKey evt, RewardSenario senario) {
    auto bag = Analytics::AnalyticsParamBag::Rent();
    bag->SetString(Analytics::AnalyticsParamKey::Ad_Action, base::EnumName(AdPlayStage::Requested))
        .SetString(Analytics::AnalyticsParamKey::Ad_Senario, ToChineseName(senario));
    Analytics::Fire(evt, std::move(bag));
}

// The save's part of a request: the first-request event and flag, the counter and its
// achievement, and an immediate write. Nothing while the save store has no tree.
void CountRewardAdRequest(RewardSenario senario) {
    auto* saves = SaveManager::Instance();
    GameSave* data = saves ? saves->Data() : nullptr;
    if (!data) {
        return;
    }
    if (!data->platform) {
        data->platform.emplace();
    }
    // The flag lives in the save, so Ad_RV_First is sent once per save and not once per session.
    if (!data->platform->has_trigger_rv_ad) {
        FireAdRequest(Analytics::AnalyticsEventKey::Ad_RV_First, senario);
        data->platform->has_trigger_rv_ad = true;
    }
    data->platform->total_watch_rv_ad += 1;
    // The counter is raised first, so a saved 99 becomes 100 and unlocks on this request.
    // At-least, not equality, also covers a save that is already past the threshold; later
    // requests mark the achievement again.
    if (data->platform->total_watch_rv_ad >= kRewardAdAchievementCount) {
        saves->MarkAchievementUnlocked(AchievementID::RVAD_Count_100);
    }
    // Comes after the flag, the counter and the achievement, so that one write holds all three
    // before the advertisement starts.
    saves->ForceSave();
}

}  // namespace

// Only stores the build. ID and GetCurrentBuildProfile reflect it at once, but a running adapter
// stays until the next Init.
void PlatformSDK::SetBuild(PlatformBuild build) {
    State().build = std::move(build);
}

// The order matters: the state is reset, the channel is set, and only then is the adapter made and
// started, so the adapter's start-up code can already read the channel. Without a profile,
// CHANNEL_ID keeps the value it had.
void PlatformSDK::Init(LaunchCallback callback) {
    auto& state = State();
    SKIP_REWARD_AD = false;
    state.hasLifecycleState = false;
    state.lastLifecycleFocus = true;
    state.lastLifecycleNotifyTime = -10;
    FollowLanguageInSdkTexts();

    BuildProfileRef profile = GetCurrentBuildProfile();
    if (profile) {
        NetworkDefine::CHANNEL_ID = profile->channel_id;
    } else {
        base::LogWarning(
            "[PlatformSDK] RuntimeProfile not found in Resources/PlatformProfile, using default "
            "channel.");
    }
    // A build without a factory yields null and leads to the error answer below. On a repeated
    // Init the new adapter is made before the assignment destroys the old one.
    state.implementation = state.build.makeAdapter ? state.build.makeAdapter() : nullptr;
    if (state.implementation) {
        // The adapter is already stored here, so facade calls made from its Initialize or from the
        // callback reach it. The callback is moved in, and the return keeps the failure answer
        // from using it as well.
        state.implementation->Initialize(std::move(profile), std::move(callback));
        return;
    }
    base::LogError("Fail to locate platform SDK implementation");
    if (callback) {
        callback(
            PlatformLaunchContext(-1, PlatformLaunchMode::None, "missing_platform_implementation"));
    }
}

void PlatformSDK::Shutdown() {
    auto& state = State();
    // A unique_ptr is null before its old object is deleted, so facade calls made during the
    // adapter's destruction see no adapter and take their fallback.
    state.implementation.reset();
    state.hasLifecycleState = false;
    state.lastLifecycleFocus = true;
    state.lastLifecycleNotifyTime = -10;
    SKIP_REWARD_AD = false;
}

// The pointer is borrowed: the next Init or Shutdown destroys the adapter, so callers must not
// keep it across either.
IPlatformSDK* PlatformSDK::Current() {
    return Impl();
}

PlatformID PlatformSDK::ID() {
    return State().build.id;
}

BuildProfileRef PlatformSDK::GetCurrentBuildProfile() {
    const PlatformBuild& build = State().build;
    // The host profile replaces the runtime one only while profileResource has its default name. A
    // build that names another resource gets that resource, even when shippedProfile is set.
    if (!build.shippedProfile.empty() && build.profileResource == kRuntimeProfileResource) {
        return LoadBuildProfile(build.shippedProfile);
    }
    return LoadBuildProfile(build.profileResource);
}

// With focus true at 10.0 s, another true at 10.4 s is dropped, while false at 10.6 s passes
// because the state changed. A dropped notice does not move the stored time, so a true at 11.1 s,
// measured from 10.0 s, would pass if no false had come between.
void PlatformSDK::NotifyAppSwitchEnd(bool isFocus, std::string_view msg) {
    base::LogInfo("Trgger switch end. focus:{}, msg:{}", isFocus ? "True" : "False", msg);
    auto& state = State();
    const double now = RealTimeNow();
    if (state.hasLifecycleState && isFocus == state.lastLifecycleFocus &&
        now - state.lastLifecycleNotifyTime < APP_SWITCH_DEDUPE_SECONDS) {
        return;
    }
    // Stored before the event is raised, so a notice sent from inside a handler is compared with
    // this one and not with its predecessor.
    state.hasLifecycleState = true;
    state.lastLifecycleFocus = isFocus;
    state.lastLifecycleNotifyTime = now;
    // Lives on this stack frame, so handlers must not keep the pointer after this method returns.
    EvtArg_AppSwitchEnd arg(isFocus);
    EventManager::TriggerEvent(GameEvent::OnAppSwitchEnd, &arg);
}

void PlatformSDK::Exit() {
    if (auto* impl = Impl()) {
        impl->Exit();
    }
}

void PlatformSDK::Restart() {
    if (auto* impl = Impl()) {
        impl->Restart();
    }
}

// Without an adapter the callback is dropped and never runs. The same holds for the other
// forwarding methods that take one, except SchedulePushNotification; code that waits for an answer
// needs a completed Init.
void PlatformSDK::Login(BoolCallback callback) {
    if (auto* impl = Impl()) {
        impl->Login(std::move(callback));
    }
}

void PlatformSDK::OnPreloadComplete(LaunchCallback callback) {
    if (auto* impl = Impl()) {
        impl->OnPreloadComplete(std::move(callback));
    }
}

bool PlatformSDK::ShouldAllowStartupPopups() {
    auto* impl = Impl();
    // Falls back to true, unlike the other yes-or-no queries here, so a missing adapter does not
    // hold back the popups.
    return impl ? impl->ShouldAllowStartupPopups() : true;
}

void PlatformSDK::CreateNativeButton(engine::Node* target, std::string_view args) {
    if (auto* impl = Impl()) {
        impl->CreateNativeButton(target, args);
    }
}

bool PlatformSDK::DestroyNativeButton(engine::Node* target) {
    auto* impl = Impl();
    return impl && impl->DestroyNativeButton(target);
}

bool PlatformSDK::IsUserAuthorized() {
    auto* impl = Impl();
    return impl && impl->IsUserAuthorized();
}

void PlatformSDK::RaiseUserAuthorizeView(BoolCallback callback) {
    if (auto* impl = Impl()) {
        impl->RaiseUserAuthorizeView(std::move(callback));
    }
}

void PlatformSDK::GetUserProfile(UserProfileCallback callback) {
    if (auto* impl = Impl()) {
        impl->GetUserProfile(std::move(callback));
    }
}

std::optional<std::string> PlatformSDK::GetRewardAdID(RewardSenario senario) {
    auto* impl = Impl();
    return impl ? impl->GetRewardAdID(senario) : std::nullopt;
}

// A first request on a save with data sends Ad_RV with stage Requested, then Ad_RV_First, then
// writes the save, and only then reaches the adapter. Without an adapter nothing is counted and
// neither action runs.
void PlatformSDK::PlayRewardAd(RewardSenario senario, PlatformAction onReturn,
                               PlatformAction onCancel, int /*context_id*/) {
    auto* impl = Impl();
    if (!impl) {
        return;
    }
    // Tested before any bookkeeping, so a skipped advertisement sends no event and does not raise
    // the saved count.
    if (SKIP_REWARD_AD) {
        if (onReturn) {
            onReturn();
        }
        return;
    }
    FireAdRequest(Analytics::AnalyticsEventKey::Ad_RV, senario);
    CountRewardAdRequest(senario);
    // The analytics and the save may have run game code; ask for the adapter again.
    if (auto* current = Impl()) {
        // If the adapter has gone in the meantime, the request stays counted but neither action
        // runs.
        current->PlayRewardAd(senario, std::move(onReturn), std::move(onCancel));
    }
}

// Not affected by SKIP_REWARD_AD, and no request event or saved count goes with it.
void PlatformSDK::PlayFullScreenAd() {
    if (auto* impl = Impl()) {
        impl->PlayInterstitialAd();
    }
}

void PlatformSDK::ReportGameReady() {
    if (auto* impl = Impl()) {
        impl->ReportGameReady();
    }
}

void PlatformSDK::ReportEvent(DataEventID id, const DataEventPropertyPack* pack) {
    if (auto* impl = Impl()) {
        impl->ReportEvent(id, pack);
    }
}

void PlatformSDK::AnalyticsEventReport(Analytics::AnalyticsEventKey evt,
                                       const Analytics::AnalyticsParamBag* bag) {
    if (auto* impl = Impl()) {
        impl->AnalyticsEventReport(evt, bag);
    }
}

void PlatformSDK::AnalyticsUserUpdate(const Analytics::AnalyticsParamBag* bag) {
    if (auto* impl = Impl()) {
        impl->AnalyticsUserUpdate(bag);
    }
}

void PlatformSDK::Share(ShareSource senario, PlatformAction onShared) {
    auto* impl = Impl();
    if (!impl) {
        return;
    }
    // The wrapper owns the caller's action and copies senario, because an adapter may complete the
    // share after this method has returned. If the adapter never runs it, no share event is
    // reported.
    impl->Share(senario, [senario, onShared = std::move(onShared)] {
        DataEventPropertyPack pack;
        pack.AddString("share_senario", std::string(base::EnumName(senario)));
        // Goes through the facade again, so an adapter dropped in the meantime means no report,
        // while the caller's action below still runs.
        ReportEvent(DataEventID::Share, &pack);
        if (onShared) {
            onShared();
        }
    });
}

bool PlatformSDK::IsEnterGameFromSource(EntrySource source) {
    auto* impl = Impl();
    return impl && impl->IsEnterGameFromSource(source);
}

void PlatformSDK::NavigateToScene(EntrySource source, BoolCallback callback) {
    if (auto* impl = Impl()) {
        impl->NavigateToScene(source, std::move(callback));
    }
}

void PlatformSDK::Vibrate(std::string_view strength, bool isShort) {
    auto* impl = Impl();
    if (!impl) {
        return;
    }
    const auto* sound = SFXManager::Instance();
    // Without a sound manager the player's setting cannot be read, and the vibration is passed on.
    if (!sound || sound->VibrateOn()) {
        impl->Vibrate(strength, isShort);
    }
}

void PlatformSDK::CopyClipboard(std::string_view text) {
    if (auto* impl = Impl()) {
        impl->CopyClipboard(text);
    }
}

std::optional<DeviceData> PlatformSDK::GetDeviceInfo() {
    auto* impl = Impl();
    return impl ? impl->GetDeviceInfo() : std::nullopt;
}

std::optional<std::string> PlatformSDK::GetFallbackFont() {
    auto* impl = Impl();
    return impl ? impl->GetFallbackFont() : std::nullopt;
}

// Answered by the adapter's IsFunctionLoaded; the two names refer to the same query.
bool PlatformSDK::IsModuleLoaded(PlatformFunctionID id) {
    auto* impl = Impl();
    return impl && impl->IsFunctionLoaded(id);
}

void PlatformSDK::ReportAchievement(AchievementID id) {
    if (auto* impl = Impl()) {
        impl->ReportAchievement(id);
    }
}

void PlatformSDK::ReportAchievementProgress(AchievementID id, int currentSteps, int totalSteps) {
    if (auto* impl = Impl()) {
        impl->ReportAchievementProgress(id, currentSteps, totalSteps);
    }
}

void PlatformSDK::ShowAchievementBoard() {
    if (auto* impl = Impl()) {
        impl->ShowAchievementBoard();
    }
}

void PlatformSDK::Tournament_Abort(BoolCallback callback) {
    if (auto* impl = Impl()) {
        impl->Tournament_Abort(std::move(callback));
    }
}

void PlatformSDK::Tournament_ReportScore(int score, BoolCallback callback) {
    if (auto* impl = Impl()) {
        impl->Tournament_ReportScore(score, std::move(callback));
    }
}

void PlatformSDK::Tournament_UpdateScore(int score, BoolCallback callback) {
    if (auto* impl = Impl()) {
        impl->Tournament_UpdateScore(score, std::move(callback));
    }
}

void PlatformSDK::Tournament_CreateChallenge(int score, BoolCallback callback) {
    if (auto* impl = Impl()) {
        impl->Tournament_CreateChallenge(score, std::move(callback));
    }
}

void PlatformSDK::OpenClub() {
    if (auto* impl = Impl()) {
        impl->OpenClub();
    }
}

void PlatformSDK::ClubRecommend() {
    if (auto* impl = Impl()) {
        impl->ClubRecommend();
    }
}

void PlatformSDK::RequestGameClubData(ClubDataCallback callback) {
    if (auto* impl = Impl()) {
        impl->RequestGameClubData(std::move(callback));
    }
}

void PlatformSDK::AskForComment() {
    if (auto* impl = Impl()) {
        impl->AskForComment();
    }
}

void PlatformSDK::SchedulePushNotification(const PushNotificationArgs& args,
                                           BoolCallback callback) {
    if (auto* impl = Impl()) {
        impl->SchedulePushNotification(args, std::move(callback));
        // Returns here because the adapter now owns the callback; the false below is only for the
        // case without one.
        return;
    }
    if (callback) {
        callback(false);
    }
}

void PlatformSDK::CancelPushNotification(PushNotificationID id) {
    if (auto* impl = Impl()) {
        impl->CancelPushNotification(id);
    }
}

}  // namespace Tolvo
