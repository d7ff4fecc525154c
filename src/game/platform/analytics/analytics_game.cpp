/*
 * Ties the global analytics keys to live game state by registering one small lambda per key with
 * AnalyticsDataService. Registration itself reads no game state: the manager or the save is looked
 * up inside the lambda when a tracker asks, so neither has to exist when Initialize runs. The
 * Register call chosen for a key also fixes the type of the value a tracker sends. Clearing the
 * service drops these providers, and they stay gone until Initialize runs again.
 */
#include "game/platform/analytics/analytics_game.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/analytics/analytics_data_service.h"
#include "game/save/save_manager.h"

namespace Tolvo::Analytics {

namespace {

// Looked up afresh on every call, so no provider keeps a save pointer from one event to the next.
// The result can be null, and callers test it before they read a field.
const GameSave* Save() {
    const SaveManager* saves = SaveManager::Instance();
    return saves != nullptr ? saves->Data() : nullptr;
}

// A missing wallet gives the same 0.0 as an empty balance, so a tracker cannot tell the two apart.
double Balance(CurrencyID id) {
    const WalletManager* wallet = WalletManager::Instance();
    return wallet != nullptr ? wallet->GetBalance(id).ToDouble() : 0.0;
}

}  // namespace

void AnalyticsGame::Initialize() {
    using K = AnalyticsParamKey;
    using S = AnalyticsDataService;
    // Like the other lambdas here it captures nothing, so it can run long after Initialize has
    // returned without a dangling reference.
    S::RegisterInt(K::Level_ID, [] {
        const LevelManager* level = LevelManager::Instance();
        return level != nullptr ? level->CurrentLevel() : 0;
    });
    S::RegisterString(K::Level_Type, [] { return std::string("Main"); });
    S::RegisterFloat(K::Session_Play_Time, [] {
        const engine::Scene* scene = engine::Scene::Current();
        return scene != nullptr ? static_cast<float>(scene->RealTime()) : 0.f;
    });
    S::RegisterInt(K::NG_Count, [] {
        const LevelManager* level = LevelManager::Instance();
        return level != nullptr ? level->NGCount() : 1;
    });
    // Of the balances, only coins are rounded down to a whole number: 12.9 coins are answered as
    // 12, while 12.9 of another currency stays 12.9.
    S::RegisterDouble(K::Coin_Amount, [] { return std::floor(Balance(CurrencyID::Coin)); });
    S::RegisterDouble(K::NG_Token_Amount, [] { return Balance(CurrencyID::NgToken); });
    S::RegisterDouble(K::Shop_Refresh_Amount, [] { return Balance(CurrencyID::ShopRefreshPoint); });
    S::RegisterDouble(K::Battle_Exp, [] { return Balance(CurrencyID::BattleExp); });
    S::RegisterDouble(K::Shop_Vip_Exp, [] { return Balance(CurrencyID::ShopVipToken); });
    // Rounded down like the coins, so 1500.7 is answered as 1500; the critical chance below keeps
    // its fraction.
    S::RegisterDouble(K::Player_Power, [] {
        const AttributeManager* attributes = AttributeManager::Instance();
        return attributes != nullptr ? std::floor(attributes->TotalPower().ToDouble()) : 0.0;
    });
    S::RegisterDouble(K::Player_Crit, [] {
        const AttributeManager* attributes = AttributeManager::Instance();
        return attributes != nullptr ? attributes->GetStatValue(StatID::CriticalChance).ToDouble()
                                     : 0.0;
    });
    S::RegisterFloat(K::Player_Atk_Speed, [] {
        const BattleManager* battle = BattleManager::Instance();
        return battle != nullptr ? battle->CurrentAPS() : 0.f;
    });
    S::RegisterDouble(K::Level_Stay_Time, [] {
        const LevelManager* level = LevelManager::Instance();
        return level != nullptr ? level->CurrentLevelDuration() : 0.0;
    });
    S::RegisterInt(K::Total_Login_Days, [] {
        const GameSave* save = Save();
        return save != nullptr ? save->total_login_days : 0;
    });
    // A save can be present while its quest section is not, so both are tested, in this order,
    // before the counter is read. The providers below do the same with their own sections.
    S::RegisterInt(K::Total_Quest_Done, [] {
        const GameSave* save = Save();
        return save != nullptr && save->quest ? save->quest->total_completed_quests : 0;
    });
    S::RegisterInt(K::Total_RVAd_Watch, [] {
        const GameSave* save = Save();
        return save != nullptr && save->platform ? save->platform->total_watch_rv_ad : 0;
    });
    S::RegisterInt(K::Total_Boss_Try, [] {
        const GameSave* save = Save();
        return save != nullptr && save->level ? save->level->total_boss_challenges : 0;
    });
    S::RegisterInt(K::Total_Levels, [] {
        const GameSave* save = Save();
        return save != nullptr && save->ng ? save->ng->total_levels_cleared : 0;
    });
}

}  // namespace Tolvo::Analytics
