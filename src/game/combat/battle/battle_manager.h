#pragma once
// The idle fight. There is always one current enemy: the level's minion, or its boss during a
// challenge. The hero hits it at its attack rate once auto-attack is unlocked (or forced by an
// advertisement) and on each tap; a shared cooldown keeps taps from outrunning the maximum rate.
// A dead minion is replaced after a short wait; a boss must die within its time limit, and the
// fight pauses on the result until the player confirms it. The kill-rate model gives the hourly
// battle production that scales coin counted in hours and the offline earnings.

#include <boost/describe/enum.hpp>

#include <memory>
#include <optional>

#include "base/big_double.h"
#include "game/combat/battle/battle_events.h"
#include "game/core/game_modules.h"
#include "game/core/pause_controller.h"
#include "game/core/scene_singleton.h"
#include "game/save/achievement_id.h"

namespace Tolvo {

class LevelManager;
class AttributeManager;
struct TalentEntry;

enum class BattleAttackMode { Auto = 0, Manual = 1 };
enum class BattleStageMode { Farming = 0, BossChallenge = 1, Waiting = 2 };
enum class LevelResult { Win = 0, Fail = 1, Cancel = 2, Begin = 3 };
BOOST_DESCRIBE_ENUM(BattleAttackMode, Auto, Manual)
BOOST_DESCRIBE_ENUM(BattleStageMode, Farming, BossChallenge, Waiting)
BOOST_DESCRIBE_ENUM(LevelResult, Win, Fail, Cancel, Begin)

class IdleEnemy {
public:
    IdleEnemy() = default;
    IdleEnemy(base::BigDouble maxHP, base::BigDouble reward) { Setup(maxHP, reward); }
    virtual ~IdleEnemy() = default;

    base::BigDouble CurrentHP;
    base::BigDouble MaxHP;
    base::BigDouble Reward;  // the coin value of the enemy

