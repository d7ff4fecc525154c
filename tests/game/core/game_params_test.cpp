/*
 * Checks the rules the game object applies to the parameter tables: colours, weapons per skill
 * style, the ad's coin multiplier, unlockable facts and the equipped weapon's data. Tests mostly
 * overwrite the loaded tables and then ask the game, which answers from the changed rows. Those
 * that need a level or an inventory add the save manager first and then that manager to the same
 * scene.
 */
#include <gtest/gtest.h>

#include "engine/testing/driver.h"
#include "game/combat/level/level_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/save/save_manager.h"

namespace {

using Tolvo::ColorID;

struct GameParams : testing::Test {
    // Members are built in this order: the driver owns the scene, and the tables stand in it
    // before the game is added.
    engine::testing::Driver driver;
    Tolvo::TableManager& tables =
        driver.GetScene().CreateNode("tables").AddComponent<Tolvo::TableManager>();
    Tolvo::Game& game = driver.GetScene().CreateNode("game").AddComponent<Tolvo::Game>();
};

TEST_F(GameParams, ColoursTakeTheFirstEntryAndWhiteWhenNoneIsListed) {
    auto& colors = tables.table_params.colors;
    // Red is listed twice and the first entry wins; green is not listed and falls back to white.
    colors = {{ColorID::Red, {1, 0, 0, 1}}, {ColorID::Red, {0, 0, 1, 1}}};
    EXPECT_EQ(game.GetColor(ColorID::Red), (base::Color{1, 0, 0, 1}));
    EXPECT_EQ(game.GetColor(ColorID::Green), (base::Color{1, 1, 1, 1}));
}

TEST_F(GameParams, EachSkillStyleNeedsTheWeaponOfItsFirstMatchingEntry) {
    EXPECT_EQ(game.GetSkillWeaponRequirement(Tolvo::SkillStyle::Sword), Tolvo::ItemSubType::Sword);
    EXPECT_EQ(game.GetSkillWeaponRequirement(Tolvo::SkillStyle::Fist), Tolvo::ItemSubType::Fist);
    EXPECT_EQ(game.GetSkillWeaponRequirement(Tolvo::SkillStyle::Spell),
              Tolvo::ItemSubType::Artifact);
    EXPECT_EQ(game.GetSkillWeaponRequirement(Tolvo::SkillStyle::InternalArt),
              Tolvo::ItemSubType::None);
}

TEST_F(GameParams, TheAdCoinMultiplierStaysInItsRangeAndFavoursSmallValues) {
    tables.table_params.coinMultipleRange = {2, 5};
    tables.table_params.multipleCoinFactor = 3;
    // Indexed by the multiplier itself, 0 to 5. The ASSERTs in the loop stop the test before a
    // value outside 2 to 5 could index past it.
    int counts[6] = {};
    for (int i = 0; i < 2000; ++i) {
        const int v = game.GetAdCoinRandomMultiplier();
        ASSERT_GE(v, 2);
        ASSERT_LE(v, 5);
        ++counts[v];
    }
    EXPECT_GT(counts[2], counts[5]) << "a factor above 1 makes small multipliers likelier";
    EXPECT_GT(counts[5], 0) << "the top of the range is reachable";
}

TEST_F(GameParams, FactsHoldByLevelOrRebirthCountAndUnlistedFactsAlwaysHold) {
    using Tolvo::UnlockableFactID;
    auto& scene = driver.GetScene();
    scene.CreateNode("save").AddComponent<Tolvo::SaveManager>().Init();
    auto& levels = scene.CreateNode("levels").AddComponent<Tolvo::LevelManager>();
    levels.Init();
    const int last = tables.table_level.maxLevel;
    ASSERT_GE(last, 5);
    // The row with the flag set also holds by its count of 2, the others by level alone. The last
    // row asks for a level beyond the table.
    tables.table_params.unlockableFacts = {
        {UnlockableFactID::RelicEntryBtn, 5, false, 0},
        {UnlockableFactID::RecordEntryBtn, 5, true, 2},
        {UnlockableFactID::LeftBtnGroupState, last + 1, false, 0},
    };
    EXPECT_TRUE(game.UnlockFactCheck(UnlockableFactID::PopDailyCheckin)) << "not listed";
    struct Case {
        int level;
        int ng;
        bool relic, record, leftRow;
    };
    // Level 5 at count 1 opens both rows of level 5. Level 1 at count 2 opens only the record row,
    // as the relic row's flag is off and its count is ignored.
    for (const Case c : {Case{4, 1, false, false, false}, Case{5, 1, true, true, false},
                         Case{1, 2, false, true, false}}) {
        levels.DebugSetNGCount(c.ng);
        levels.SetLevel(c.level);
        EXPECT_EQ(game.UnlockFactCheck(UnlockableFactID::RelicEntryBtn), c.relic) << c.level;
        EXPECT_EQ(game.UnlockFactCheck(UnlockableFactID::RecordEntryBtn), c.record) << c.level;
        EXPECT_EQ(game.UnlockFactCheck(UnlockableFactID::LeftBtnGroupState), c.leftRow)
            << "a level past the table's end needs the last level cleared";
    }
}

TEST_F(GameParams, TheCurrentWeaponsMetadataFollowsTheEquippedWeapon) {
    auto& scene = driver.GetScene();
    scene.CreateNode("save").AddComponent<Tolvo::SaveManager>().Init();
    auto& inventory = scene.CreateNode("inventory").AddComponent<Tolvo::Inventory>();
    inventory.Init();
    EXPECT_EQ(game.GetCurrentWeaponMetadata(), nullptr) << "bare-handed";
    ASSERT_TRUE(inventory.AddItem(1001, 1, true));
    const auto sword = inventory.GetItems(1001).front();
    ASSERT_EQ(inventory.EquipItem(sword), Tolvo::ItemEquipRsp::None);
    const auto* meta = game.GetCurrentWeaponMetadata();
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->weapon, Tolvo::ItemSubType::Sword);
    EXPECT_EQ(meta->matchSkill, Tolvo::SkillStyle::Sword);
    // The sword is still equipped here, so the null comes from the missing row and not from bare
    // hands.
    tables.table_params.weaponMetadata.clear();
    EXPECT_EQ(game.GetCurrentWeaponMetadata(), nullptr) << "no matching row";
}

}  // namespace
