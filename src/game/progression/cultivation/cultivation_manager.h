#pragma once
// The hero's cultivation track over the ladder: the current step yields experience every gain
// interval up to a reserve cap, a breakthrough rolls against the step's odds to climb a step or
// lose part of the experience, and milestones opened by the battle level unlock a share of the
// step's power (normal) or flat stat bonuses (premium, after an advertisement). The track and its
// experience survive a rebirth, the milestones do not. Every change raises OnCultivationChange
// with a record of its own. Main thread only.

#include <optional>
#include <string>

#include "base/big_double.h"
#include "game/combat/stat/stat.h"
#include "game/core/game_modules.h"
#include "game/core/scene_singleton.h"
#include "game/progression/cultivation/cultivation_table.h"

namespace Tolvo {

struct CultivationSave;

// The payload of OnCultivationChange; a new record for every raising.
struct EvtArg_CultivationChange {
    double gainExp = 0;
    bool isUpgrade = false;
    bool isUpgradeSuccess = false;
    bool isMilestoneUnlock = false;
    int milestoneId = 0;
    bool isPremiumUnlock = false;
    std::optional<CVStep> prevStep;
    std::optional<CVStep> currentStep;
};

// NeedSelection is part of the set and never answered.
enum class CVUpgradeStartRsp {
    Success = 0,
    Failed = 1,
    NeedSelection = 2,
    InsufficientExp = 3,
    ReachGameLimit = 4,
    ReachVersionLimit = 5,
    Error = 6
};
BOOST_DESCRIBE_ENUM(CVUpgradeStartRsp, Success, Failed, NeedSelection, InsufficientExp,
                    ReachGameLimit, ReachVersionLimit, Error)

enum class CVMilestoneUnlockRsp {
    Success = 0,
    AlreadyUnlocked = 1,
    NoPremiumConfig = 2,
    NotReached = 3,
    Error = 4
};
BOOST_DESCRIBE_ENUM(CVMilestoneUnlockRsp, Success, AlreadyUnlocked, NoPremiumConfig, NotReached,
                    Error)

class CultivationManager : public SceneSingleton<CultivationManager>,
                           public IOfflineModule,
                           public IRebirthModule {
public:
    // A step gated at this rebirth count or more belongs to a later version.
    static constexpr int k_VersionLimitNG = 888;
    // The battle level that opens the feature on the first run.
    static constexpr int kUnlockLevel = 4;

    const CultivationTable* Table() const;
    CultivationSave* Saves() const;

    // Life cycle.
    void Init();
    // Starts the track on the first step when none has started, and rebuilds the stat cache.
    void Load();
    void OnUpdate(float dt);

    // Experience.
    void AddExp(double amount);
    double GetAccumulatedExp() const;
    // Stores the value as it is: no cap, no notice.
    void SetAccumulatedExp(double value);
    double GetCurrentExpReserveLimit() const;

    // Queries.
    const CVStep* GetCurrentStepData() const;
    const CVStep* GetNextStep(const CVStep* currentStep) const;
    const CVLevel* GetCurrentLevel() const;
    // A negative id stands for the current step.
    CVLevelProgressInfo GetLevelProgressData(int stepID) const;
    double GetUnlockedPower() const;
    // All the power the current step can give: what its best milestone shares out.
    double GetTotalPowerCap() const;
    bool IsStepPassed(int stepID) const;
    bool IsStepVersionLimited(const CVStep* step) const;
    bool IsStepVersionLimited(int stepID) const;
    // No step to climb to now: the end of the ladder or a rebirth gate on either side.
    bool IsCurrentStepReachLimit() const;
    bool IsCultivationUnlocked() const;

    // Breakthrough: the checks before the confirmation, then the roll.
    CVUpgradeStartRsp RequestUpgrade() const;
    CVUpgradeStartRsp ConfirmUpgrade();
    bool ExecuteUpgrade(const CVStep& currentStep);

    // Milestones; a premium unlock does not need the normal one.
    CVMilestoneUnlockRsp RequestMilestoneUnlock(int milestoneId, bool isPremium) const;
    bool ExecuteMilestoneUnlock(int milestoneId, bool isPremium);
    bool IsMilestoneReached(int unlockLevel) const;
    bool IsMilestoneUnlocked(int milestoneId) const;
    bool IsMilestonePremiumPurchased(int milestoneId) const;

    // Badge counts, 1 or 0.
    int CheckCanUpgrade() const;
    int CheckMilestoneUnlockable() const;

    // The premium bonuses summed per stat in order of first appearance; the attribute system
    // adds them as flat modifiers with this manager as their source.
    const StatList& TotalStats() const { return mTotalStats; }
    void UpdateCachedStats();

    // Offline: experience, applied by the offline collection through ApplyOfflineExp.
    base::BigDouble CurrentOfflineEarnings() const override { return mOfflineExpEarned; }
    base::BigDouble CalculateOfflineEarnings(double seconds) override;
    ResourceEntry ClaimOfflineEarnings() override;
    void ApplyOfflineExp(double rate);

    void OnRebirthPrepare() override {}
    void OnRebirthReset() override;
    void OnRebirthRenew() override;

    // Back to the first step with no milestones; the experience stays.
    void DebugClearCultivation();
    void ReportCultivationAnalytics(const std::string& changeType, int milestoneId, bool isPremium,
                                    int stepId) const;

private:
    int NGCount() const;
    int BattleLevel() const;
    static void ForceSave();
    static void MarkDirty();
    // The answer of a rebirth gate of one step, or none when the step is open.
    std::optional<CVUpgradeStartRsp> GateOf(const CVStep* step) const;

    double mTimer = 0;
    double mOfflineExpEarned = 0;
    StatList mTotalStats;
};

}  // namespace Tolvo
