/*
 * Builds the property packs for level starts, level results, rewarded ads and guide steps, from
 * the arguments and from what the managers hold at the moment of the call. A missing manager gives
 * a zero or empty value instead of leaving its property out, so each kind of pack keeps the same
 * keys.
 */
#include "game/platform/data_events/data_event_helper.h"

#include <algorithm>
#include <string>

#include "base/enum_names.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/wallet/wallet_manager.h"

namespace Tolvo {

namespace {

double Power() {
    const AttributeManager* attributes = AttributeManager::Instance();
    // In the event, the 0 for a missing manager looks the same as a real power of 0.
    return attributes ? attributes->TotalPower().ToDouble() : 0.0;
}

int NgCount() {
    const LevelManager* levels = LevelManager::Instance();
    return levels ? levels->NGCount() : 0;
}

int CurrentLevel() {
    const LevelManager* levels = LevelManager::Instance();
    return levels ? levels->CurrentLevel() : 0;
}

std::string LevelName(int level) {
    const Game* game = Game::Instance();
    // A missing game, table set or level config gives an empty name, so an unknown level still
    // yields a complete pack.
    if (!game || !game->Tables()) {
        return {};
    }
    const LevelConfig* config = game->Tables()->table_level.GetLevelConfig(level);
    return config ? config->GetLevelName() : std::string();
}

}  // namespace

DataEventPropertyPack DataEventHelper::CreateArgs_LevelStart(int level_id) {
    DataEventPropertyPack pack;
    const WalletManager* wallet = WalletManager::Instance();
    pack.AddInt("level_id", level_id)
        .AddDouble("power", Power())
        .AddInt("ng", NgCount())
        .AddString("level_name", LevelName(level_id))
        .AddDouble("coins", wallet ? wallet->GetBalance(CurrencyID::Coin).ToDouble() : 0.0);
    return pack;
}

DataEventPropertyPack DataEventHelper::CreateArgs_LevelResult(int level_id, LevelResult result,
                                                              float time_remain) {
    DataEventPropertyPack pack;
    // The managers are read live, so the pack must be built while they still hold the level that
    // ended.
    const LevelManager* levels = LevelManager::Instance();
    const AttributeManager* attributes = AttributeManager::Instance();
    const BattleManager* battle = BattleManager::Instance();
    // A negative time_remain is sent as 0, so -0.4 becomes 0 while 12.5 stays. atk_speed and
    // time_remain are floats and the other measures doubles, so readers need the matching TryGet.
    pack.AddInt("level_id", level_id)
        .AddString("result", std::string(base::EnumName(result)))
        .AddDouble("level_stay_time", levels ? levels->CurrentLevelDuration() : 0.0)
        .AddDouble("power", Power())
        .AddDouble("atk_crit", attributes ? attributes->CurrentCrit() : 0.0)
        .AddFloat("atk_speed", battle ? battle->CurrentAPS() : 0.f)
        .AddFloat("time_remain", std::max(time_remain, 0.f))
        .AddInt("ng", NgCount())
        .AddString("level_name", LevelName(level_id));
    return pack;
}

DataEventPropertyPack DataEventHelper::CreateArgs_RewardAd(RewardSenario senario, AdPlayStage stage,
                                                           int context_id) {
    DataEventPropertyPack pack;
    // Here level_id comes from the LevelManager and not from the caller, and is 0 without one.
    pack.AddString("ad_type", std::string(base::EnumName(AdType::Reward)))
        .AddString("ad_stage", std::string(base::EnumName(stage)))
        .AddString("senario", std::string(base::EnumName(senario)))
        .AddInt("context_id", context_id)
        .AddInt("level_id", CurrentLevel());
    return pack;
}

DataEventPropertyPack DataEventHelper::CreateArgs_Guide(int step_id, GuideStage stage) {
    DataEventPropertyPack pack;
    // The step number goes out under the key guide_id, not under the parameter's name.
    pack.AddInt("guide_id", step_id).AddString("stage", std::string(base::EnumName(stage)));
    return pack;
}

}  // namespace Tolvo