    void Setup(base::BigDouble maxHP, base::BigDouble reward) {
        MaxHP = maxHP;
        Reward = reward;
        CurrentHP = maxHP;
    }
    void Reset() { CurrentHP = MaxHP; }
    void TakeDamage(base::BigDouble damage) {
        CurrentHP -= damage;
        if (CurrentHP < 0) {
            CurrentHP = 0;
        }
    }
    bool IsDead() const { return CurrentHP <= 0; }
};

class IdleBoss : public IdleEnemy {
public:
    using IdleEnemy::IdleEnemy;
};

class BattleManager : public SceneSingleton<BattleManager>,
                      public IOfflineModule,
                      public IRebirthModule {
public:
    static constexpr float MANUAL_FALLBACK_TIME = 1.0f;
    static constexpr float APS_SAMPLE_WINDOW = 0.5f;
    static constexpr float APS_SMOOTH_FACTOR = 0.1f;
    static constexpr float DEFAULT_BOSS_TIME = 30.0f;
    static constexpr const char* REBIRTH_PAUSE_KEY = "rebirth_pause";

    // A scene setting: log every hit.
    bool DEBUG = false;

    // Life cycle, called by Game.
    void Init();
    void OnUpdate(float dt);

    // IOfflineModule.
    base::BigDouble CurrentOfflineEarnings() const override { return mCurrentOfflineEarnings; }
    base::BigDouble CalculateOfflineEarnings(double seconds) override;
    ResourceEntry ClaimOfflineEarnings() override;
    // IRebirthModule.
    void OnRebirthPrepare() override;
    void OnRebirthReset() override;
    void OnRebirthRenew() override;

    // Player input and advertisement rewards.
    void PlayerAttack();
    void SwitchAttackMode(BattleAttackMode next);
    void MaxAttackSpeedBuff();
    void SetForceAutoAtk(bool toggle);

    // Pausing.
    void RequestPause(const RequesterKey& requester) { mPauseMgr.RequestPause(requester); }
    void RequestResume(const RequesterKey& requester) { mPauseMgr.Resume(requester); }
    void ClearPause(const RequesterKey& requester) { mPauseMgr.ClearRequester(requester); }
    PauseController& PauseMgr() { return mPauseMgr; }

    void SwitchStageMode(BattleStageMode next);
    void UpdateAttackMode(float dt);
    void SpawnNewMinion();
    void PerformAttack();

    // The damage pipeline.
    base::BigDouble CalculatePlayerDamage() const;
    base::BigDouble ApplyBaseDamageCorrection(base::BigDouble baseDmg) const;
    double GetFinalCritDamage(const AttributeManager& attributes);
    float GetFistTalentCriticalDamageBonus() const;
    base::BigDouble ApplyFinalDamgeCorrection(base::BigDouble damage);
    float GetFinalDamageTalentBonus();
    // The share of a hit the sword talent adds when its chance comes up; 0 otherwise.
    float GetSwordTalentExtraFactor();

    // Boss challenge and kills.
    void StartBossChallenge();
    void OnBossFailed(bool isPlayerCancel);
    void PlayerImmediateBossFail() { OnBossFailed(true); }
    void PlayerConfirmBossResult();
    void SpawnBoss();
    void OnEnemyDead();
    void OnBossDefeated();
    void OnMinionDead();
    // Grants one drop of a kill; false for a missing line or a kind it cannot grant.
    bool Loot(ResourceEntry* rewardData);
    void ReportBossAchievement(int level);
    std::optional<AchievementID> GetBossAchievementID(int level) const;

    // The kill-rate model.
    double GetHitsPerKill() const;
    double GetKillPerSecond(bool considerRespawnInterval) const;
    double GetKillPerHour(bool considerRespawnInterval) const {
        return GetKillPerSecond(considerRespawnInterval) * 3600;
    }
    base::BigDouble GetHourlyBattleProduction() const;

    void DebugSetLevel(int levelId);

    // Reads for the screens.
    LevelManager* LevelRuntime() const;
    IdleEnemy& CurrentEnemy();
    const IdleEnemy& CurrentEnemy() const;
    IdleEnemy& Minion() { return mMinion; }
    IdleBoss& Boss() { return mBoss; }
    float CurrentAPS() const { return mCurrentAPS; }
    BattleAttackMode CurrentAttackMode() const { return mCurrentAttackMode; }
    BattleStageMode CurrentStageState() const { return mCurrentStageState; }
    bool IsAutoAtkReady() const;
    bool IsMaxSpeedBuffActive() const { return mMaxSpeedBuffTimer > 0; }
    float MaxSpeedBuffTimer() const { return mMaxSpeedBuffTimer; }
    float BossTimeRemaining() const { return mBossTimeRemaining; }
    float BossTimeLimit() const { return mBossTimeLimit; }
    // The last boss result, the same object the result and confirmation events carried.
    std::shared_ptr<EvtArg_BossChallengeResult> LastBossResult() const { return mBossResultEvt; }
    bool ForceAutoAtkToggle() const { return mForceAutoAtkToggle; }
    bool IsPausing() const { return mPauseMgr.IsPaused(); }

protected:
    void OnDestroy() override;

private:
    static const TalentEntry* CurrentTalentEntry();
    // The auto-attack step; in Waiting the timer runs without firing.
    void AutoAttackStep(float dt, bool allowFire);
    // The manual fall-back; true when the stage step goes on to the auto-attack.
    bool ManualFallback(float dt);
    void FireLevelEvent(LevelResult result) const;

    BattleAttackMode mCurrentAttackMode = BattleAttackMode::Auto;
    BattleStageMode mCurrentStageState = BattleStageMode::Farming;
    IdleEnemy mMinion;
    IdleBoss mBoss;
    std::shared_ptr<EvtArg_BossChallengeResult> mBossResultEvt;
    // A hitch longer than this many periods does not turn into a burst of hits.
    static constexpr int MAX_AUTO_ATTACKS_PER_STEP = 16;
    float mAutoAttackTimer = 0;
    float mManualStayTimer = 0;
    float mGlobalAttackCooldown = 0;
    float mBossTimeRemaining = 0;
    float mBossTimeLimit = 0;
    float mCurrentAPS = 0;
    float mMaxSpeedBuffTimer = 0;
    int mRecentAttacksInWindow = 0;
    float mAPSAverageTimer = 0;
    base::BigDouble mCurrentOfflineEarnings;
    PauseController mPauseMgr;
    float mRespawnWaitTimer = 0;
    bool mForceAutoAtkToggle = false;
};

}  // namespace Tolvo
