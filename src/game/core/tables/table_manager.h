#pragma once
// The holder of every design table for the life of the scene, reached through Game::Tables().
// Tables load from assets/tables/<Name>.json when the holder is created; Init builds the lookups
// of those that need them, in a fixed order. Each table's step adds its field here.

#include <string>
#include <vector>

#include "game/combat/level/level_table.h"
#include "game/combat/stat/stat_table.h"
#include "game/core/scene_singleton.h"
#include "game/core/tables/global_param_table.h"
#include "game/core/tables/reward_table.h"
#include "game/economy/item/item_database.h"
#include "game/economy/merchant/merchant_table.h"
#include "game/economy/shop/shop_table.h"
#include "game/economy/treasure/treasure_table.h"
#include "game/economy/wallet/economy_table.h"
#include "game/minigame/mini_game_types.h"
#include "game/online/activity/activity_table.h"
#include "game/online/leaderboard/ranking_table.h"
#include "game/progression/building/simulation_table.h"
#include "game/progression/cultivation/cultivation_table.h"
#include "game/progression/quest/quest_table.h"
#include "game/progression/skill/skill_database.h"
#include "game/progression/skin/skin_table.h"
#include "game/progression/talent/talent_table.h"

namespace Tolvo {

class TableManager : public SceneSingleton<TableManager> {
public:
    GlobalParamTable table_params;
    RewardTable table_reward;
    EconomyTable table_economy;
    StatTable table_stat;
    LevelTable table_level;
    ItemDatabase table_item;
    SkillDatabase table_skill;
    ShopTable table_shop;
    MerchantTable table_merchant;
    TreasureTable table_treasure;
    TalentTable table_talent;
    QuestTable table_quest;
    SimulationTable table_simulation;
    SkinTable table_skin;
    CultivationTable table_cultivation;
    ActivityTable table_activity;
    MiniGameTable table_minigames;
    RankingTable table_ranking;

    void Init();
    // Problems met while loading, each naming file, row and field; empty when all loaded.
    const std::vector<std::string>& LoadErrors() const { return mLoadErrors; }

protected:
    void OnCreate() override;

private:
    template <class Table>
    void LoadRecordTable(const std::string& name, Table& table);

    std::vector<std::string> mLoadErrors;
    bool mInitialized = false;
};

}  // namespace Tolvo
