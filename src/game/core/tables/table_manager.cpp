/*
 * Loads the game's tables from JSON assets when the manager is created, then lets those with
 * lookups build them in Init. A table that is missing or malformed is logged and noted in
 * mLoadErrors while loading goes on with the rest, so one run gathers the failures of all tables.
 * Init must follow OnCreate, since the lookups are built from loaded rows.
 */
#include "game/core/tables/table_manager.h"

#include "base/log.h"
#include "base/table_loader.h"
#include "engine/resources/assets.h"

namespace Tolvo {

template <class Table>
void TableManager::LoadRecordTable(const std::string& name, Table& table) {
    // "StatTable" gives "tables/StatTable.json".
    const std::string file = "tables/" + name + ".json";
    const auto text = engine::ReadAsset(file);
    if (!text) {
        mLoadErrors.push_back(file + ": missing");
        base::LogError("[TableManager] table {} is missing", file);
        return;
    }
    auto loaded = base::LoadRecord<Table>(file, *text);
    if (!loaded) {
        mLoadErrors.push_back(loaded.error().ToString());
        base::LogError("[TableManager] {}", loaded.error().ToString());
        return;
    }
    // Reached only after a full parse, so a failed load leaves the table as it was.
    table = std::move(*loaded);
}

void TableManager::OnCreate() {
    // The base call comes first because it decides which instance is registered.
    SceneSingleton<TableManager>::OnCreate();
    if (!IsRegisteredInstance()) {
        // A duplicate is on its way out with its node, so it reads no files.
        return;
    }
    LoadRecordTable("GlobalParamsTable", table_params);
    LoadRecordTable("RewardTable", table_reward);
    LoadRecordTable("EconomyTable", table_economy);
    LoadRecordTable("StatTable", table_stat);
    LoadRecordTable("LevelTable", table_level);
    LoadRecordTable("ItemDatabase", table_item);
    LoadRecordTable("SkillDatabase", table_skill);
    LoadRecordTable("ShopTable", table_shop);
    LoadRecordTable("MerchantTable", table_merchant);
    LoadRecordTable("TreasureTable", table_treasure);
    LoadRecordTable("TalentTable", table_talent);
    LoadRecordTable("QuestTable", table_quest);
    LoadRecordTable("SimulationTable", table_simulation);
    LoadRecordTable("SkinTable", table_skin);
    LoadRecordTable("CultivationTable", table_cultivation);
    LoadRecordTable("ActivityTable", table_activity);
    LoadRecordTable("MiniGameTable", table_minigames);
    LoadRecordTable("RankingTable", table_ranking);
}

void TableManager::Init() {
    // Repeated calls do nothing, so the lookups are built once.
    if (mInitialized) {
        return;
    }
    mInitialized = true;
    // The tables that build lookups at start join here in their order: economy, items, skills,
    // shop, merchants (when set), buildings, then talents, skins, treasures and cultivation.
    table_economy.Init();
    table_item.Init();
    if (!table_skill.Init()) {
        // Recorded with the load errors, though the file itself parsed; the remaining tables are
        // still initialised.
        mLoadErrors.push_back("tables/SkillDatabase.json: duplicate skill id");
    }
    table_shop.Init();
    table_merchant.Init();
    table_simulation.Init();
    table_talent.Init();
    table_skin.Init();
    table_treasure.Init();
    table_cultivation.Init();
}

// A linear search that returns a pointer into the table itself, not a copy; null means no entry
// has that id.
const UnlockableFactEntry* GlobalParamTable::GetUnlockableFact(UnlockableFactID id) const {
    for (const auto& entry : unlockableFacts) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace Tolvo
