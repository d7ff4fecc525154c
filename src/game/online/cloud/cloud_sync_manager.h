#pragma once
// Keeps the local save and the cloud save in step. A bootstrap at start-up pulls and decides
// before (or, delayed, just after) the game is entered; during play a runtime synchronisation
// pushes first and pulls only when the push is refused; a one-slot scheduler holds the delayed
// push and the retries; every 480 s of real time a changed save is synchronised, and so is every
// loss of focus. When both sides changed, the player chooses in the conflict dialog.
//
// Main thread only. The flows exclude one another by the three flags, not by locks; the pull and
// push steps span frames. Never keep a pointer into the save tree across a step: taking the cloud
// save replaces it whole.

#include <functional>
#include <memory>
#include <optional>

#include "base/routine.h"
#include "game/core/event_arg.h"
#include "game/core/scene_singleton.h"
#include "game/online/cloud/cloud_sync_types.h"

namespace Tolvo {

class CloudSyncManager : public SceneSingleton<CloudSyncManager> {
public:
    static constexpr double AUTO_SYNC_INTERVAL = 480.0;
    static constexpr double RETRY_INTERVAL = 15.0;
    static constexpr double DELAYED_SYNC_TIME = 10.0;
    static constexpr int FORCE_UPLOAD_MAX_ATTEMPTS = 3;
    static constexpr base::Ticks ACK_HEAL_TIME_TOLERANCE_TICKS = 10'000'000;

    using ResultCallback = std::function<void(CloudSyncResult)>;

    // Life cycle, called by Game.
    void Init();
    void UnInit();
    void OnUpdate(float dt);

    // The start-up reconciliation; a second one while one runs ends at once without a word.
    base::Routine Bootstrap(ResultCallback callback, bool confirmOverride);
    void Sync(CloudSyncSenario senario, ResultCallback callback);
    // The settings screen's manual upload: pushes the local save over whatever the cloud holds.
    void ForceUploadLocal(ResultCallback callback);
    // The conflict dialog's choice; answers at once.
    CloudSyncResult ResolvePendingConflict(SaveConflict::Source choice);
    void ResolvePendingConflictAsLocal();

    bool CanCheckAutoSync() const;
    bool CanStartRuntimeSync() const;
    bool CanStartForceUpload() const;

    // The decision between the local save and a pulled one, and carrying it out.
    CloudSyncDecisionID DetermineSyncResult(const std::optional<CloudSavePullRsp>& pullRsp,
                                            bool confirmOverride) const;
    CloudSyncResult ExecuteSyncDecision(CloudSyncDecisionID decision, CloudSyncSenario senario,
                                        const std::optional<CloudSavePullRsp>& pullRsp);
    bool IsLocalContentSameAsCloud(const std::optional<CloudSavePullRsp>& pullRsp) const;
    bool HealUnconfirmedPushAck(const std::optional<CloudSavePullRsp>& pullRsp) const;
    bool ApplyCloudSave(const std::optional<CloudSavePullRsp>& data);
    void ApplyLocalSave(const std::optional<CloudSavePullRsp>& cloud, bool isLocalNew);
    bool PrepareConflict(const std::optional<CloudSavePullRsp>& remote, std::string_view reason);
    static bool IsCloudSaveEmpty(const std::optional<CloudSavePullRsp>& rsp);

    // One pull or push, awaited frame by frame; the reply is always a record.
    base::Routine Pull(std::function<void(CloudSavePullRsp)> callback);
    base::Routine Push(std::function<void(CloudSavePushRsp)> callback);

    bool HasInitialized() const { return mHasInitialized; }
    bool IsBootstrapping() const { return mIsBootstrapping; }
    bool IsRuntimeSyncing() const { return mIsRuntimeSyncing; }
    bool IsInGame() const;
    double NextAutoSyncTime() const { return mNextAutoSyncTime; }
    SyncScheduler& Scheduler() { return mScheduler; }
    const std::optional<SaveConflict>& ConflictInfo() const { return mConflictInfo; }

protected:
    void OnDestroy() override;

private:
    // The flows wait on these inline rather than on nested routines.
    struct PushTicket {
        std::shared_ptr<std::optional<CloudSavePushRsp>> reply;
        base::Ticks savedTime = 0;
        int baseRevision = 0;
    };
    std::shared_ptr<std::optional<CloudSavePullRsp>> BeginPull();
    PushTicket BeginPush();
    // Books an accepted push and logs the result.
    CloudSavePushRsp FinishPush(const PushTicket& ticket);
    base::Routine RuntimeSync(CloudSyncSenario senario, ResultCallback callback);
    base::Routine ForceUpload(ResultCallback callback);
    void HandleAppSwitchEnd(EventArg arg);
    static void Report(const ResultCallback& callback, const CloudSyncResult& result);
    double Now() const;

    bool mHasInitialized = false;
    bool mIsBootstrapping = false;
    bool mIsRuntimeSyncing = false;
    bool mListening = false;
    double mNextAutoSyncTime = 0;
    SyncScheduler mScheduler;
    std::optional<SaveConflict> mConflictInfo;
};

}  // namespace Tolvo
