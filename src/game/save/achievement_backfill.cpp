/*
 * Pairs achievement ids with conditions that can be judged after the fact. Some conditions read
 * the save tree they are given, while others ignore it and ask a live manager, so those managers
 * must be ready before the rows are evaluated. A missing record, list or manager makes a condition
 * false instead of failing. Ids without a row, such as the coin spending ones, are not judged
 * here.
 */
#include "game/save/achievement_backfill.h"

#include <algorithm>

#include "game/combat/attribute/attribute_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/progression/relic/relic_manager.h"
#include "game/progression/skill/skill_manager.h"

namespace Tolvo {

namespace {

// The comparison is strict: LevelAbove<6> fails at current_level 6 and first holds at 7.
template <int kLevel>
bool LevelAbove(const GameSave& save) {
    return save.level && save.level->current_level > kLevel;
}

bool ClearedMaxLevel(const GameSave& save) {
    return save.level && save.level->has_cleared_max_level;
}

// A new record starts with ng_count 1, so 2 is the first value that passes.
bool Reborn(const GameSave& save) {
    return save.ng && save.ng->ng_count > 1;
}

// The saved buildings as the simulation reads them: only working ones count, by their level.
constexpr int kWorkingState = 2;
constexpr int kSimLevel = 25;

// A building in another state is skipped even at level 25 or more.
bool AnyBuildingAt25(const GameSave& save) {
    if (!save.simulation || !save.simulation->buildings) {
        return false;
    }
    for (const auto& building : *save.simulation->buildings) {
        if (building.state == kWorkingState && building.level >= kSimLevel) {
            return true;
        }
    }
    return false;
}

bool AllWorkingBuildingsAt25(const GameSave& save) {
    if (!save.simulation || !save.simulation->buildings) {
        return false;
    }
    // Keeps an empty list, or one with no working building, from passing. Working levels 25 and 30
    // beside an idle building at 3 give true; one working building at 24 gives false.
    bool anyWorking = false;
    for (const auto& building : *save.simulation->buildings) {
        if (building.state != kWorkingState) {
            continue;
        }
        anyWorking = true;
        if (building.level < kSimLevel) {
            return false;
        }
    }
    return anyWorking;
}

// One skill at kLevel or higher is enough; an empty list gives false.
template <int kLevel>
bool SkillLevelAtLeast(const GameSave& save) {
    if (!save.battle || !save.battle->skills) {
        return false;
    }
    const auto& skills = *save.battle->skills;
    return std::any_of(skills.begin(), skills.end(),
                       [](const SkillSave& skill) { return skill.level >= kLevel; });
}

bool SkillStyleFull(const GameSave& /*save*/) {
    const auto* skills = SkillManager::Instance();
    return skills && skills->HasFullStyleAny();
}

// The relic rows ask the relic manager, which has loaded the save by the time the back-fill runs.
template <int kCount>
bool OwnsRelicsAbove(const GameSave&) {
    const auto* relics = RelicManager::Instance();
    return relics && relics->GetOwnedRelicCount() > kCount;
}

bool OwnsAllRelics(const GameSave&) {
    const auto* relics = RelicManager::Instance();
    return relics && relics->HasOwnAllRelics();
}

// The coin and power rows read the managers' live figures as plain doubles.
template <long long kCoin>
bool CoinAtLeast(const GameSave&) {
    // Looks at the balance held now, so coins already spent do not count towards the threshold.
    const auto* wallet = WalletManager::Instance();
    return wallet && wallet->GetBalance(CurrencyID::Coin).ToDouble() >= static_cast<double>(kCoin);
}

// The bound is inclusive: a total power of exactly 10,000 passes PowerAtLeast<10'000>. The
// thresholds used in the table are whole numbers that a double holds exactly.
template <long long kPower>
bool PowerAtLeast(const GameSave&) {
    const auto* attributes = AttributeManager::Instance();
    return attributes && attributes->TotalPower().ToDouble() >= static_cast<double>(kPower);
}

bool InventoryAtTop(const GameSave&) {
    const auto* inventory = Inventory::Instance();
    return inventory && inventory->IsMaxLevel();
}

bool ShopAtTop(const GameSave&) {
    const auto* shop = ShopManager::Instance();
    return shop && shop->IsShopMaxLevel();
}

bool VipAtTop(const GameSave&) {
    const auto* shop = ShopManager::Instance();
    return shop && shop->IsVipMaxLevel();
}

// Mind the bounds when adding a row. The "Above" conditions are strict, so Relic_3 uses
// OwnsRelicsAbove<2>, which first holds at three relics, while the "AtLeast" conditions take the
// threshold itself. In the Power names 1W stands for 10,000, so 10W is 100,000.
constexpr AchievementBackfillRow kRows[] = {
    {AchievementID::BOSS_1, &LevelAbove<1>},
    {AchievementID::BOSS_6, &LevelAbove<6>},
    {AchievementID::BOSS_11, &LevelAbove<11>},
    {AchievementID::BOSS_18, &LevelAbove<18>},
    {AchievementID::BOSS_Final, &ClearedMaxLevel},
    {AchievementID::First_Reborn, &Reborn},
    {AchievementID::Relic_3, &OwnsRelicsAbove<2>},
    {AchievementID::Relic_8, &OwnsRelicsAbove<7>},
    {AchievementID::Relic_All, &OwnsAllRelics},
    {AchievementID::Coin_1M, &CoinAtLeast<1'000'000>},
    {AchievementID::Coin_10M, &CoinAtLeast<10'000'000>},
    {AchievementID::Coin_100M, &CoinAtLeast<100'000'000>},
    {AchievementID::Inventory_Upgrade_Max, &InventoryAtTop},
    {AchievementID::Shop_Upgrade_Max, &ShopAtTop},
    {AchievementID::Shop_VIP_Max, &VipAtTop},
    {AchievementID::Skill_Level_80, &SkillLevelAtLeast<80>},
    {AchievementID::Skill_Level_125, &SkillLevelAtLeast<125>},
    {AchievementID::Skill_Level_250, &SkillLevelAtLeast<250>},
    {AchievementID::Skill_Style_Full, &SkillStyleFull},
    {AchievementID::Power_1W, &PowerAtLeast<10'000>},
    {AchievementID::Power_10W, &PowerAtLeast<100'000>},
    {AchievementID::Power_50W, &PowerAtLeast<500'000>},
    {AchievementID::Sim_Level_25, &AnyBuildingAt25},
    {AchievementID::Sim_All_Level_25, &AllWorkingBuildingsAt25},
};

}  // namespace

// The span views a constant array that lives for the whole run, so callers may keep it.
std::span<const AchievementBackfillRow> AchievementBackfillRows() {
    return kRows;
}

}  // namespace Tolvo
