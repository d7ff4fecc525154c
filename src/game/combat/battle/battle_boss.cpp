// The boss challenge with its timer and result, what a kill grants, and the kill-rate model behind
// the hourly battle production and the offline earnings.

#include "base/enum_names.h"
#include "base/log.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/level/level_table.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/treasure/treasure_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/analytics/analytics.h"
#include "game/save/save_manager.h"

namespace Tolvo {

// Reports whichever level is current at the time of the call, so a win must be sent before
// AdvanceLevel. Without a level runtime the level is 0.
void BattleManager::FireLevelEvent(LevelResult result) const {
    const auto* levels = LevelRuntime();
    auto bag = Analytics::AnalyticsParamBag::Rent();
    bag->SetInt(Analytics::AnalyticsParamKey::Level_ID, levels ? levels->CurrentLevel() : 0);
    bag->SetString(Analytics::AnalyticsParamKey::Level_Result, base::EnumName(result));
    Analytics::Fire(Analytics::AnalyticsEventKey::Level, std::move(bag));
}

// Does nothing during a running challenge or once the last level is cleared, so the challenge
// counter and the start event stand for fights that really began.
void BattleManager::StartBossChallenge() {
    if (mCurrentStageState == BattleStageMode::BossChallenge) {
        return;
    }
    auto* levels = LevelRuntime();
    if (!levels) {
        base::LogWarning("LevelRuntime is null, cannot challenge boss.");
        return;
    }
    if (levels->HasClearedMaxLevel()) {
        return;
    }
    mCurrentStageState = BattleStageMode::BossChallenge;
    SpawnBoss();
    if (auto* save = SaveManager::Instance(); save && save->Data() && save->Data()->level) {
        save->Data()->level->total_boss_challenges += 1;
        save->MarkDirty();
    }
    FireLevelEvent(LevelResult::Begin);
    EventManager::TriggerEvent(GameEvent::OnStartBossBattle);
}

void BattleManager::SpawnBoss() {
    auto* levels = LevelRuntime();
    if (!levels) {
        return;
    }
    const auto* config = levels->GetCurrentConfig();
    // A configured time of 0 or less falls back to the default. The passive bonus is added in
    // seconds on top of either: 30 s with a bonus of 5 gives 35 s.
    float limit = config && config->bossBattleTime > 0 ? config->bossBattleTime : DEFAULT_BOSS_TIME;
    if (const auto* attributes = AttributeManager::Instance()) {
        limit += attributes->GetTotalPassiveEffectValue(RelicEffectID::BossTimeBonus);
    }
    mBossTimeLimit = limit;
    mBossTimeRemaining = limit;
    mBoss.Setup(levels->GetCurrentBossHP(), levels->GetCurrentBossReward());
}

// Serves both a lost fight and a cancelled one. The state check lets only the first call through,
// so one challenge cannot report two failures. The level is not advanced and the result carries no
// rewards.
void BattleManager::OnBossFailed(bool isPlayerCancel) {
    if (mCurrentStageState != BattleStageMode::BossChallenge) {
        return;
    }
    // Held under this object as the key until PlayerConfirmBossResult resumes it, so the fight
    // stands still while the result is open.
    mPauseMgr.RequestPause(this);
    mCurrentStageState = BattleStageMode::Farming;
    const auto* levels = LevelRuntime();
    mBossResultEvt = std::make_shared<EvtArg_BossChallengeResult>();
    mBossResultEvt->levelID = levels ? levels->CurrentLevel() : 0;
    mBossResultEvt->success = false;
    EventManager::TriggerEvent(GameEvent::OnEndBossBattle, mBossResultEvt.get());
    FireLevelEvent(isPlayerCancel ? LevelResult::Cancel : LevelResult::Fail);
}

void BattleManager::OnEnemyDead() {
    if (mCurrentStageState == BattleStageMode::BossChallenge) {
        OnBossDefeated();
    } else {
        OnMinionDead();
    }
}

std::optional<AchievementID> BattleManager::GetBossAchievementID(int level) const {
    const auto* levels = LevelRuntime();
    const auto* table = levels ? levels->Table() : nullptr;
    // Tested before the fixed levels, so if the highest level is itself one of them, say 18, the
    // final achievement is reported instead of BOSS_18.
    if (table && level == table->maxLevel) {
        return AchievementID::BOSS_Final;
    }
    switch (level) {
        case 1:
            return AchievementID::BOSS_1;
        case 6:
            return AchievementID::BOSS_6;
        case 11:
            return AchievementID::BOSS_11;
        case 18:
            return AchievementID::BOSS_18;
        default:
            return std::nullopt;
    }
}

void BattleManager::ReportBossAchievement(int level) {
    const auto id = GetBossAchievementID(level);
    if (auto* save = SaveManager::Instance(); id && save) {
        save->MarkAchievementUnlocked(*id);
    }
}

// Settles a won fight: it pauses, reads everything that depends on the beaten level, advances,
// grants the rewards and then raises the result event. The death event goes out first and carries
// no rewards, as those travel in the result.
void BattleManager::OnBossDefeated() {
    EvtArg_EnemyDead dead;
    EventManager::TriggerEvent(GameEvent::OnEnemyDead, &dead);
    mPauseMgr.RequestPause(this);
    mCurrentStageState = BattleStageMode::Farming;
    auto* levels = LevelRuntime();
    // The level and the cleared flag are kept from before AdvanceLevel. Read afterwards, they
    // could describe the next level, and the rewards, the achievement and the result would name
    // the wrong one.
    const int level = levels ? levels->CurrentLevel() : 0;
    const bool cleared = levels && levels->HasClearedMaxLevel();
    FireLevelEvent(LevelResult::Win);
    ReportBossAchievement(level);
    const auto* table = levels ? levels->Table() : nullptr;
    const base::BigDouble coin = table ? table->GetBossCoinReward(level) : base::BigDouble();
    const base::BigDouble exp = levels ? levels->GetBossFinalExp(level) : base::BigDouble();
    if (levels) {
        levels->AdvanceLevel();
    }
    std::vector<ResourceEntry> rewards;
    // Once the last level was already cleared before this win, the list stays empty and the result
    // event shows a success without rewards.
    if (!cleared) {
        rewards.emplace_back(ResourceType::Currency, static_cast<int>(CurrencyID::Coin), coin);
        rewards.emplace_back(ResourceType::Currency, static_cast<int>(CurrencyID::BattleExp), exp);
    }
    if (auto* game = Game::Instance()) {
        game->GrantResources(rewards, ResourceNotification::Packed);
    }
    mBossResultEvt = std::make_shared<EvtArg_BossChallengeResult>();
    mBossResultEvt->levelID = level;
    mBossResultEvt->success = true;
    // The move empties the local list, so it has to come after GrantResources has used it.
    mBossResultEvt->rewards = std::move(rewards);
    EventManager::TriggerEvent(GameEvent::OnEndBossBattle, mBossResultEvt.get());
}

// Ends the pause that OnBossFailed or OnBossDefeated requested. The new minion is spawned before
// the pause is lifted, so the fight continues with an enemy in place. OnLevelChange is raised
// after a lost fight too, although the level is the same.
void BattleManager::PlayerConfirmBossResult() {
    SpawnNewMinion();
    EventManager::TriggerEvent(GameEvent::OnLevelChange);
    mPauseMgr.Resume(this);
    // The same object the result event carried; held here in case a listener starts a new fight.
    auto result = mBossResultEvt;
    EventManager::TriggerEvent(GameEvent::OnConfirmBossResult, result.get());
}

void BattleManager::OnMinionDead() {
    const double killsPerSecond = GetKillPerSecond(true);
    EvtArg_EnemyDead dead;
    // Gives the event an empty list to begin with, so the loop below has something to walk even
    // without a treasure manager.
    dead.rewards.emplace();
    if (auto* treasure = TreasureManager::Instance()) {
        // The rate is passed as kills per hour: 0.5 kills per second become 1800.
        dead.rewards = treasure->DropLoots(mMinion.Reward, killsPerSecond * 3600);
    }
    // The drops are handed over before the event, so its listeners already find them in the
    // inventory or wallet.
    for (auto& drop : *dead.rewards) {
        Loot(&drop);
    }
    EventManager::TriggerEvent(GameEvent::OnEnemyDead, &dead);
    SwitchStageMode(BattleStageMode::Waiting);
    const auto* levels = LevelRuntime();
    const auto* table = levels ? levels->Table() : nullptr;
    mRespawnWaitTimer = table ? table->respawnInterval : 0.8f;
}

// The result tells whether the type is one that is handled here, not whether anything arrived:
// with the manager missing it is still true. Null and other types give false.
bool BattleManager::Loot(ResourceEntry* rewardData) {
    if (!rewardData) {
        return false;
    }
    switch (rewardData->type) {
        case ResourceType::Item:
            if (auto* inventory = Inventory::Instance()) {
                inventory->AddItem(rewardData->id, 0, true);
            }
            return true;
        case ResourceType::Treasure:
            if (auto* treasure = TreasureManager::Instance()) {
                treasure->CollectionTreasureRaw(*rewardData);
            }
            return true;
        case ResourceType::Currency:
            if (auto* wallet = WalletManager::Instance()) {
                wallet->AddCurrency(rewardData->id, rewardData->amount, "", false);
            }
            return true;
        default:
            return false;
    }
}

// The quotient is not rounded up, so 250 health against a power of 100 counts as 2.5 hits. One hit
// is the least: 50 health gives 1, not 0.5. A power of 0 or less is taken as 1 to keep the
// division defined.
double BattleManager::GetHitsPerKill() const {
    const auto* attributes = AttributeManager::Instance();
    if (!attributes) {
        return 1;
    }
    base::BigDouble power = attributes->TotalPower();
    if (power <= 0) {
        power = 1;
    }
    return std::max(1.0, (CurrentEnemy().MaxHP / power).ToDouble());
}

// Inverts the time one kill takes. With 2.5 hits at 2 attacks per second a kill lasts 1.25 s, and
// a respawn wait of 0.8 s makes it 2.05 s, or about 0.49 kills per second. An attack speed of 0 or
// less is taken as 0.1.
double BattleManager::GetKillPerSecond(bool considerRespawnInterval) const {
    const auto* attributes = AttributeManager::Instance();
    if (!attributes) {
        return 0;
    }
    double aps = attributes->GetStatValue(StatID::AttackSpeed).ToDouble();
    if (aps <= 0) {
        aps = 0.1;
    }
    double t = GetHitsPerKill() / aps;
    const auto* levels = LevelRuntime();
    if (considerRespawnInterval && levels && levels->Table()) {
        t += levels->Table()->respawnInterval;
    }
    return t <= 0 ? 0 : 1 / t;
}

// At 0.5 kills per second and a reward of 10 this gives 10 * 1800 = 18000. The respawn wait is
// included, as in the offline earnings.
base::BigDouble BattleManager::GetHourlyBattleProduction() const {
    const auto* levels = LevelRuntime();
    const base::BigDouble reward = levels ? levels->GetCurrentMinionReward() : base::BigDouble();
    return reward * base::BigDouble(GetKillPerSecond(true) * 3600);
}

// Uses the same kill rate, scaled down by the offline ratio. An hour at 0.5 kills per second and a
// reward of 10 is 18000; a ratio of 0.45 leaves 8100, and a bonus of 0.2 raises that to about
// 9720. The amount is also stored for ClaimOfflineEarnings and replaces one that was not claimed
// yet.
base::BigDouble BattleManager::CalculateOfflineEarnings(double seconds) {
    const auto* attributes = AttributeManager::Instance();
    if (!attributes || attributes->TotalPower() <= 0) {
        return 0;
    }
    const auto* levels = LevelRuntime();
    const auto* table = levels ? levels->Table() : nullptr;
    const base::BigDouble reward = levels ? levels->GetCurrentMinionReward() : base::BigDouble();
    const double ratio = table ? table->offlineRatio : 0.45;
    base::BigDouble amount =
        reward * base::BigDouble(GetKillPerSecond(true) * seconds) * base::BigDouble(ratio);
    const float bonus = attributes->GetTotalPassiveEffectValue(RelicEffectID::OfflineBonus);
    if (bonus > 0) {
        amount *= base::BigDouble(1.0 + bonus);
    }
    mCurrentOfflineEarnings = amount;
    return amount;
}

// Hands the stored amount over once: it is set to 0 here, so a second call returns an empty entry.
// The wallet is not touched, which leaves crediting the returned entry to the caller.
ResourceEntry BattleManager::ClaimOfflineEarnings() {
    if (mCurrentOfflineEarnings <= 0) {
        return {};
    }
    ResourceEntry line(ResourceType::Currency, static_cast<int>(CurrencyID::Coin),
                       mCurrentOfflineEarnings);
    mCurrentOfflineEarnings = 0;
    return line;
}

}  // namespace Tolvo
