#pragma once
// The rules of the daily activities: the advertisement coin, the daily share, the check-in round,
// the invitation stages, the game-club tasks and the host entry points. Each is a small per-day
// state machine over the save's activity record, driven by the game clock; a claim checks that
// the reward can be granted before it changes anything. Main thread only.

#include <functional>
#include <map>
#include <optional>

#include "base/clock.h"
#include "base/scheduler.h"
#include "game/core/scene_singleton.h"
#include "game/online/activity/activity_table.h"

namespace Tolvo {

struct ActivitySave;
struct ActivitySaveDailyCheckin;
struct ActivitySaveDailyCoin;
struct ActivitySaveDailyShare;
struct ActivitySaveDailyInteract;
struct ActivitySaveDailyEntrance;
struct ActivitySaveInviter;

class ActivityManager : public SceneSingleton<ActivityManager> {
public:
    enum class InviterRewardState { NotReached = 0, Claimable = 1, AllClaimed = 2 };
    enum class InteractRewardState { NotReached = 0, Claimable = 1, Claimed = 2 };
    enum class EntranceRewardState { NotReached = 0, Claimable = 1, Claimed = 2 };

    // Seconds of real time between a share's completion and its reward.
    static constexpr double kShareRewardDelay = 2.0;
    // Seconds of real time the developers' fake club reply takes.
    static constexpr double kDebugClubReplyDelay = 2.0;

    // The day resets of the coin, the share and the check-in, in that order.
    void Init();

    // Whether both times fall on the same calendar date; never for a time of 0 or less.
    static bool IsSameDay(base::Ticks a, base::Ticks b);

    // The advertisement coin.
    int GetDailyCoinRewardCount();
    int GetMaxDailyCoinRewardCount() const;
    int GetDailyCoinRemainingCount();
    bool CanClaimDailyCoinReward();
    // The caller has shown the advertisement already.
    bool GetDailyCoinReward();

    // The daily share.
    int GetDailyShareCount() const;
    int GetMaxDailyShareRewardCount() const;
    std::optional<ResourceEntry> GetNextShareReward() const;
    bool TryShare();
    int GetDailyShareRewardableCount();

    // The check-in.
    bool CanCheckinToday() const;
    int GetCheckinCount();
    int GetCheckinRound();
    bool TryClaimCheckin();
    int GetDailyCheckinRewardableCount();

    // The invitation stages. The refresh asks the back end for the invite count.
    void RefreshInviterData(std::function<void(bool)> onComplete);
    const InviteStageReward* GetCurrentInviterTargetStage() const;
    InviterRewardState GetCurrentInviterState() const;
    bool HasCompleteInviterRewards() const;
    const InviteStageReward* GetInviterConfigByUserCount(int count) const;
    int GetInviterRewardableCount() const;
    int GetInviteCount() const;
    int GetInviterClaimStage() const;
    bool TryClaimInviterReward();

    // The game-club tasks. The completion hears the host's code, or -1 without a reply; a
    // request made while one is in flight is dropped without its completion.
    void RefreshDailyInteractData(std::function<void(int)> onComplete);
    bool IsClubDataFetching() const { return mIsClubDataFetching; }
    InteractRewardState GetInteractRewardStateAt(UserClubInteractType activityId) const;
    int GetInteractRawDataValue(UserClubInteractType activityId) const;
    bool TryClaimInteractReward(UserClubInteractType activityId);
    int GetDailyInteractRewardableCount() const;
    void DebugClearInteractCache() { mCurrentClubDataCache.clear(); }
    void DebugTestInteractEntry(std::function<void(int)> onComplete);

    // The host entry points.
    EntranceRewardState GetEntranceRewardStateAt(EntrySource source);
    static bool IsEntranceReached(EntrySource source);
    bool TryClaimEntranceReward(EntrySource source);
    int GetDailyEntranceRewardableCount();

    const ActivityTable* Table() const;

private:
    ActivitySave* Save() const;
    ActivitySaveDailyCoin* CoinSave() const;
    ActivitySaveDailyShare* ShareSave() const;
    ActivitySaveDailyCheckin* CheckinSave() const;
    ActivitySaveDailyInteract* InteractSave() const;
    ActivitySaveDailyEntrance* EntranceSave() const;
    ActivitySaveInviter* InviterSave() const;

    void ApplyCoinDayReset();
    void ApplyShareDayReset();
    void ApplyCheckinDayReset();
    // Writes the save to disk at once.
    static void WriteNow();
    // Whether the reward can be granted (showing the refusal's tip); true for no reward.
    static bool CanGrant(const std::optional<ResourceEntry>& reward);
    static void Grant(const std::optional<ResourceEntry>& reward);
    // The reward line of a cell; none for a cell without one.
    static std::optional<ResourceEntry> RewardOf(const std::optional<RewardDisplayData>& display);
    base::Routine ShareRewardAfterDelay();
    void GrantShareReward();
    base::Routine DebugClubReply(std::function<void(int)> onComplete);

    std::map<UserClubInteractType, int> mCurrentClubDataCache;
    bool mIsClubDataFetching = false;
    std::optional<base::RoutineId> mShareDelay;
};

}  // namespace Tolvo
