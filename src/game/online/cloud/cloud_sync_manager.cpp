/*
 * Keeps the local save and the cloud save in step by comparing revisions and save times. Bootstrap
 * pulls first, lets DetermineSyncResult choose a side and ExecuteSyncDecision carry it out; a
 * runtime sync pushes first and pulls only when the push is answered with code 1. A forced upload
 * instead pushes again under the cloud's revision. Differences that cannot be settled become a
 * conflict record, which holds back runtime syncs until it is resolved. The routines wait frame by
 * frame on a shared reply slot, while two running flags, the scheduler and the auto-sync deadline
 * govern when exchanges start.
 */
#include "game/online/cloud/cloud_sync_manager.h"

#include <memory>
#include <utility>

#include "base/json_codec.h"
#include "base/json_document.h"
#include "base/log.h"
#include "engine/scene/scene.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/core/game.h"
#include "game/online/network_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/save/save_manager.h"
#include "game/save/save_text.h"

namespace Tolvo {

namespace {

using Decision = CloudSyncDecisionID;
using State = CloudSyncResult::State;
using Source = CloudSyncResult::Source;

CloudSyncResult Make(State state, Source source, Decision detail, CloudSyncSenario senario) {
    return {state, source, detail, senario};
}

std::string DeviceSummary() {
    const auto device = PlatformSDK::GetDeviceInfo();
    // Falls back to "Unknown" both when there is no device info and when its summary is empty.
    return device && !device->device_summary.empty() ? device->device_summary : "Unknown";
}

// The local save changed since the cloud last confirmed it.
bool LocalChanged(const SaveManager& save) {
    const GameSave* data = save.Data();
    // The dirty flag covers changes not yet written, and the time comparison covers a written save
    // the cloud has not confirmed: last synced at 100 and saved at 130 counts as changed.
    return data &&
           (save.IsDirty() || save.CloudMetas().last_synced_save_time < data->last_save_time);
}

}  // namespace

bool CloudSyncManager::IsInGame() const {
    const Game* game = Game::Instance();
    return game && game->CurrentGameState() == GameState::Playing;
}

// The scheduler and the auto-sync deadline both run on this clock, so their times can be compared.
// It reads 0 while there is no current scene.
double CloudSyncManager::Now() const {
    const auto* scene = engine::Scene::Current();
    return scene ? scene->RealTime() : 0;
}

// A given callback replaces the game's own handling; the result does not go to both.
void CloudSyncManager::Report(const ResultCallback& callback, const CloudSyncResult& result) {
    if (callback) {
        callback(result);
    } else if (auto* game = Game::Instance()) {
        game->HandleCloudSyncResult(result);
    }
}

void CloudSyncManager::Init() {
    if (mHasInitialized) {
        return;
    }
    mHasInitialized = true;
    mIsBootstrapping = false;
    mIsRuntimeSyncing = false;
    // An existing conflict record is kept, so a conflict that is still open is not lost here.
    if (!mConflictInfo) {
        mConflictInfo.emplace();
    }
    mScheduler = SyncScheduler{};
    // The first automatic sync waits a full interval from this point.
    mNextAutoSyncTime = Now() + AUTO_SYNC_INTERVAL;
    EventManager::StartListening(GameEvent::OnAppSwitchEnd, this,
                                 &CloudSyncManager::HandleAppSwitchEnd);
    mListening = true;
}

void CloudSyncManager::UnInit() {
    // OnDestroy calls this as well, and the listening flag turns a second call into a no-op.
    if (mHasInitialized && mListening) {
        EventManager::StopListening(GameEvent::OnAppSwitchEnd, this,
                                    &CloudSyncManager::HandleAppSwitchEnd);
        mListening = false;
    }
}

void CloudSyncManager::OnDestroy() {
    UnInit();
}

// Has the same conditions as CanStartRuntimeSync but logs nothing, because OnUpdate asks on each
// update and an open conflict would otherwise fill the log.
bool CloudSyncManager::CanCheckAutoSync() const {
    const auto* network = NetworkManager::Instance();
    return mHasInitialized && !mIsBootstrapping && !mIsRuntimeSyncing &&
           (!mConflictInfo || mConflictInfo->IsResolved()) && network && network->IsConnected();
}

bool CloudSyncManager::CanStartRuntimeSync() const {
    const auto* network = NetworkManager::Instance();
    const bool others = mHasInitialized && !mIsBootstrapping && !mIsRuntimeSyncing && network &&
                        network->IsConnected();
    const bool conflictFree = !mConflictInfo || mConflictInfo->IsResolved();
    // Warns only when the open conflict is the one thing in the way, not when the network or a
    // running sync would have stopped it too.
    if (others && !conflictFree) {
        base::LogWarning("[CloudSync] CanStartRuntimeSync deny for un-resolved conflicts");
    }
    return others && conflictFree;
}

// Leaves out the conflict check on purpose of its use: a successful forced upload is itself a way
// to settle an open conflict in favour of the local save.
bool CloudSyncManager::CanStartForceUpload() const {
    const auto* network = NetworkManager::Instance();
    return mHasInitialized && !mIsBootstrapping && !mIsRuntimeSyncing && network &&
           network->IsConnected();
}

void CloudSyncManager::OnUpdate(float) {
    if (!CanCheckAutoSync()) {
        return;
    }
    const double now = Now();
    // A due scheduled sync goes first and ends this update, so the automatic one cannot start
    // alongside it.
    if (mScheduler.ConsumeIfReady(now)) {
        Sync(CloudSyncSenario::ScheduledSync, nullptr);
        return;
    }
    const auto* save = SaveManager::Instance();
    // The deadline is not moved while there is nothing to push. Once it has passed, the first
    // local change can sync on the next update instead of waiting another interval.
    if (now >= mNextAutoSyncTime && save && save->Data() && LocalChanged(*save)) {
        Sync(CloudSyncSenario::AutoSync, nullptr);
    }
}

void CloudSyncManager::HandleAppSwitchEnd(EventArg arg) {
    const auto* change = arg.As<EvtArg_AppSwitchEnd>();
    // Acts when focus is lost, not when it returns.
    if (!change || change->focus) {
        return;
    }
    // Unsaved changes are written before the push is built, so the pushed save time belongs to the
    // state being sent.
    if (auto* save = SaveManager::Instance(); save && save->IsDirty()) {
        save->Save();
    }
    Sync(CloudSyncSenario::SwitchBackend, nullptr);
}

// --- the decision ---

CloudSyncDecisionID CloudSyncManager::DetermineSyncResult(
    const std::optional<CloudSavePullRsp>& pullRsp, bool confirmOverride) const {
    const auto* save = SaveManager::Instance();
    // Without a usable pull there is nothing to compare, and Error leads to no change on either
    // side.
    if (!pullRsp || !save || pullRsp->code != 0) {
        return Decision::Error;
    }
    const int localRev = save->CloudMetas().revision;
    const int cloudRev = pullRsp->revision;
    const base::Ticks localTime = save->Data() ? save->Data()->last_save_time : 0;
    // A negative time counts as unknown and is treated as 0, which makes it older than a real
    // local time.
    const base::Ticks cloudTime = pullRsp->save_time < 0 ? 0 : pullRsp->save_time;
    // Comes before the brand-new check, so when both sides are empty the local save is kept
    // instead of an empty cloud save being loaded.
    if (pullRsp->game_save.empty() && cloudRev == 0) {
        return Decision::CloudEmptyUseLocal;
    }
    // A brand-new save gives way to the cloud only if it has never confirmed a revision; with a
    // local revision above 0 the normal comparison applies.
    if (save->IsBrandNewGameSave() && localRev <= 0) {
        return Decision::LocalEmptyUseCloud;
    }
    // At the same revision the save times decide. Local 100 against cloud 80 keeps the local save,
    // and local 80 against cloud 100 takes the cloud's.
    if (localRev == cloudRev) {
        if (localTime == cloudTime) {
            base::LogInfo("[CloudSync] via case 1");
            return Decision::UseLocalSame;
        }
        if (cloudTime < localTime) {
            base::LogInfo("[CloudSync] via case 2");
            return Decision::UseLocalNewer;
        }
        base::LogInfo("[CloudSync] via case 3");
        return Decision::UseCloudNewer;
    }
    // The cloud is behind what this device has confirmed, for instance local 7 and cloud 5, so the
    // local save is kept whatever the times say.
    if (localRev > cloudRev) {
        base::LogInfo("[CloudSync] via case 6");
        return Decision::CloudRegressionUseLocal;
    }
    // From here on the cloud is ahead, for instance local 5 and cloud 7. If the contents match
    // there is nothing for the player to choose, so this comes before the checks that can end in a
    // conflict.
    if (confirmOverride && IsLocalContentSameAsCloud(pullRsp)) {
        base::LogInfo("[CloudSync] via case 3.5 content-match (confirmOverride)");
        return Decision::UseLocalSame;
    }
    // Unconfirmed local changes against a newer cloud revision mean both sides may have moved on.
    // The exception is a cloud save that came from this device's own push, which the heal check
    // recognises.
    if (LocalChanged(*save)) {
        if (HealUnconfirmedPushAck(pullRsp)) {
            base::LogInfo("[CloudSync] via case 4.5 ACK HEAL");
            return Decision::UseLocalSame;
        }
        base::LogInfo("[CloudSync] via case 5");
        return Decision::NeedConflict;
    }
    // Nothing local is waiting to be pushed, so taking the newer cloud save loses no play.
    base::LogInfo("[CloudSync] via case 4");
    return Decision::UseCloudNewer;
}

bool CloudSyncManager::IsLocalContentSameAsCloud(
    const std::optional<CloudSavePullRsp>& pullRsp) const {
    const auto* save = SaveManager::Instance();
    if (!save || !pullRsp || !save->Data() || pullRsp->game_save.empty()) {
        return false;
    }
    std::optional<GameSave> cloud;
    // A cloud text that does not parse counts as different, so the decision goes on to the
    // stricter checks.
    if (!save->TryParseSaveJson(pullRsp->game_save, cloud)) {
        return false;
    }
    GameSave cloudTree = std::move(*cloud);
    auto* mutableSave = SaveManager::Instance();
    // The cloud copy is validated and both sides are written by the same writer, so a difference
    // in layout or in what validation fills in is not taken for a difference in play.
    mutableSave->ValidateSaveData(&cloudTree);
    auto local = base::ParseJson(WriteSaveText(*save->Data()));
    auto remote = base::ParseJson(WriteSaveText(cloudTree));
    if (!local || !remote || !local->is_object() || !remote->is_object()) {
        return false;
    }
    // The save's identity and time can differ between equal contents, so both are set to the same
    // values on each side before comparing.
    for (auto* json : {&*local, &*remote}) {
        (*json)["save_guid"] = nullptr;
        (*json)["last_save_time"] = 0;
    }
    return base::JsonDeepEquals(*local, *remote);
}

// Recognises a push that the cloud stored but whose confirmation never reached this device. It
// only gives the verdict; the revision is recorded later, when ExecuteSyncDecision applies
// UseLocalSame.
bool CloudSyncManager::HealUnconfirmedPushAck(
    const std::optional<CloudSavePullRsp>& pullRsp) const {
    const auto* save = SaveManager::Instance();
    if (!save || !pullRsp || pullRsp->code != 0 || !save->Data()) {
        return false;
    }
    std::optional<GameSave> cloud;
    if (!save->TryParseSaveJson(pullRsp->game_save, cloud)) {
        return false;
    }
    const GameSave& local = *save->Data();
    const int localRev = save->CloudMetas().revision;
    // When both saves carry a guid it alone decides: different guids are refused even if the save
    // times are close.
    if (!local.save_guid.empty() && !cloud->save_guid.empty()) {
        if (local.save_guid != cloud->save_guid) {
            return false;
        }
        base::LogWarning(
            "[CloudSync] Heal unconfirmed push ACK by save_guid. local_rev:{}, cloud_rev:{}, "
            "guid:{}",
            localRev, pullRsp->revision, local.save_guid);
        return true;
    }
    // Without two guids the save times stand in. The time in the reply is preferred, and the one
    // inside the cloud save is used when the reply has none.
    const base::Ticks remoteTime =
        pullRsp->save_time > 0 ? pullRsp->save_time : cloud->last_save_time;
    const base::Ticks localTime = local.last_save_time;
    // Both times must be known; two zeros would otherwise have a gap of 0 and pass as a match.
    if (remoteTime > 0 && localTime > 0) {
        const base::Ticks gap =
            remoteTime > localTime ? remoteTime - localTime : localTime - remoteTime;
        if (gap <= ACK_HEAL_TIME_TOLERANCE_TICKS) {
            base::LogWarning(
                "[CloudSync] Heal unconfirmed push ACK by save_time fallback. local_rev:{}, "
                "cloud_rev:{}, local_save_time:{}, remote_save_time:{}",
                localRev, pullRsp->revision, localTime, remoteTime);
            return true;
        }
    }
    return false;
}

// --- carrying it out ---

CloudSyncResult CloudSyncManager::ExecuteSyncDecision(
    CloudSyncDecisionID decision, CloudSyncSenario senario,
    const std::optional<CloudSavePullRsp>& pullRsp) {
    // Error results carry the scenario as well, so the receiver can tell which flow failed.
    auto error = [&] {
        CloudSyncResult result = CloudSyncResult::Error();
        result.senario = senario;
        return result;
    };
    switch (decision) {
        case Decision::UseLocalSame:
            // Both sides agree, so the cloud's revision and times are recorded and no push is
            // scheduled.
            ApplyLocalSave(pullRsp, false);
            return Make(State::Success, Source::Local, decision, senario);
        case Decision::UseLocalNewer:
        case Decision::CloudRegressionUseLocal:
            // The local save wins but the cloud does not have it yet, so its revision is taken
            // over and a push is scheduled.
            ApplyLocalSave(pullRsp, true);
            return Make(State::Success, Source::Local, decision, senario);
        case Decision::UseCloudNewer:
        case Decision::LocalEmptyUseCloud:
            if (!ApplyCloudSave(pullRsp)) {
                return error();
            }
            return Make(State::Success, Source::Cloud, decision, senario);
        case Decision::CloudEmptyUseLocal:
            // The next push creates the cloud save, but only when it names the revision the back
            // end holds: a device that confirmed revisions of a cloud save that is gone (the
            // account was removed on the back end, or another one answers) would be refused on
            // every push, and its play would never reach the cloud.
            if (const auto* save = SaveManager::Instance();
                save && pullRsp && save->CloudMetas().revision != pullRsp->revision) {
                base::LogWarning("[CloudSync] cloud save is empty at revision {}, local names {}",
                                 pullRsp->revision, save->CloudMetas().revision);
                ApplyLocalSave(pullRsp, true);
            }
            return Make(State::Success, Source::Local, decision, senario);
        case Decision::NeedConflict:
            // A conflict that cannot be recorded is reported as an error, because there would be
            // no snapshot for the player's choice to act on.
            if (!PrepareConflict(pullRsp, "revision_conflict")) {
                return error();
            }
            return Make(State::Conflict, Source::None, decision, senario);
        case Decision::Error:
            return error();
        default:
            return Make(State::BlockingError, Source::None, Decision::Undefined, senario);
    }
}

bool CloudSyncManager::ApplyCloudSave(const std::optional<CloudSavePullRsp>& data) {
    auto* save = SaveManager::Instance();
    if (!save || !data || data->code != 0 || data->revision < 0) {
        return false;
    }
    // Guards against replacing the local save with nothing when the cloud has never held one.
    if (data->game_save.empty() && data->revision == 0) {
        base::LogError("[CloudSync] ApplyCloudSave failed: remote cloud save is empty.");
        return false;
    }
    // The save is replaced before the metadata is touched, so a text that fails to load leaves the
    // old revision in place.
    if (!save->OverrideCurrentGameSave(data->game_save)) {
        base::LogError("[CloudSync] ApplyCloudSave failed: game save parse error");
        return false;
    }
    const base::Ticks syncTime =
        data->sync_time > 0 ? data->sync_time : NetworkManager::ServerTime();
    // The fallback reads the save after it was replaced, so it is the time stored in the cloud
    // save, not that of the old local one.
    const base::Ticks savedTime =
        data->save_time > 0 ? data->save_time : (save->Data() ? save->Data()->last_save_time : 0);
    save->UpdateCloudMeta(data->revision, syncTime, savedTime);
    return true;
}

void CloudSyncManager::ApplyLocalSave(const std::optional<CloudSavePullRsp>& cloud,
                                      bool isLocalNew) {
    auto* save = SaveManager::Instance();
    if (!save || !cloud || cloud->revision < 0) {
        return;
    }
    // With equal contents the cloud's state is recorded as confirmed, using the server time and
    // the local save time where the reply gives none.
    if (!isLocalNew) {
        const base::Ticks syncTime =
            cloud->sync_time > 0 ? cloud->sync_time : NetworkManager::ServerTime();
        const base::Ticks savedTime = cloud->save_time > 0
                                          ? cloud->save_time
                                          : (save->Data() ? save->Data()->last_save_time : 0);
        save->UpdateCloudMeta(cloud->revision, syncTime, savedTime);
        return;
    }
    // The next push names this revision as its base. With local 7 and cloud 5, the push then names
    // 5, which is what the cloud holds. No times are confirmed, since the local content has not
    // been uploaded.
    save->UpdateCloudMeta(cloud->revision, -1, -1);
    mScheduler.ScheduleAfter(SyncScheduler::Reason::DelaySync, Now(), DELAYED_SYNC_TIME);
}

bool CloudSyncManager::PrepareConflict(const std::optional<CloudSavePullRsp>& remote,
                                       std::string_view reason) {
    // An empty cloud save is refused, as there would be no second side to choose.
    if (!SaveManager::Instance() || !remote || remote->code != 0 || IsCloudSaveEmpty(remote)) {
        return false;
    }
    if (!mConflictInfo) {
        mConflictInfo.emplace();
    }
    return mConflictInfo->Create(remote, reason);
}

bool CloudSyncManager::IsCloudSaveEmpty(const std::optional<CloudSavePullRsp>& rsp) {
    // A missing reply counts as empty, but one with an error code does not, since it says nothing
    // about what the cloud holds.
    return !rsp || (rsp->code == 0 && rsp->game_save.empty() && rsp->revision == 0);
}

// --- the exchanges ---

std::shared_ptr<std::optional<CloudSavePullRsp>> CloudSyncManager::BeginPull() {
    // The slot is shared with the network callback, so a reply that arrives after the waiting
    // routine has gone still has somewhere to be written.
    auto reply = std::make_shared<std::optional<CloudSavePullRsp>>();
    if (auto* network = NetworkManager::Instance()) {
        network->PullCloudSave([reply](CloudSavePullRsp rsp) { *reply = std::move(rsp); });
    } else {
        CloudSavePullRsp denied;
        // The slot is filled at once with a refusal; left empty, it would keep the waiting loops
        // running forever.
        denied.code = static_cast<int>(CloudSaveErrCode::ClientDeny);
        denied.message = "[CloudSync] no back-end client";
        *reply = std::move(denied);
    }
    return reply;
}

CloudSyncManager::PushTicket CloudSyncManager::BeginPush() {
    auto* save = SaveManager::Instance();
    CloudSavePushReq request;
    // The revision last confirmed by the cloud, which a push names as the state it builds on.
    request.base_revision = save ? save->CloudMetas().revision : 0;
    request.game_save = save ? save->SerializeCurrentGameSave(false) : std::string();
    // Computed from the very text that is sent, so the two belong together.
    request.hash = SaveManager::ComputeSaveHash(request.game_save);
    request.device_info = DeviceSummary();
    // Taken before sending: a write while the push is in flight stays a change to push later.
    request.save_time = save && save->Data() ? save->Data()->last_save_time : 0;
    PushTicket ticket{std::make_shared<std::optional<CloudSavePushRsp>>(), request.save_time,
                      request.base_revision};
    if (auto* network = NetworkManager::Instance()) {
        network->PushCloudSave(
            request, [reply = ticket.reply](CloudSavePushRsp rsp) { *reply = std::move(rsp); });
    } else {
        CloudSavePushRsp denied;
        denied.code = static_cast<int>(CloudSaveErrCode::ClientDeny);
        denied.message = "[CloudSync] no back-end client";
        *ticket.reply = std::move(denied);
    }
    return ticket;
}

CloudSavePushRsp CloudSyncManager::FinishPush(const PushTicket& ticket) {
    // Moves the reply out of the slot, so this must run once per ticket and only after the slot
    // has a value.
    CloudSavePushRsp rsp = std::move(**ticket.reply);
    // A refused push leaves the metadata alone; the caller decides whether to pull, or to take
    // over the cloud's revision and try again.
    if (rsp.code == 1 && rsp.revision >= 0) {
        base::LogError("[CloudSync] push conflict. lrev:{}, crev:{}", ticket.baseRevision,
                       rsp.revision);
    } else if (rsp.code == 0 && rsp.revision >= 0) {
        if (auto* store = SaveManager::Instance()) {
            // Confirms the save time taken when the push began. If the save was sent at time 100
            // and written again at 130 meanwhile, 100 is confirmed and the later write still
            // counts as a change.
            store->UpdateCloudMeta(rsp.revision, NetworkManager::ServerTime(), ticket.savedTime);
        }
    }
    base::LogInfo("[CloudSync] Push result: code:{}, msg:{}, rev:{}", rsp.code, rsp.message,
                  rsp.revision);
    return rsp;
}

base::Routine CloudSyncManager::Pull(std::function<void(CloudSavePullRsp)> callback) {
    auto reply = BeginPull();
    while (!reply->has_value()) {
        co_await base::NextFrame{};
    }
    if (callback) {
        callback(std::move(**reply));
    }
}

// A bare push: a success is recorded through FinishPush, but it neither sets the running flag nor
// schedules a retry, so that is left to the caller.
base::Routine CloudSyncManager::Push(std::function<void(CloudSavePushRsp)> callback) {
    const PushTicket ticket = BeginPush();
    while (!ticket.reply->has_value()) {
        co_await base::NextFrame{};
    }
    CloudSavePushRsp rsp = FinishPush(ticket);
    if (callback) {
        callback(std::move(rsp));
    }
}

// --- the flows ---

base::Routine CloudSyncManager::Bootstrap(ResultCallback callback, bool confirmOverride) {
    // Only one bootstrap runs at a time. The flag also holds back runtime syncs and forced uploads
    // until the end.
    if (mIsBootstrapping) {
        co_return;
    }
    base::LogInfo("[CloudSync] Bootstrap start. confirmOverride: {}", confirmOverride);
    mIsBootstrapping = true;
    auto* save = SaveManager::Instance();
    auto* network = NetworkManager::Instance();
    if (!save || !network || save->SerializeCurrentGameSave(false).empty()) {
        if (callback) {
            callback(CloudSyncResult::Error());
        }
    } else {
        auto reply = BeginPull();
        while (!reply->has_value()) {
            co_await base::NextFrame{};
        }
        const std::optional<CloudSavePullRsp> pulled = std::move(*reply);
        Decision decision = DetermineSyncResult(pulled, confirmOverride);
        // When the caller asks for confirmation, the cloud save is not loaded over the local one
        // by itself; the player is given the choice.
        if (confirmOverride &&
            (decision == Decision::LocalEmptyUseCloud || decision == Decision::UseCloudNewer)) {
            decision = Decision::NeedConflict;
        }
        // Frames have passed during the wait, so the managers are looked up again instead of
        // trusting the earlier pointers.
        save = SaveManager::Instance();
        network = NetworkManager::Instance();
        const bool localProgress =
            save && (!save->IsBrandNewGameSave() || save->CloudMetas().revision > 0);
        // A login marked as an extra device asks the player whenever both sides hold something,
        // even if the comparison had already picked one. An empty cloud or a local save without
        // progress leaves nothing to choose.
        if (decision != Decision::Error && network && network->IsExtraDeviceLogin() &&
            !IsCloudSaveEmpty(pulled) && localProgress) {
            decision = Decision::NeedConflict;
        }
        const CloudSyncResult result =
            ExecuteSyncDecision(decision, CloudSyncSenario::Bootstrap, pulled);
        // The flag is still set during the callback, so a Sync started from inside it is turned
        // into a scheduled retry.
        if (callback) {
            callback(result);
        }
    }
    mIsBootstrapping = false;
    mNextAutoSyncTime = Now() + AUTO_SYNC_INTERVAL;
}

void CloudSyncManager::Sync(CloudSyncSenario senario, ResultCallback callback) {
    base::LogInfo("[CloudSync] Starting sync: {}", NameOf(senario));
    if (CanStartRuntimeSync()) {
        StartRoutine(RuntimeSync(senario, std::move(callback)));
        return;
    }
    // A sync that cannot start is put off, not dropped; OnUpdate picks it up once the delay is
    // over and the conditions allow it.
    mScheduler.ScheduleAfter(SyncScheduler::Reason::Buzy, Now(), RETRY_INTERVAL);
    if (callback) {
        callback(CloudSyncResult::Error());
    }
}

base::Routine CloudSyncManager::RuntimeSync(CloudSyncSenario senario, ResultCallback callback) {
    // Set before the first wait, so that no other sync or forced upload starts while this one is
    // suspended.
    mIsRuntimeSyncing = true;
    CloudSyncResult result = CloudSyncResult::Error();
    const PushTicket ticket = BeginPush();
    while (!ticket.reply->has_value()) {
        co_await base::NextFrame{};
    }
    const std::optional<CloudSavePushRsp> pushed = FinishPush(ticket);
    if (pushed && pushed->code == 0 && pushed->revision >= 0) {
        mScheduler.Clear();
        result =
            Make(State::Success, Source::Local, Decision::Undefined, CloudSyncSenario::Undefined);
    } else if (pushed && pushed->code == 1) {
        // The push named an outdated revision, so the cloud save is fetched to find out how the
        // two differ. FinishPush left the local revision unchanged, which the comparison depends
        // on.
        auto reply = BeginPull();
        while (!reply->has_value()) {
            co_await base::NextFrame{};
        }
        const std::optional<CloudSavePullRsp> pulled = std::move(*reply);
        if (!pulled || pulled->code != 0) {
            // A failed pull changes nothing locally, and the whole exchange is tried again from
            // the push.
            mScheduler.ScheduleAfter(SyncScheduler::Reason::ErrorRetry, Now(), RETRY_INTERVAL);
        } else {
            Decision decision = DetermineSyncResult(pulled, false);
            // The managers are running on the tree: swapping it under them would have them write
            // their old state over it and push it, and would drop the session's play unasked.
            // The player chooses instead, and taking the cloud save restarts the game.
            if (decision == Decision::UseCloudNewer || decision == Decision::LocalEmptyUseCloud) {
                decision = Decision::NeedConflict;
            }
            result = ExecuteSyncDecision(decision, senario, pulled);
            if (result.state == State::BlockingError) {
                mScheduler.ScheduleAfter(SyncScheduler::Reason::ErrorRetry, Now(), RETRY_INTERVAL);
            } else {
                mScheduler.Clear();
            }
        }
    } else {
        mScheduler.ScheduleAfter(SyncScheduler::Reason::ErrorRetry, Now(), RETRY_INTERVAL);
    }
    // The interval runs from the end of the sync, so a slow exchange does not eat into the pause
    // before the next one.
    mNextAutoSyncTime = Now() + AUTO_SYNC_INTERVAL;
    // Cleared before the result is reported, so the receiver can start another sync from its
    // handler.
    mIsRuntimeSyncing = false;
    // Results built without a scenario get the one this sync was started with.
    if (result.senario == CloudSyncSenario::Undefined) {
        result.senario = senario;
    }
    Report(callback, result);
}

void CloudSyncManager::ForceUploadLocal(ResultCallback callback) {
    if (const Game* game = Game::Instance(); game && (game->OFFLINE || game->SKIP_CLOUD)) {
        return;
    }
    base::LogInfo("[CloudSync] Starting force upload local");
    // A refused start is answered straight through the callback, and no retry is scheduled for it.
    if (!CanStartForceUpload()) {
        if (callback) {
            callback(Make(State::BlockingError, Source::None, Decision::Error,
                          CloudSyncSenario::ForceUploadLocal));
        }
        return;
    }
    StartRoutine(ForceUpload(std::move(callback)));
}

base::Routine CloudSyncManager::ForceUpload(ResultCallback callback) {
    mIsRuntimeSyncing = true;
    // Starts out as a failure, so that running out of attempts or leaving the loop early needs no
    // handling of its own.
    CloudSyncResult result = Make(State::BlockingError, Source::None, Decision::Error,
                                  CloudSyncSenario::ForceUploadLocal);
    for (int attempt = 1; attempt <= FORCE_UPLOAD_MAX_ATTEMPTS; ++attempt) {
        const PushTicket ticket = BeginPush();
        while (!ticket.reply->has_value()) {
            co_await base::NextFrame{};
        }
        const std::optional<CloudSavePushRsp> pushed = FinishPush(ticket);
        if (pushed && pushed->code == 1 && pushed->revision >= 0) {
            if (auto* save = SaveManager::Instance()) {
                // Takes over the cloud's revision and pushes the local save again on top of it. If
                // local names 5 and the cloud answers 8, the second push names 8; should another
                // device push in between, the next attempt adapts again.
                save->UpdateCloudMeta(pushed->revision, -1, -1);
                continue;
            }
            break;
        }
        if (pushed && pushed->code == 0 && pushed->revision >= 0) {
            // The cloud now holds the local save, so an open conflict is settled as local and
            // runtime syncs can resume.
            if (mConflictInfo && !mConflictInfo->IsResolved()) {
                mConflictInfo->Resolve(SaveConflict::Source::Local,
                                       SaveConflict::ResolveState::AppliedLocal);
            }
            mScheduler.Clear();
            result = Make(State::Success, Source::Local, Decision::UseLocalNewer,
                          CloudSyncSenario::ForceUploadLocal);
        }
        // Reached on success and on errors other than a revision mismatch, where pushing again at
        // once would not help.
        break;
    }
    if (result.state != State::Success) {
        // The retry runs as an ordinary scheduled sync, so it waits as long as a conflict is still
        // open.
        mScheduler.ScheduleAfter(SyncScheduler::Reason::ErrorRetry, Now(), RETRY_INTERVAL);
    }
    mNextAutoSyncTime = Now() + AUTO_SYNC_INTERVAL;
    mIsRuntimeSyncing = false;
    Report(callback, result);
}

CloudSyncResult CloudSyncManager::ResolvePendingConflict(SaveConflict::Source choice) {
    // Only a record that is waiting can be resolved, so a second choice made while one is being
    // carried out is refused.
    if (!mConflictInfo || !mConflictInfo->IsPending()) {
        return CloudSyncResult::Error();
    }
    mConflictInfo->state = SaveConflict::ResolveState::Resolving;
    // A copy: resolving drops the record's snapshot.
    const std::optional<CloudSavePullRsp> snapshot = mConflictInfo->remoteRsp;
    if (choice == SaveConflict::Source::Cloud) {
        // The record is closed only after the cloud save has been loaded; a failure leaves the
        // conflict open.
        if (ApplyCloudSave(snapshot)) {
            mConflictInfo->Resolve(SaveConflict::Source::Cloud,
                                   SaveConflict::ResolveState::AppliedCloud);
            mScheduler.Clear();
            // A game in progress still works on the state from before the swap, so it is restarted
            // to read the new save.
            if (IsInGame()) {
                PlatformSDK::Restart();
            }
            return Make(State::Success, Source::Cloud, Decision::NeedConflict,
                        CloudSyncSenario::ManualResolve);
        }
        // The snapshot stays and the record waits again, so the local side can still be chosen.
        base::LogError("[CloudSync] apply cloud save failed");
        mConflictInfo->state = SaveConflict::ResolveState::Pending;
        return CloudSyncResult::Error();
    }
    if (snapshot && snapshot->revision >= 0) {
        // Taking over the cloud's revision lets the scheduled push replace the cloud save instead
        // of being refused again.
        ApplyLocalSave(snapshot, true);
        mConflictInfo->Resolve(SaveConflict::Source::Local,
                               SaveConflict::ResolveState::AppliedLocal);
        return Make(State::Success, Source::Local, Decision::UseLocalNewer,
                    CloudSyncSenario::ManualResolve);
    }
    // Without a valid snapshot there is no revision to build on. The record is closed as failed,
    // since trying again would meet the same snapshot.
    mConflictInfo->Resolve(SaveConflict::Source::Local, SaveConflict::ResolveState::Failed);
    base::LogError("[CloudSync] resolve local failed: missing/invalid cloud snapshot");
    return CloudSyncResult::Error();
}

// Closes the record only: no revision is taken over and no push is scheduled. Unlike
// ResolvePendingConflict it accepts a record in whatever unresolved state it is.
void CloudSyncManager::ResolvePendingConflictAsLocal() {
    if (mConflictInfo && !mConflictInfo->IsResolved()) {
        mConflictInfo->Resolve(SaveConflict::Source::Local,
                               SaveConflict::ResolveState::AppliedLocal);
    }
}

}  // namespace Tolvo
