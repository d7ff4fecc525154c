#pragma once
// The progress of the run: the level fought, whether the last level was cleared, and the rebirth
// (NG) count. It answers the current level's enemy values with the NG scaling applied, advances on
// a boss win, keeps the run's times and counts in the save, and resets the run at a rebirth.

#include "base/big_double.h"
#include "game/core/game_modules.h"
#include "game/core/scene_singleton.h"

namespace Tolvo {

struct LevelTable;
struct LevelConfig;
struct LevelSave;
struct NGSave;

enum class NGRewardRsp { Success = 0, NotReachMaxLevel = 1, AlreadyClaimed = 2 };

class LevelManager : public SceneSingleton<LevelManager>, public IRebirthModule {
public:
    void Init();
    void PostInit();

    void OnRebirthPrepare() override {}
    void OnRebirthReset() override;
    void OnRebirthRenew() override {}

    // The design table; null without the table holder.
    const LevelTable* Table() const;
    int CurrentLevel() const { return mCurrentLevel; }
    bool HasClearedMaxLevel() const { return mHasClearedMaxLevel; }
    int NGCount() const { return mNGCount; }

    bool CanRebirth() const { return mHasClearedMaxLevel; }
    bool HasClaimedNGReward() const;
    // Seconds since the current level was entered; 0 while that time is unset.
    double CurrentLevelDuration() const;
    bool IsAutoAtkUnlocked() const;

    const LevelConfig* GetCurrentConfig() const;
    base::BigDouble GetCurrentMinionHP() const;
    base::BigDouble GetCurrentMinionReward() const;
    base::BigDouble GetCurrentBossHP() const;
    base::BigDouble GetCurrentBossReward() const;
    // The battle experience of a boss win; 0 or below means the current level.
    base::BigDouble GetBossFinalExp(int level) const;
    // The power the current boss asks of the hero's best main skill; 0 while no main skill is
    // learned, since the estimate needs that skill's style.
    base::BigDouble GetEstimatePowerNeededForBoss() const;

    // On a boss win: the next level, or the run's last level cleared. Raises nothing.
    void AdvanceLevel();
    // Reports the lifetime count of cleared levels once it reaches the ranking table's minimum.
    void RecordingLevelRanking();
    // A jump for the developer console; counts and reports nothing.
    void SetLevel(int level);
    // The run's rebirth tokens, once per cleared run.
    NGRewardRsp ClaimNGReward();
    void DebugSetNGCount(int count);

private:
    static LevelSave* LevelRecord();
    static NGSave* NGRecord();
    int MaxLevel() const;

    int mCurrentLevel = 1;
    bool mHasClearedMaxLevel = false;
    int mNGCount = 1;
};

}  // namespace Tolvo
