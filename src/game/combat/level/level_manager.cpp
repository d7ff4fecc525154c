/*
 * Holds the run's progress (current level, NG count and whether the last level is cleared) and
 * answers the battle's questions about HP and rewards from the level table. Init loads the
 * progress from the save and PostInit fills in missing start times; after that each change is made
 * to the members and the save records together. AdvanceLevel moves the run forward, ClaimNGReward
 * pays for a finished one, and OnRebirthReset starts the next. Reads go through null-checked
 * lookups, so a missing table or record yields a default value.
 */
#include "game/combat/level/level_manager.h"

#include <algorithm>

#include "base/clock.h"
#include "base/log.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/level/level_table.h"
#include "game/core/event_manager.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/online/network_manager.h"
#include "game/progression/skill/skill_manager.h"
#include "game/save/save_manager.h"

namespace Tolvo {

const LevelTable* LevelManager::Table() const {
    auto* tables = TableManager::Instance();
    return tables ? &tables->table_level : nullptr;
}

// Points into the live save data: a write through it changes the record at once, but the save must
// still be told through ForceSave or MarkDirty.
LevelSave* LevelManager::LevelRecord() {
    auto* save = SaveManager::Instance();
    auto* data = save ? save->Data() : nullptr;
    return data && data->level ? &*data->level : nullptr;
}

NGSave* LevelManager::NGRecord() {
    auto* save = SaveManager::Instance();
    auto* data = save ? save->Data() : nullptr;
    return data && data->ng ? &*data->ng : nullptr;
}

int LevelManager::MaxLevel() const {
    const auto* table = Table();
    return table ? table->maxLevel : 0;
}

void LevelManager::Init() {
    // At least 1, because std::clamp needs an upper bound no lower than its lower one, and
    // MaxLevel() is 0 without a table.
    const int maxLevel = std::max(MaxLevel(), 1);
    auto* level = LevelRecord();
    mCurrentLevel = std::clamp(level ? level->current_level : 1, 1, maxLevel);
    mHasClearedMaxLevel = level && level->has_cleared_max_level;
    // The flag can only be true when level is not null, so the record is written here without
    // another check.
    if (mHasClearedMaxLevel && mCurrentLevel < MaxLevel()) {
        // The table gained levels since the run was cleared.
        mHasClearedMaxLevel = false;
        level->has_cleared_max_level = false;
    }
    auto* ng = NGRecord();
    mNGCount = std::max(ng ? ng->ng_count : 1, 1);
}

// Only stamps that were never set are filled; a run already under way keeps its start, and with it
// its clear time.
void LevelManager::PostInit() {
    const base::Ticks now = NetworkManager::ServerTime();
    if (auto* ng = NGRecord(); ng && ng->ng_start_time <= 0) {
        ng->ng_start_time = now;
    }
    if (auto* level = LevelRecord(); level && level->level_start_time <= 0) {
        level->level_start_time = now;
    }
}

bool LevelManager::HasClaimedNGReward() const {
    const auto* ng = NGRecord();
    return ng && ng->ng_reward_claimed;
}

// In seconds. The start stamp lives in the save, so time between sessions counts as well.
double LevelManager::CurrentLevelDuration() const {
    const auto* level = LevelRecord();
    if (!level || level->level_start_time <= 0) {
        return 0;
    }
    return static_cast<double>(NetworkManager::ServerTime() - level->level_start_time) /
           static_cast<double>(base::kTicksPerSecond);
}

// Depends on the current level, not the highest reached, so a rebirth to level 1 locks auto-attack
// again when the unlock level is higher.
bool LevelManager::IsAutoAtkUnlocked() const {
    const auto* table = Table();
    return table && mCurrentLevel >= table->autoAtkUnlock;
}

const LevelConfig* LevelManager::GetCurrentConfig() const {
    const auto* table = Table();
    return table ? table->GetLevelConfig(mCurrentLevel) : nullptr;
}

// HP grows from both the level and the NG count, while the rewards below are looked up by level
// alone.
base::BigDouble LevelManager::GetCurrentMinionHP() const {
    const auto* table = Table();
    return table ? table->GetMinionHP(mCurrentLevel, mNGCount) : base::BigDouble();
}

base::BigDouble LevelManager::GetCurrentMinionReward() const {
    const auto* table = Table();
    return table ? table->minionRewards.Get(mCurrentLevel) : base::BigDouble();
}

base::BigDouble LevelManager::GetCurrentBossHP() const {
    const auto* table = Table();
    return table ? table->GetBossHP(mCurrentLevel, mNGCount) : base::BigDouble();
}

base::BigDouble LevelManager::GetCurrentBossReward() const {
    const auto* table = Table();
    return table ? table->bossRewards.Get(mCurrentLevel) : base::BigDouble();
}

// A result of 0 means that no estimate is possible, for example without a main skill; it does not
// mean that the boss needs no power.
base::BigDouble LevelManager::GetEstimatePowerNeededForBoss() const {
    const auto* skills = SkillManager::Instance();
    const SkillPtr best = skills ? skills->GetBestMainSkill() : nullptr;
    const auto* attributes = AttributeManager::Instance();
    const auto* table = Table();
    if (!best || !best->Prototype || !attributes || !table) {
        return 0;
    }
    return table->CalculatePowerNeededForLevelBoss(
        mCurrentLevel, mNGCount, attributes->GetStatValue(StatID::CriticalChance).ToDouble(),
        attributes->GetStatValue(StatID::CriticalDamage).ToDouble(), best->Prototype->style,
        attributes->GetMaxAtkSpeed());
}

// A level of 0 or less stands for the current one. A relic bonus of 0.25 turns 100 into 125.
base::BigDouble LevelManager::GetBossFinalExp(int level) const {
    const auto* table = Table();
    if (!table) {
        return 0;
    }
    base::BigDouble exp = table->bossSpecialRewards.Get(level <= 0 ? mCurrentLevel : level);
    if (auto* attributes = AttributeManager::Instance()) {
        const float bonus = attributes->GetTotalPassiveEffectValue(RelicEffectID::BattleExpBonus);
        if (bonus > 0) {
            exp *= base::BigDouble(1.0 + bonus);
        }
    }
    return exp;
}

// Called for a cleared level. In a table of 50 levels, clearing 49 moves to 50; clearing 50 keeps
// the level there, sets the flag and records the run's time. Further calls change nothing until a
// rebirth or SetLevel lowers the flag.
void LevelManager::AdvanceLevel() {
    auto* save = SaveManager::Instance();
    auto* level = LevelRecord();
    auto* ng = NGRecord();
    const base::Ticks now = NetworkManager::ServerTime();
    const int maxLevel = MaxLevel();
    if (mCurrentLevel < maxLevel) {
        mCurrentLevel += 1;
        if (level) {
            level->current_level = mCurrentLevel;
            level->level_start_time = now;
        }
        if (ng) {
            ng->total_levels_cleared += 1;
        }
        if (save) {
            save->ForceSave();
        }
        RecordingLevelRanking();
        return;
    }
    // Also stops here without a table, since the maximum is then 0 and the current level at least
    // 1.
    if (mCurrentLevel != maxLevel || mHasClearedMaxLevel) {
        return;
    }
    mHasClearedMaxLevel = true;
    if (level) {
        level->has_cleared_max_level = true;
    }
    bool newBest = false;
    if (ng) {
        ng->ng_clear_time = now;
        const base::Ticks duration = now - ng->ng_start_time;
        // A best time of 0 or less means that none has been recorded, so the first finished run
        // always becomes the best.
        if (ng->best_ng_clear_time <= 0 || duration < ng->best_ng_clear_time) {
            newBest = true;
            ng->best_ng_clear_time = duration;
            ng->best_ng_count = mNGCount;
            const auto* inventory = Inventory::Instance();
            // An ID of 0 records that no weapon was held; the skill below follows the same rule.
            ng->best_ng_weapon_id =
                inventory && inventory->CurrentWeapon ? inventory->CurrentWeapon->ID : 0;
            const auto* skills = SkillManager::Instance();
            const SkillPtr best = skills ? skills->GetBestMainSkill() : nullptr;
            ng->best_ng_skill_id = best && best->Prototype ? best->Prototype->ID : 0;
        }
        // The last level is counted here because the branch above returns early: 50 levels add 49
        // there and 1 here.
        ng->total_levels_cleared += 1;
    }
    if (save) {
        save->ForceSave();
    }
    auto* network = NetworkManager::Instance();
    // newBest is set only where ng exists, so ng needs no check of its own. The report goes out
    // after the save, and only while connected; it is not kept for later.
    if (newBest && network && network->IsConnected()) {
        network->ReportRankingBestClearTime(ng->best_ng_clear_time, {});
    }
    RecordingLevelRanking();
}

// Sends the running total, not a difference, so a report skipped while offline is made up by the
// next one that gets through. A rebirth does not reset the total.
void LevelManager::RecordingLevelRanking() {
    const auto* ng = NGRecord();
    const auto* tables = TableManager::Instance();
    auto* network = NetworkManager::Instance();
    if (!ng || !tables || !network || !network->IsConnected()) {
        return;
    }
    if (ng->total_levels_cleared >= tables->table_ranking.minLevelsToRecord) {
        network->ReportRankingTotalLevels(ng->total_levels_cleared, {});
    }
}

// Clears the flag for any level below the last, but setting the last level does not mark it as
// cleared. No event is raised here; BattleManager::DebugSetLevel does that after its spawn.
void LevelManager::SetLevel(int target) {
    mCurrentLevel = std::clamp(target, 1, std::max(MaxLevel(), 1));
    if (mCurrentLevel < MaxLevel()) {
        mHasClearedMaxLevel = false;
    }
    if (auto* level = LevelRecord()) {
        level->current_level = mCurrentLevel;
        level->level_start_time = NetworkManager::ServerTime();
        level->has_cleared_max_level = mHasClearedMaxLevel;
    }
    if (auto* save = SaveManager::Instance()) {
        save->ForceSave();
    }
}

// Pays once per run. It has to be called before the rebirth, which lowers the cleared flag and
// opens the claim for the next run.
NGRewardRsp LevelManager::ClaimNGReward() {
    if (!mHasClearedMaxLevel) {
        return NGRewardRsp::NotReachMaxLevel;
    }
    auto* ng = NGRecord();
    // A missing record gets the same answer as a claimed one, as there would be nowhere to note
    // the claim.
    if (!ng || ng->ng_reward_claimed) {
        return NGRewardRsp::AlreadyClaimed;
    }
    auto* tables = TableManager::Instance();
    if (auto* wallet = WalletManager::Instance(); wallet && tables) {
        wallet->AddCurrency(CurrencyID::NgToken, tables->table_economy.ngTokenRewardAmount,
                            "NG_Reward", true);
    }
    ng->ng_reward_claimed = true;
    if (auto* save = SaveManager::Instance()) {
        save->ForceSave();
    }
    return NGRewardRsp::Success;
}

void LevelManager::DebugSetNGCount(int count) {
    mNGCount = count;
    if (auto* ng = NGRecord()) {
        ng->ng_count = count;
    }
    if (auto* save = SaveManager::Instance()) {
        save->MarkDirty();
        save->Save();
    }
    EventManager::TriggerEvent(GameEvent::OnLevelChange);
}

// Starts the next run at level 1 with a higher NG count. Best time and total levels cleared are
// left as they are, since they span runs. The save is only marked dirty here, not written.
void LevelManager::OnRebirthReset() {
    const base::Ticks now = NetworkManager::ServerTime();
    if (auto* ng = NGRecord()) {
        ng->ng_count += 1;
        mNGCount = ng->ng_count;
        ng->ng_reward_claimed = false;
        ng->ng_start_time = now;
        ng->ng_clear_time = 0;
    } else {
        mNGCount += 1;
    }
    mCurrentLevel = 1;
    mHasClearedMaxLevel = false;
    if (auto* level = LevelRecord()) {
        level->current_level = 1;
        level->level_start_time = now;
        level->has_cleared_max_level = false;
    }
    if (auto* save = SaveManager::Instance()) {
        save->MarkDirty();
    }
    // The count starts at 1 for the first run, so the first rebirth makes it 2 and logs NG+1.
    base::LogInfo("[LevelManager] Rebirth Triggered! Welcome to NG+{}", mNGCount - 1);
}

}  // namespace Tolvo
