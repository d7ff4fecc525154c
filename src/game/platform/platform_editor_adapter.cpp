/*
 * Answers each platform request on the spot: a method logs the call, then runs the caller's
 * callback before it returns, if one was given. SimulateServerLogin is the exception, as a
 * coroutine that waits first. Sign-in, authorization, profile, share and rewarded-advertisement
 * requests succeed, while navigation, tournament, club and notification requests report failure,
 * so callers can exercise both outcomes. Analytics takes its own path: Initialize keeps the editor
 * profile and builds the tracker from it, and the two analytics methods hand their bags to that
 * tracker. Initialize therefore has to run before analytics can reach a tracker.
 */
#include "game/platform/platform_editor_adapter.h"

#include <unistd.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>

#include "base/enum_names.h"
#include "base/log.h"
#include "base/scheduler.h"
#include "engine/app/restart.h"
#include "engine/device/clipboard.h"
#include "engine/device/device_info.h"
#include "engine/scene/scene.h"
#include "game/core/game.h"
#include "game/online/network_manager.h"
#include "game/platform/analytics/analytics.h"
#include "game/platform/analytics/editor_debug_tracker.h"
#include "game/platform/data_event_property_pack.h"

namespace Tolvo {

namespace {

// Club data the editor cannot obtain.
constexpr int kClubDataUnavailable = -5;

std::string HostName() {
    std::array<char, 256> name{};
    // One byte is held back and the array starts zeroed, so the name stays null-terminated even
    // when a long host name is cut to fit: at most 255 characters plus the terminator.
    if (::gethostname(name.data(), name.size() - 1) != 0) {
        return {};
    }
    return name.data();
}

// Adds one formatted text per entry to parts, in the container's own iteration order. A property
// group that was never created counts as empty and adds nothing.
template <class T, class Format>
void AppendProps(std::vector<std::string>& parts, const DataEventProps<T>& props, Format format) {
    if (!props) {
        return;
    }
    for (const auto& [key, value] : *props) {
        parts.push_back(format(key, value));
    }
}

}  // namespace

// Without a network manager no id is set, and the login methods that call this still report
// success.
void PlatformEditorAdapter::UseEditorOpenID() {
    if (auto* network = NetworkManager::Instance()) {
        network->SetOpenID(std::string(kEditorOpenID));
    }
}

PlatformEditorAdapter::PlatformEditorAdapter() = default;
// Defaulted here and not in the header, because the header only forward-declares AnalyticsTracker
// and the unique_ptr member needs the complete type to delete it.
PlatformEditorAdapter::~PlatformEditorAdapter() = default;

void PlatformEditorAdapter::Initialize(BuildProfileRef profile, LaunchCallback callback) {
    // The profile may be missing altogether: the adapter then starts without analytics.
    base::LogInfo("[Initialize] platform editor initialzed: {}",
                  profile ? profile->channel_id : std::string());
    // The cast gives null both for a missing profile and for one that is not an
    // EditorBuildProfile. InitDataAnalytics treats the two cases alike.
    mProfile = std::dynamic_pointer_cast<const EditorBuildProfile>(profile);
    InitDataAnalytics();
    // Runs last, so the tracker is already settled when the caller continues. The code is 0 even
    // when no tracker could be built, since missing analytics does not fail the start-up.
    if (callback) {
        callback(PlatformLaunchContext(0, PlatformLaunchMode::None, ""));
    }
}

void PlatformEditorAdapter::InitDataAnalytics() {
    // Dropped before the checks, so that a repeated initialization with an unusable profile leaves
    // no tracker from the earlier one.
    mTracker.reset();
    if (!mProfile) {
        base::LogError(
            "[PlatformEditorAdapter] mProfile is null. Cannot initialize data analytics!");
        return;
    }
    if (!mProfile->exampleTracker) {
        base::LogError(
            "[PlatformEditorAdapter] TrackerConfig (exampleTracker) is null in EditorBuildProfile! "
            "Make sure it is assigned.");
        return;
    }
    mTracker = std::make_unique<Analytics::EditorDebugTracker>(mProfile->exampleTracker);
}

void PlatformEditorAdapter::Exit() {
    base::LogInfo("[PlatformEditor] Exit");
    // With no current scene there is nothing to notify, and the request ends with the log line.
    if (auto* scene = engine::Scene::Current()) {
        scene->NotifyQuit();
    }
}

void PlatformEditorAdapter::Restart() {
    base::LogInfo("[PlatformEditor] Restart");
    engine::RequestRestart();
}

// Sets the account and turns the GM switch on before the callback runs, so code continuing from
// the callback already finds both in place. The answer is true even if the network manager or the
// game does not exist.
void PlatformEditorAdapter::Login(BoolCallback callback) {
    base::LogInfo("[Login] platform sdk skipped in editor (Simulating server login)");
    UseEditorOpenID();
    if (Game* game = Game::Instance()) {
        game->ToggleGM(true);
    }
    if (callback) {
        callback(true);
    }
}

// The callback is taken by value, so the coroutine frame owns it across the wait; a reference
// could dangle by the time the half second is over. Unlike Login, this leaves the GM switch alone.
base::Routine PlatformEditorAdapter::SimulateServerLogin(BoolCallback callback) {
    co_await base::WaitSeconds{kSimulatedLoginSeconds};
    UseEditorOpenID();
    if (callback) {
        callback(true);
    }
}

void PlatformEditorAdapter::OnPreloadComplete(LaunchCallback callback) {
    base::LogInfo("[Login] platform sdk skipped OnPreloadComplete");
    if (callback) {
        // The PostLoad mode tells this answer apart from the one Initialize gives, which carries
        // None; both have code 0.
        callback(PlatformLaunchContext(0, PlatformLaunchMode::PostLoad, ""));
    }
}

bool PlatformEditorAdapter::CreateNativeButton(engine::Node*, std::string_view) {
    base::LogInfo("[CreateNativeButton] platform sdk skipped in editor");
    return false;
}

bool PlatformEditorAdapter::DestroyNativeButton(engine::Node*) {
    base::LogInfo("[DestroyNativeButton] platform sdk skipped in editor");
    return false;
}

void PlatformEditorAdapter::RaiseUserAuthorizeView(BoolCallback callback) {
    base::LogInfo(
        "[PlatformEditor] RaiseUserAuthorizeView clicked. Simulating Authorization Success.");
    if (callback) {
        callback(true);
    }
}

void PlatformEditorAdapter::GetUserProfile(UserProfileCallback callback) {
    base::LogInfo("[GetUserProfile] platform sdk skipped in editor");
    if (callback) {
        callback(true, std::string(kPlaceholderNickname), std::string(kPlaceholderAvatar));
    }
}

// Reports the Complete stage and then grants the reward, all before returning, so onReturn runs
// inside the caller's own call. The cancel action is left unnamed because it is never run here.
void PlatformEditorAdapter::PlayRewardAd(RewardSenario senario, PlatformAction onReturn,
                                         PlatformAction) {
    const auto name = base::EnumName(senario);
    base::LogInfo("[AD] platform sdk skipped in editor: Reward ad: {}", name);
    auto bag = Analytics::AnalyticsParamBag::Rent();
    bag->SetString(Analytics::AnalyticsParamKey::Ad_Action, base::EnumName(AdPlayStage::Complete))
        .SetString(Analytics::AnalyticsParamKey::Ad_Senario, name);
    // The bag's ownership passes to Fire, so bag must not be used after this line.
    Analytics::Fire(Analytics::AnalyticsEventKey::Ad_RV, std::move(bag));
    if (onReturn) {
        onReturn();
    }
}

void PlatformEditorAdapter::PlayInterstitialAd() {
    base::LogInfo("[AD] platform sdk skipped in editor: FullScreen ad");
}

void PlatformEditorAdapter::ReportGameReady() {
    base::LogInfo("[Report] platform sdk skipped in editor: {}", "Event_Game_Ready");
}

// Groups are written in a fixed order: strings, ints, floats, bools, longs, doubles. With the int
// level = 3 and the bool win = true, the text after the id is ", properties: level: 3, win: True".
// A null pack and a pack with no entries both give the id alone.
std::string DescribeDataEvent(DataEventID id, const DataEventPropertyPack* pack) {
    std::string line(base::EnumName(id));
    if (!pack) {
        return line;
    }
    std::vector<std::string> parts;
    const auto plain = [](const std::string& key, const auto& value) {
        return fmt::format("{}: {}", key, value);
    };
    // Strings are quoted so that the text "3" can be told from the number 3 in the log.
    AppendProps(parts, pack->StringProps, [](const std::string& key, const std::string& value) {
        return fmt::format("{}: \"{}\"", key, value);
    });
    AppendProps(parts, pack->IntProps, plain);
    AppendProps(parts, pack->FloatProps, plain);
    AppendProps(parts, pack->BoolProps, [](const std::string& key, bool value) {
        return fmt::format("{}: {}", key, value ? "True" : "False");
    });
    AppendProps(parts, pack->LongProps, plain);
    AppendProps(parts, pack->DoubleProps, plain);
    if (!parts.empty()) {
        line += ", properties: " + fmt::format("{}", fmt::join(parts, ", "));
    }
    return line;
}

void PlatformEditorAdapter::ReportEvent(DataEventID id, const DataEventPropertyPack* pack) {
    base::LogInfo("[Report(old)] platform sdk skipped in editor: {}", DescribeDataEvent(id, pack));
}

void PlatformEditorAdapter::AnalyticsEventReport(Analytics::AnalyticsEventKey evt,
                                                 const Analytics::AnalyticsParamBag* bag) {
    base::LogInfo("[Editor][Analytics] start event report");
    // The tracker is absent when Initialize has not run or found no usable profile; the event is
    // then dropped after the log line.
    if (mTracker) {
        mTracker->ProcessEvent(evt, bag);
    }
}

void PlatformEditorAdapter::AnalyticsUserUpdate(const Analytics::AnalyticsParamBag* bag) {
    base::LogInfo("[Editor][Analytics] start user update");
    if (mTracker) {
        mTracker->ProcessUserUpdate(bag);
    }
}

void PlatformEditorAdapter::Share(ShareSource senario, PlatformAction onShared) {
    base::LogInfo("[Share] platform sdk skipped in editor, senario : {}", base::EnumName(senario));
    // Completion is immediate. When the call comes through PlatformSDK::Share, this action is the
    // facade's wrapper, so the share data event is reported from within this call.
    if (onShared) {
        onShared();
    }
}

bool PlatformEditorAdapter::IsEnterGameFromSource(EntrySource) {
    base::LogInfo("[IsEnterGameFromSource] platform sdk skipped in editor");
    return false;
}

void PlatformEditorAdapter::NavigateToScene(EntrySource source, BoolCallback callback) {
    base::LogInfo("[NavigateToScene] platform sdk skipped in editor, source:{}",
                  base::EnumName(source));
    if (callback) {
        callback(false);
    }
}

void PlatformEditorAdapter::Vibrate(std::string_view, bool) {
    base::LogInfo("[Vibrate] platform sdk skipped in editor");
}

void PlatformEditorAdapter::CopyClipboard(std::string_view text) {
    engine::SetClipboardText(text);
}

// The full details go to the log only. The returned record has just device_summary filled, and its
// other fields keep the defaults of DeviceData, so they say nothing about the machine. Without a
// current scene the logged details are those of a default DeviceInfo.
std::optional<DeviceData> PlatformEditorAdapter::GetDeviceInfo() {
    engine::DeviceInfo info;
    if (auto* scene = engine::Scene::Current()) {
        info = engine::ReadDeviceInfo(scene->Preferences());
    }
    const std::string name = HostName();
    base::LogInfo(
        "[Editor Deivce Info]\ndeviceModel: {}\ndeviceName: {}\ndeviceType: {}\n"
        "deviceUniqueIdentifier: {}\noperatingSystem: {}\nsystemMemorySize: {}",
        info.model, name, "Desktop", info.uniqueId, info.osText, info.memoryMb);
    DeviceData data;
    // A host called devbox gives "Editor/devbox"; if the name cannot be read, the summary is just
    // "Editor/".
    data.device_summary = "Editor/" + name;
    return data;
}

void PlatformEditorAdapter::ReportAchievement(AchievementID id) {
    base::LogInfo("[PlatformEditor] ReportAchievement skipped in editor: {}", base::EnumName(id));
}

void PlatformEditorAdapter::ReportAchievementProgress(AchievementID id, int currentSteps,
                                                      int totalSteps) {
    base::LogInfo("[PlatformEditor] ReportAchievementProgress skipped in editor: {} ({}/{})",
                  base::EnumName(id), currentSteps, totalSteps);
}

void PlatformEditorAdapter::ShowAchievementBoard() {
    base::LogInfo("[PlatformEditor] ShowAchievementBoard skipped in editor");
}

// Like the three tournament methods below, answers false at once, so callers take their failure
// path.
void PlatformEditorAdapter::Tournament_Abort(BoolCallback callback) {
    base::LogInfo("[Editor] Tournament Abort");
    if (callback) {
        callback(false);
    }
}

void PlatformEditorAdapter::Tournament_ReportScore(int score, BoolCallback callback) {
    base::LogInfo("[Editor] Tournament Report Score: {}", score);
    if (callback) {
        callback(false);
    }
}

void PlatformEditorAdapter::Tournament_UpdateScore(int score, BoolCallback callback) {
    base::LogInfo("[Editor] Tournament Update Score: {}", score);
    if (callback) {
        callback(false);
    }
}

void PlatformEditorAdapter::Tournament_CreateChallenge(int score, BoolCallback callback) {
    base::LogInfo("[Platform] (Editor) Tournament Create Challenge: {}", score);
    if (callback) {
        callback(false);
    }
}

void PlatformEditorAdapter::OpenClub() {
    base::LogInfo("[OpenClub] platform sdk skipped in editor");
}

void PlatformEditorAdapter::ClubRecommend() {
    base::LogInfo("[ClubRecommend] platform sdk skipped in editor");
}

void PlatformEditorAdapter::RequestGameClubData(ClubDataCallback callback) {
    base::LogInfo("[RequestGameClubData] platform sdk skipped in editor");
    if (callback) {
        UserClubDataRsp rsp;
        // Only the code is set and dataList stays without a value, so a receiver has to check for
        // it before reading the list.
        rsp.code = kClubDataUnavailable;
        callback(rsp);
    }
}

void PlatformEditorAdapter::AskForComment() {
    base::LogInfo("[AskForComment] platform sdk skipped in editor");
}

// Nothing is queued, which is why the answer is false and CancelPushNotification has nothing to
// undo.
void PlatformEditorAdapter::SchedulePushNotification(const PushNotificationArgs&,
                                                     BoolCallback callback) {
    base::LogInfo("[PlatformEditor] push notification skipped in editor");
    if (callback) {
        callback(false);
    }
}

void PlatformEditorAdapter::CancelPushNotification(PushNotificationID) {
    base::LogInfo("[PlatformEditor] push notification skipped in editor");
}

// Sets only the id and the factory. profileResource keeps its default and shippedProfile stays
// empty, so the runtime profile asset itself is loaded unless the caller fills in a host profile.
PlatformBuild EditorPlatformBuild() {
    PlatformBuild build;
    build.id = PlatformID::Editor;
    // A factory and not a finished adapter, so each PlatformSDK::Init starts with a new one that
    // holds no tracker or tournament flag from an earlier run.
    build.makeAdapter = [] { return std::make_unique<PlatformEditorAdapter>(); };
    return build;
}

}  // namespace Tolvo
