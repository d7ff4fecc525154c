#pragma once
// The values the cloud save synchronisation hands around: the decision, the result of every
// synchronisation, the one-slot scheduler of delayed pushes and retries, and the conflict record
// with the two sides' summaries that the conflict dialog shows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "game/online/online_records.h"

namespace Tolvo {

enum class CloudSyncDecisionID {
    Undefined = 0,
    UseLocalSame = 1,
    UseLocalNewer = 2,
    UseCloudNewer = 3,
    CloudEmptyUseLocal = 4,
    LocalEmptyUseCloud = 5,
    NeedConflict = 6,
    CloudRegressionUseLocal = 7,
    Error = 8,
};

enum class CloudSyncSenario {
    Undefined = 0,
    Bootstrap = 1,
    AutoSync = 2,
    ManualResolve = 3,
    SwitchBackend = 4,
    ScheduledSync = 5,
    ForceUploadLocal = 6,
};

std::string_view NameOf(CloudSyncDecisionID decision);
std::string_view NameOf(CloudSyncSenario senario);

// What every synchronisation hands back; `source` is the copy that survives.
struct CloudSyncResult {
    enum class State { Success = 0, Conflict = 1, BlockingError = 2 };
    enum class Source { None = 0, Local = 1, Cloud = 2 };

    State state = State::Success;
    Source source = Source::None;
    CloudSyncDecisionID detail = CloudSyncDecisionID::Undefined;
    CloudSyncSenario senario = CloudSyncSenario::Undefined;

    // A fresh value each time: callers edit what they get.
    static CloudSyncResult Error() {
        return {State::BlockingError, Source::None, CloudSyncDecisionID::Error,
                CloudSyncSenario::Undefined};
    }
};

std::string_view NameOf(CloudSyncResult::State state);
std::string_view NameOf(CloudSyncResult::Source source);

// One pending synchronisation at most; a new schedule replaces the pending one.
class SyncScheduler {
public:
    enum class Reason { None = 0, DelaySync = 1, ErrorRetry = 2, Buzy = 3 };
    enum class State { Idle = 0, Scheduled = 1 };

    void Schedule(Reason why, double scheduledTime) {
        reason = why;
        state = State::Scheduled;
        scheduled_time = scheduledTime < 0 ? 0 : scheduledTime;
    }
    void ScheduleNow(Reason why, double now) { Schedule(why, now); }
    void ScheduleAfter(Reason why, double now, double delaySeconds) {
        Schedule(why, now + (delaySeconds < 0 ? 0 : delaySeconds));
    }
    void Clear() {
        reason = Reason::None;
        state = State::Idle;
        scheduled_time = 0;
    }
    bool IsIdle() const { return state == State::Idle; }
    bool IsScheduled() const { return state == State::Scheduled; }
    bool IsReady(double now) const { return IsScheduled() && now >= scheduled_time; }
    bool ConsumeIfReady(double now) {
        if (!IsReady(now)) {
            return false;
        }
        Clear();
        return true;
    }

    Reason reason = Reason::None;
    State state = State::Idle;
    double scheduled_time = 0;
};

// The one conflict record: the pulled cloud save that both sides changed against, what the dialog
// shows of each side, and how the player resolved it.
class SaveConflict {
public:
    enum class Source { None = 0, Local = 1, Cloud = 2 };
    enum class ResolveState {
        None = 0,
        Pending = 1,
        Resolving = 2,
        AppliedLocal = 3,
        AppliedCloud = 4,
        Failed = 5,
    };

    struct VersionSummary {
        Source source = Source::None;
        std::string device_info;
        int revision = 0;
        base::Ticks save_time = 0;
        int level = 0;
        int ng_count = 0;
        std::string coins;
    };

    bool IsPending() const { return state == ResolveState::Pending; }
    bool IsResolving() const { return state == ResolveState::Resolving; }
    bool IsResolved() const {
        return state == ResolveState::None || state == ResolveState::AppliedLocal ||
               state == ResolveState::AppliedCloud;
    }

    // Fills the record from a pulled cloud save; false without a reply or a save store.
    bool Create(const std::optional<CloudSavePullRsp>& rsp, std::string_view conflictReason);
    static VersionSummary BuildConflictSummary(Source source, std::string_view deviceInfo,
                                               int revision, base::Ticks saveTime,
                                               std::string_view json);
    // Stores the choice and the final state and drops the snapshot.
    void Resolve(Source chosen, ResolveState finalResult);

    std::optional<CloudSavePullRsp> remoteRsp;
    VersionSummary local;
    VersionSummary cloud;
    Source choice = Source::None;
    ResolveState state = ResolveState::None;
    std::string reason;
    base::Ticks detected_time = 0;
    base::Ticks resolved_time = 0;
};

}  // namespace Tolvo
