/*
 * Steps the fight each frame and turns attacks into damage on the current enemy. OnUpdate runs the
 * timers and, once ManualFallback allows it, hands the frame to AutoAttackStep; that and
 * PlayerAttack both end in PerformAttack, which arms the shared cooldown, rolls the damage through
 * the correction steps and passes a kill to OnEnemyDead. The stage mode decides which enemy is hit
 * and which timer runs. A rebirth must go through Prepare, Reset and Renew in that order, since
 * the last lifts the pause set by the first.
 */
#include "game/combat/battle/battle_manager.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/log.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/level/level_table.h"
#include "game/combat/stat/stat_table.h"
#include "game/core/event_manager.h"
#include "game/core/scene_random.h"
#include "game/core/tables/global_param_table.h"
#include "game/progression/talent/talent_manager.h"

namespace Tolvo {

LevelManager* BattleManager::LevelRuntime() const {
    return LevelManager::Instance();
}

// Waiting counts as the minion too: until SpawnNewMinion sets it up again, callers read mMinion
// with whatever HP it was left at.
IdleEnemy& BattleManager::CurrentEnemy() {
    return mCurrentStageState == BattleStageMode::BossChallenge ? static_cast<IdleEnemy&>(mBoss)
                                                                : mMinion;
}

const IdleEnemy& BattleManager::CurrentEnemy() const {
    return mCurrentStageState == BattleStageMode::BossChallenge
               ? static_cast<const IdleEnemy&>(mBoss)
               : mMinion;
}

// The forced toggle wins over the level check, so auto-attack can run below the unlock level.
bool BattleManager::IsAutoAtkReady() const {
    if (mForceAutoAtkToggle) {
        return true;
    }
    const auto* levels = LevelRuntime();
    return levels && levels->IsAutoAtkUnlocked();
}

// The first minion takes its HP and reward from LevelManager's current level, so
// LevelManager::Init has to load that level before this runs.
void BattleManager::Init() {
    mPauseMgr.ClearAll();
    if (const auto* attributes = AttributeManager::Instance()) {
        mCurrentAPS = attributes->GetStatValue(StatID::AttackSpeed).ToFloat();
    }
    // Zero HP means IsDead() is already true for both placeholders; SpawnNewMinion below gives the
    // minion its real values.
    mMinion = IdleEnemy(0, 0);
    mBoss = IdleBoss(0, 0);
    mRespawnWaitTimer = 0;
    mMaxSpeedBuffTimer = 0;
    mGlobalAttackCooldown = 0;
    mAutoAttackTimer = 0;
    mManualStayTimer = 0;
    mAPSAverageTimer = 0;
    mRecentAttacksInWindow = 0;
    mForceAutoAtkToggle = false;
    mCurrentStageState = BattleStageMode::Farming;
    SpawnNewMinion();
}

void BattleManager::OnDestroy() {
    mPauseMgr.ClearAll();
}

// Refills the one mMinion object in place, so references to it stay valid across spawns. Without a
// LevelManager the old minion stays and no spawn event is raised.
void BattleManager::SpawnNewMinion() {
    auto* levels = LevelRuntime();
    if (!levels) {
        return;
    }
    mMinion.Setup(levels->GetCurrentMinionHP(), levels->GetCurrentMinionReward());
    EventManager::TriggerEvent(GameEvent::OnEnemySpawn);
}

// Entering Waiting zeroes the respawn timer, so a caller must set the wait after this call; set
// before, it would be lost and the next OnUpdate would spawn at once. Calling again while already
// Waiting leaves the running wait alone.
void BattleManager::SwitchStageMode(BattleStageMode next) {
    if (next == BattleStageMode::Waiting && mCurrentStageState != BattleStageMode::Waiting) {
        mRespawnWaitTimer = 0;
    }
    mCurrentStageState = next;
}

void BattleManager::OnUpdate(float dt) {
    // A pause freezes everything below, including the speed buff and the boss time limit.
    if (mPauseMgr.IsPaused()) {
        return;
    }
    if (mMaxSpeedBuffTimer > 0) {
        mMaxSpeedBuffTimer -= dt;
        // The outer check lets this pass once per buff, so the end of the buff is announced a
        // single time.
        if (mMaxSpeedBuffTimer <= 0) {
            EvtArg_SpeedBuff buff{false};
            EventManager::TriggerEvent(GameEvent::OnMaxAtkSpeedBuffActive, &buff);
        }
    }
    if (mGlobalAttackCooldown > 0) {
        mGlobalAttackCooldown -= dt;
    }
    if (mCurrentAttackMode == BattleAttackMode::Manual) {
        mAPSAverageTimer += dt;
        if (mAPSAverageTimer >= APS_SAMPLE_WINDOW) {
            // Moves the shown rate a tenth of the way to the measured one, which damps uneven
            // tapping. With 4 shown and 3 hits in a 0.5 s window, the measured rate is 6 and the
            // new value 4.2. Dividing by the time really elapsed keeps a window that overran on a
            // long frame correct.
            mCurrentAPS +=
                (static_cast<float>(mRecentAttacksInWindow) / mAPSAverageTimer - mCurrentAPS) *
                APS_SMOOTH_FACTOR;
            mRecentAttacksInWindow = 0;
            mAPSAverageTimer = 0;
        }
    }
    switch (mCurrentStageState) {
        case BattleStageMode::Farming:
            if (ManualFallback(dt)) {
                AutoAttackStep(dt, true);
            }
            break;
        case BattleStageMode::BossChallenge:
            mBossTimeRemaining -= dt;
            // The time limit is checked before the attack, so no hit lands in the frame where time
            // runs out.
            if (mBossTimeRemaining <= 0) {
                OnBossFailed(false);
                break;
            }
            if (ManualFallback(dt)) {
                AutoAttackStep(dt, true);
            }
            break;
        case BattleStageMode::Waiting:
            mRespawnWaitTimer -= dt;
            if (mRespawnWaitTimer <= 0) {
                // The stage changes before the spawn, so OnEnemySpawn listeners that ask for the
                // stage already see Farming.
                SwitchStageMode(BattleStageMode::Farming);
                SpawnNewMinion();
                break;
            }
            // The attack clocks keep running while no enemy stands, but false here stops any hit
            // from being fired.
            if (ManualFallback(dt)) {
                AutoAttackStep(dt, false);
            }
            break;
    }
}

// Each tap refills the stay timer through SwitchAttackMode; one second without a tap returns
// control to auto-attack. The auto timer restarts from zero, so the first automatic hit comes
// about one period later, not at the moment of the switch.
bool BattleManager::ManualFallback(float dt) {
    if (mCurrentAttackMode != BattleAttackMode::Manual) {
        return true;
    }
    mManualStayTimer -= dt;
    if (mManualStayTimer > 0) {
        return false;
    }
    mCurrentAttackMode = BattleAttackMode::Auto;
    mAutoAttackTimer = 0;
    return true;
}

// Spends dt from the same stay timer as OnUpdate, so calling both for one frame makes manual mode
// run out twice as fast.
void BattleManager::UpdateAttackMode(float dt) {
    ManualFallback(dt);
}

// With a rate of 4 the period is 0.25 s. A 0.6 s frame starting from an empty timer fires at 0.6,
// leaving 0.35, and again, leaving 0.1, provided the maximum rate lets the cooldown clear between
// the two.
void BattleManager::AutoAttackStep(float dt, bool allowFire) {
    if (!IsAutoAtkReady()) {
        return;
    }
    const auto* attributes = AttributeManager::Instance();
    double rate = 0;
    if (attributes) {
        rate = IsMaxSpeedBuffActive() ? attributes->GetMaxAtkSpeed()
                                      : attributes->GetStatValue(StatID::AttackSpeed).ToDouble();
    }
    mCurrentAPS = static_cast<float>(rate);
    // A zero rate would make the period below infinite, and a negative one would make the loop
    // condition true at once.
    if (rate <= 0) {
        return;
    }
    // The timer keeps what is left past each period, and a long frame fires every period it
    // spans, so the shown rate is the rate at any frame length. A hit fired late by the timer's
    // remainder started its cooldown that long ago.
    const float period = 1.0f / static_cast<float>(rate);
    mAutoAttackTimer += dt;
    for (int fired = 0; mAutoAttackTimer >= period && fired < MAX_AUTO_ATTACKS_PER_STEP; ++fired) {
        if (mGlobalAttackCooldown > 0) {
            mAutoAttackTimer = period;  // an attack due during the cooldown waits for it
            return;
        }
        mAutoAttackTimer -= period;
        // The period is spent without a hit, so attacks that fall due while Waiting are dropped
        // instead of piling up for the next minion.
        if (!allowFire) {
            continue;
        }
        // Remembered because the kill handling inside PerformAttack may change the stage or pause
        // the fight; the remaining hits were meant for the old enemy.
        const BattleStageMode stage = mCurrentStageState;
        PerformAttack();
        mGlobalAttackCooldown -= mAutoAttackTimer;
        if (mCurrentStageState != stage || mPauseMgr.IsPaused()) {
            break;  // a kill ends this frame's hits
        }
    }
    // After an early exit or the cap of 16 hits, at most one attack stays due; the rest of the
    // backlog is discarded.
    mAutoAttackTimer = std::min(mAutoAttackTimer, period);
}

void BattleManager::PlayerAttack() {
    // A tap under a boss result or during a rebirth would hit and loot behind the pause.
    if (mPauseMgr.IsPaused()) {
        return;
    }
    // Switching comes before the cooldown test, so a tap that comes too early to hit still keeps
    // manual mode alive. Such a tap is dropped, not queued.
    SwitchAttackMode(BattleAttackMode::Manual);
    if (mGlobalAttackCooldown <= 0) {
        PerformAttack();
    }
}

void BattleManager::SwitchAttackMode(BattleAttackMode next) {
    if (next == BattleAttackMode::Auto) {
        // Returning early keeps the auto timer; resetting it on repeated calls would keep pushing
        // the next hit back.
        if (mCurrentAttackMode == BattleAttackMode::Auto) {
            return;
        }
        mCurrentAttackMode = BattleAttackMode::Auto;
        mAutoAttackTimer = 0;
        return;
    }
    // The sample window restarts only on entry, because PerformAttack also counts automatic hits
    // and those must not inflate the tapping rate. Later taps just refresh the stay timer.
    if (mCurrentAttackMode != BattleAttackMode::Manual) {
        mCurrentAttackMode = BattleAttackMode::Manual;
        mRecentAttacksInWindow = 0;
        mAPSAverageTimer = 0;
    }
    mAutoAttackTimer = 0;
    mManualStayTimer = MANUAL_FALLBACK_TIME;
}

// The order of the steps matters: base damage, critical factor, final correction, then the sword
// strike, which takes its share of everything before it. The caller has to check the cooldown;
// this method only sets it.
void BattleManager::PerformAttack() {
    if (mCurrentStageState == BattleStageMode::Waiting) {
        return;
    }
    auto* attributes = AttributeManager::Instance();
    const float maxRate = attributes ? static_cast<float>(attributes->GetMaxAtkSpeed()) : 0.f;
    // The cooldown follows the maximum rate, not the current one: a maximum of 8 blocks further
    // hits for 0.125 s. Without a usable maximum it is 0.1 s.
    mGlobalAttackCooldown = maxRate > 0 ? 1.0f / maxRate : 0.1f;
    mRecentAttacksInWindow += 1;

    base::BigDouble damage = CalculatePlayerDamage();
    bool isCrit = false;
    if (attributes) {
        const float cc = attributes->GetStatValue(StatID::CriticalChance).ToFloat();
        if (SceneRandom().Value() < std::min(cc, 1.0f)) {
            damage *= base::BigDouble(GetFinalCritDamage(*attributes));
            isCrit = true;
        }
    }
    damage = ApplyFinalDamgeCorrection(damage);
    // The sword talent's extra strike adds its share of the hit, unclamped.
    AttackModifierID modifier = AttackModifierID::None;
    if (const float extra = GetSwordTalentExtraFactor(); extra != 0) {
        damage += damage * base::BigDouble(extra);
        modifier = AttackModifierID::ExtraSword;
    }

    IdleEnemy& enemy = CurrentEnemy();
    enemy.TakeDamage(damage);
    // Carries the full damage of the hit, even where it exceeds the HP the enemy had left.
    EvtArg_EnemyDamaged hit{damage, isCrit, SceneRandom().Range(0.f, 360.f), modifier};
    EventManager::TriggerEvent(GameEvent::OnEnemyDamaged, &hit);
    const bool dead = enemy.IsDead();
    if (DEBUG) {
        base::LogInfo("[Battle] Player attacked! Damage: {}. Stage: {}. HP: {}/{}",
                      damage.ToString(), base::EnumName(mCurrentStageState),
                      enemy.CurrentHP.ToString(), enemy.MaxHP.ToString());
    }
    // Kill handling comes last, so the damage event and the log still describe the stage in which
    // the hit landed.
    if (dead) {
        OnEnemyDead();
    }
}

base::BigDouble BattleManager::CalculatePlayerDamage() const {
    const auto* attributes = AttributeManager::Instance();
    return attributes ? ApplyBaseDamageCorrection(attributes->TotalPower()) : base::BigDouble();
}

// Relic and talent shares are summed before they multiply: an artifact weapon with a 0.2 amplifier
// and a spell talent of 0.3 gives 1.5 times the damage. A negative amplifier counts as 0, so this
// step never lowers damage.
base::BigDouble BattleManager::ApplyBaseDamageCorrection(base::BigDouble baseDmg) const {
    const auto* attributes = AttributeManager::Instance();
    float bonus = 0;
    if (const auto* weapon = attributes ? attributes->CurrentWeaponMetadata() : nullptr) {
        RelicEffectID amplifier = RelicEffectID::None;
        switch (weapon->weapon) {
            case ItemSubType::Sword:
                amplifier = RelicEffectID::SwordAmplifier;
                break;
            case ItemSubType::Fist:
                amplifier = RelicEffectID::FistAmplifier;
                break;
            case ItemSubType::Artifact:
                amplifier = RelicEffectID::SpellAmplifier;
                break;
            default:
                break;
        }
        if (amplifier != RelicEffectID::None) {
            bonus = std::max(attributes->GetTotalPassiveEffectValue(amplifier), 0.f);
        }
        const TalentEntry* talent = CurrentTalentEntry();
        if (weapon->weapon == ItemSubType::Artifact && talent &&
            (talent->id == TalentID::Spell_1 || talent->id == TalentID::Spell_2 ||
             talent->id == TalentID::Spell_3) &&
            talent->effect > 0) {
            bonus += talent->effect;
        }
    }
    return bonus > 0 ? baseDmg * base::BigDouble(1.0 + bonus) : baseDmg;
}

// Only the part above 1 is spread: a stat of 2.5 rolls between 2.35 and 2.65. The fist bonus is
// added after the spread and stays exact. Each call draws a new random number, so two calls give
// different results.
double BattleManager::GetFinalCritDamage(const AttributeManager& attributes) {
    const double cd = attributes.GetStatValue(StatID::CriticalDamage).ToDouble();
    const double spread = SceneRandom().Range(0.9f, 1.1f);
    const double f = (std::max(cd, 1.0) - 1) * spread + 1 + GetFistTalentCriticalDamageBonus();
    return std::max(f, 1.0);
}

float BattleManager::GetFistTalentCriticalDamageBonus() const {
    const auto* attributes = AttributeManager::Instance();
    const auto* weapon = attributes ? attributes->CurrentWeaponMetadata() : nullptr;
    const TalentEntry* talent = CurrentTalentEntry();
    if (!weapon || weapon->weapon != ItemSubType::Fist || !talent) {
        return 0;
    }
    const bool fist = talent->id == TalentID::Fist_1 || talent->id == TalentID::Fist_2 ||
                      talent->id == TalentID::Fist_3;
    return fist ? std::max(talent->effect, 0.f) : 0.f;
}

// Resistance and talent are added, not multiplied. A boss entry of 30 gives -0.3, and with a
// talent roll of 0.1 the hit keeps 0.8 of its damage. An entry of 100 or more stops at -1, which
// leaves just the talent's part; a negative entry raises the damage. Minions have no resistance.
base::BigDouble BattleManager::ApplyFinalDamgeCorrection(base::BigDouble damage) {
    double resist = 0;
    const auto* attributes = AttributeManager::Instance();
    const auto* weapon = attributes ? attributes->CurrentWeaponMetadata() : nullptr;
    const auto* levels = LevelRuntime();
    if (mCurrentStageState == BattleStageMode::BossChallenge && weapon && levels) {
        if (const auto* config = levels->GetCurrentConfig()) {
            for (const auto& entry : config->bossResistances) {
                if (entry.type == weapon->matchSkill) {
                    resist = std::max(0.0, (100 - entry.resistant) / 100) - 1;
                    break;
                }
            }
        }
    }
    const double talent = GetFinalDamageTalentBonus();
    return damage * base::BigDouble(std::max(0.0, 1 + resist + talent));
}

// Rolls anew on each call, from nothing up to the full talent effect. Farming and Waiting both use
// the minion talent.
float BattleManager::GetFinalDamageTalentBonus() {
    const auto* talents = TalentManager::Instance();
    if (!talents || !talents->HasCurrentTalent()) {
        return 0;
    }
    const TalentID id = mCurrentStageState == BattleStageMode::BossChallenge
                            ? TalentID::BossExpert
                            : TalentID::MinionExpert;
    const float effect = talents->GetTalentEffect(id);
    return effect > 0 ? SceneRandom().Range(0.f, effect) : 0.f;
}

float BattleManager::GetSwordTalentExtraFactor() {
    const auto* attributes = AttributeManager::Instance();
    const auto* weapon = attributes ? attributes->CurrentWeaponMetadata() : nullptr;
    const TalentEntry* talent = CurrentTalentEntry();
    if (!weapon || weapon->weapon != ItemSubType::Sword || !talent ||
        (talent->id != TalentID::Sword_1 && talent->id != TalentID::Sword_2 &&
         talent->id != TalentID::Sword_3)) {
        return 0;
    }
    // optionalArg is the chance and effect the share of the hit; the roll is drawn only when a
    // sword and a sword talent go together.
    return SceneRandom().Value() < talent->optionalArg ? talent->effect : 0.f;
}

const TalentEntry* BattleManager::CurrentTalentEntry() {
    const auto* talents = TalentManager::Instance();
    return talents ? talents->CurrentTalent() : nullptr;
}

// Sets the timer and does not add to it, so a second buff restarts the duration.
void BattleManager::MaxAttackSpeedBuff() {
    const auto* attributes = AttributeManager::Instance();
    const auto* table = attributes ? attributes->Table() : nullptr;
    mMaxSpeedBuffTimer = table ? table->focusDuration : 60.f;
    EvtArg_SpeedBuff buff{true};
    EventManager::TriggerEvent(GameEvent::OnMaxAtkSpeedBuffActive, &buff);
}

void BattleManager::SetForceAutoAtk(bool toggle) {
    mForceAutoAtkToggle = toggle;
    EvtArg_SpeedBuff buff{false};
    EventManager::TriggerEvent(GameEvent::OnMaxAtkSpeedBuffActive, &buff);
}

// Level, stage and minion change in this order: the spawn reads HP for the new level, and
// listeners to OnLevelChange find the new minion in place.
void BattleManager::DebugSetLevel(int levelId) {
    if (auto* levels = LevelRuntime()) {
        levels->SetLevel(std::max(levelId, 1));
    }
    SwitchStageMode(BattleStageMode::Farming);
    SpawnNewMinion();
    EventManager::TriggerEvent(GameEvent::OnLevelChange);
}

void BattleManager::OnRebirthPrepare() {
    mPauseMgr.RequestPause(REBIRTH_PAUSE_KEY);
}

// Leaves any boss challenge but spawns nothing, because LevelManager resets its level in its own
// OnRebirthReset and the minion's HP depends on it. OnRebirthRenew spawns once that is done.
void BattleManager::OnRebirthReset() {
    // The buff ends silently; its display notices on its own.
    mMaxSpeedBuffTimer = 0;
    mAutoAttackTimer = 0;
    mGlobalAttackCooldown = 0;
    SwitchStageMode(BattleStageMode::Farming);
}

void BattleManager::OnRebirthRenew() {
    mPauseMgr.Resume(REBIRTH_PAUSE_KEY);
    SpawnNewMinion();
}

}  // namespace Tolvo
