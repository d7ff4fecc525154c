/*
 * Checks the shop's odds and its table lookups without a running shop. A small hand-built
 * catalogue and level table feed the rate functions, which gather the items on offer at a level,
 * weigh each one and derive how many refreshes a copy takes. The next tests give the table odd
 * rows to pin down how it reads gaps, repeats and bad values. The last one loads the shipped table
 * and checks what these rules expect of it. Rows are assigned before Init, which reads them.
 */
#include "game/economy/shop/shop_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/testing/driver.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/item/item_database.h"
#include "game/economy/shop/shop_rate_utility.h"
#include "support/log_capture.h"

namespace {

using namespace Tolvo;
namespace Rate = ShopRateUtility;

// All test items are swords, so their weights differ by quality, id and bonus alone.
EquipmentItem Equip(int id, ItemQuality quality) {
    EquipmentItem item;
    item.ID = id;
    item.quality = quality;
    item.subType = ItemSubType::Sword;
    return item;
}

// Builds a level row whose items are all visible. The factor scales the weight of the items the
// row lists.
ShopLevelConfig Row(int level, std::vector<int> ids, double factor = 1) {
    ShopLevelConfig row;
    row.level = level;
    row.weightFactor = factor;
    for (int id : ids) {
        row.itemUnlockList.push_back({id, false});
    }
    return row;
}

// A catalogue of four swords and a table that keeps 3 locked up to level 3.
struct ShopOdds : testing::Test {
    ItemDatabase db;
    ShopTable table;
    void SetUp() override {
        db.equipments = {Equip(1, ItemQuality::White), Equip(2, ItemQuality::Green),
                         Equip(3, ItemQuality::Orange), Equip(4, ItemQuality::Blue)};
        db.Init();
        table.qualityBaseWeights = {
            {ItemQuality::White, 100}, {ItemQuality::Green, 50}, {ItemQuality::Orange, 100}};
        table.levelConfigs = {Row(1, {}), Row(2, {}), Row(3, {3}), Row(4, {})};
        table.Init();
    }
    // Ids come back in catalogue order, which lets the tests compare whole lists.
    std::vector<int> PoolIds(int level, double luck = 0) const {
        std::vector<int> ids;
        for (const auto& c : Rate::BuildWeightedCandidates(&table, &db, level, luck).candidates) {
            ids.push_back(c.item->ID);
        }
        return ids;
    }
};

TEST_F(ShopOdds, ARowKeepsItsItemsLockedUpToItsLevelAndIgnoredItemsNeverEnter) {
    for (int level : {1, 2, 3}) {
        EXPECT_EQ(PoolIds(level), (std::vector<int>{1, 2, 4})) << level;
    }
    // Item 3 stands in row 3, so it is held back through level 3 and enters the pool at level 4.
    EXPECT_EQ(PoolIds(4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(table.GetUnlockedItemsAtLevel(3), std::vector<int>{3});
    EXPECT_TRUE(table.GetUnlockedItemsAtLevel(2).empty());

    // Hiding affects the list of unlocks shown for a level, not the lock itself.
    table.levelConfigs[2].itemUnlockList[0].hidden = true;
    EXPECT_TRUE(table.GetUnlockedItemsAtLevel(3).empty());
    EXPECT_EQ(PoolIds(3), (std::vector<int>{1, 2, 4}));  // hidden still locks

    table.ignoredItems = {1};
    EXPECT_EQ(PoolIds(4), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(Rate::GetIgnoredItemIDs(&table), std::set<int>{1});
}

TEST_F(ShopOdds, WeightsCombineBaseLuckRowFactorAndBonuses) {
    // Blue has no base weight: it weighs only its bonuses, and stays in the pool at 0.
    const auto pool = Rate::BuildWeightedCandidates(&table, &db, 4, 0);
    ASSERT_EQ(pool.candidates.size(), 4u);
    EXPECT_EQ(pool.candidates[3].weight, 0);
    // White 100, green 50 and orange 100 add up to 250, and blue adds 0.
    EXPECT_DOUBLE_EQ(pool.totalWeight, 250);

    const auto* orange = db.GetItem(3);
    // Negative luck counts as none, so the base of 100 stands, while luck 10 raises an orange item
    // to 180.
    EXPECT_DOUBLE_EQ(Rate::CalculateItemWeight(&table, orange, -5), 100);
    EXPECT_DOUBLE_EQ(Rate::CalculateItemWeight(&table, orange, 10), 180);
    // Index 2 is row 3, the one that lists the orange item: 180 * 0.5 = 90.
    table.levelConfigs[2].weightFactor = 0.5;
    EXPECT_DOUBLE_EQ(Rate::CalculateItemWeight(&table, orange, 10), 90);
    table.levelConfigs[2].weightFactor = 0;  // no factor: unscaled
    EXPECT_DOUBLE_EQ(Rate::CalculateItemWeight(&table, orange, 10), 180);

    ShopRollBonusEntry byType{ShopRollBonusFunc::ByItemType, ItemCategory::Equipment,
                              ItemSubType::None, 0, 5};
    ShopRollBonusEntry byId{ShopRollBonusFunc::ByItemID, ItemCategory::Default, ItemSubType::None,
                            4, 7};
    table.bonusConfigs = {byType, byId};
    // Both bonuses match the blue sword and add up: 0 + 5 + 7 = 12.
    EXPECT_DOUBLE_EQ(Rate::CalculateItemWeight(&table, db.GetItem(4), 0), 12);
    table.bonusConfigs = {
        {ShopRollBonusFunc::ByItemSubType, ItemCategory::Default, ItemSubType::Sword, 0, -1000}};
    // The bonus of -1000 far outweighs the base of 50. The result stops at 0, as a negative weight
    // would upset the total.
    EXPECT_EQ(Rate::CalculateItemWeight(&table, db.GetItem(2), 0), 0);
}

TEST_F(ShopOdds, EmptyOrWeightlessPoolsAndExpectedRefreshes) {
    // A total of -1 means there are no candidates, whether the table is missing or all items are
    // ignored. A total of 0 means candidates exist but none has weight.
    EXPECT_EQ(Rate::BuildWeightedCandidates(nullptr, &db, 1, 0).totalWeight, -1);
    table.ignoredItems = {1, 2, 3, 4};
    EXPECT_EQ(Rate::BuildWeightedCandidates(&table, &db, 4, 0).totalWeight, -1);

    table.ignoredItems = {1, 2, 3};  // only the weightless blue left
    const auto weightless = Rate::BuildWeightedCandidates(&table, &db, 4, 0);
    EXPECT_EQ(weightless.totalWeight, 0);
    EXPECT_EQ(weightless.candidates.size(), 1u);
    // An item without weight cannot be drawn, so no number of refreshes can be expected and -1 is
    // returned.
    EXPECT_EQ(Rate::GetExpectedRefreshesPerCopy(&table, &db, 4, 0, 5, 4), -1);

    // Weight 20 of a total 400 with five slots: four refreshes a copy.
    table.ignoredItems = {3};
    table.qualityBaseWeights = {
        {ItemQuality::White, 300}, {ItemQuality::Green, 20}, {ItemQuality::Blue, 80}};
    // With item 3 ignored the total is 300 + 20 + 80 = 400. Each slot shows item 2 once in 400 /
    // 20 = 20 draws, and five slots make that 20 / 5 = 4 refreshes.
    EXPECT_DOUBLE_EQ(Rate::GetExpectedRefreshesPerCopy(&table, &db, 4, 0, 5, 2), 4);
    // Zero slots would mean dividing by zero, so this too gives -1.
    EXPECT_EQ(Rate::GetExpectedRefreshesPerCopy(&table, &db, 4, 0, 0, 2), -1);
    EXPECT_EQ(Rate::GetExpectedRefreshesPerCopy(&table, &db, 4, 0, 5, 3), -1);  // not offered
}

TEST(ShopTable, VipAndLevelRowsReadTheLastRowAndTheCapFallsBackToTheRowBelow) {
    ShopTable table;
    // An empty table answers each of these lookups with 0.
    EXPECT_EQ(table.MaxShopLevel(), 0);
    EXPECT_EQ(table.GetRefreshPointSaveMax(3), 0);
    EXPECT_EQ(table.GetUpgradeCost(1).ToDouble(), 0);
    table.vipConfigs = {{0, 10, 0, 0, 3}, {2, 10, 0, 0, 7}, {5, 10, 0, 0, -4}};
    // There is no row for level 4, so the nearest one below it, level 2, supplies the 7.
    EXPECT_EQ(table.GetRefreshPointSaveMax(4), 7);
    EXPECT_EQ(table.GetRefreshPointSaveMax(5), 0);  // negative reads as 0
    EXPECT_EQ(table.GetRefreshPointSaveMax(9), 0);
    // The highest cap of all rows, not the cap of the last row.
    EXPECT_EQ(table.MaxRefreshPointSaveMax(), 7);
    table.vipConfigs = {{5, 10, 0, 0, 9}};
    // The lowest row is level 5, so level 4 has nothing below it to fall back to.
    EXPECT_EQ(table.GetRefreshPointSaveMax(4), 0);

    table.vipConfigs = {{3, 0, 0, 0, 0}, {1, 0, 0, 0, 0}};
    // The maximum is taken from the last row, 1, although 3 stands before it, so rows have to be
    // kept in ascending order. Looking up a row goes by its level field, not by its position.
    EXPECT_EQ(table.MaxVipLevel(), 1);
    EXPECT_EQ(table.GetVipLevelData(3), &table.vipConfigs[0]);
}

TEST(ShopTable, AnIdListedTwiceMapsToItsLowestLevelButStaysLockedToTheHigher) {
    testsupport::LogCapture log;
    ShopTable table;
    table.levelConfigs = {Row(5, {9}), Row(2, {9, 0})};
    table.Init();
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "Duplicate item unlock id found: 9"));
    ASSERT_NE(table.GetItemUnlockLevelConfig(9), nullptr);
    // The higher row comes first in the list, so the lowest level wins by comparison and not by
    // order.
    EXPECT_EQ(table.GetItemUnlockLevelConfig(9)->level, 2);
    // Id 0 gets no entry in the unlock lookup.
    EXPECT_EQ(table.GetItemUnlockLevelConfig(0), nullptr);
    EXPECT_TRUE(Rate::BuildLockedItemIDs(&table, 5).contains(9));
    // Row 5 also lists id 9 and holds it back through level 5, so it is free from level 6 on,
    // whatever row 2 says.
    EXPECT_FALSE(Rate::BuildLockedItemIDs(&table, 6).contains(9));
}

// The shipped table keeps what the shop rules rely on.
TEST(ShopTable, ShippedTableFitsTheCatalogue) {
    engine::testing::Driver driver;
    auto& tables = driver.GetScene().CreateNode("tables").AddComponent<TableManager>();
    // The message is evaluated when the assertion fails, and then there is at least one error for
    // front() to return.
    ASSERT_TRUE(tables.LoadErrors().empty()) << tables.LoadErrors().front();
    tables.Init();
    const auto& shop = tables.table_shop;
    const auto& db = tables.table_item;

    ASSERT_GT(shop.MaxShopLevel(), 13);
    for (size_t i = 0; i < shop.levelConfigs.size(); ++i) {
        // Shop levels count from 1 without gaps, so a row's index is its level less one. Vip
        // levels below count from 0.
        EXPECT_EQ(shop.levelConfigs[i].level, static_cast<int>(i) + 1);
        for (const auto& entry : shop.levelConfigs[i].itemUnlockList) {
            EXPECT_NE(db.GetItem(entry.id), nullptr) << entry.id;
        }
    }
    // A row's items open above its level. No level lies above the last row, so an item listed
    // there could not be sold at all.
    EXPECT_TRUE(shop.levelConfigs.back().itemUnlockList.empty());
    ASSERT_GE(shop.vipConfigs.size(), 2u);
    for (size_t i = 0; i < shop.vipConfigs.size(); ++i) {
        EXPECT_EQ(shop.vipConfigs[i].level, static_cast<int>(i));
        EXPECT_GE(shop.vipConfigs[i].pointSaveMax, 1);
        // The discount is the share of the price that is paid, so a tiny value other than 0 would
        // all but give items away.
        EXPECT_TRUE(shop.vipConfigs[i].discount == 0 || shop.vipConfigs[i].discount > 0.1f);
    }
    // The store's countdown shows seconds as two digits after "0:", so a longer interval would not
    // fit.
    EXPECT_LE(shop.autoRefreshInterval, 59);
    EXPECT_GT(shop.appearAnimTime, 0.01f);
    EXPECT_FALSE(shop.shineGlow.Keys().empty());

    // Special items never sell; level 1 offers something; an orange item comes later.
    for (const auto* item : db.AllItems()) {
        if (item->factor >= 1) {
            EXPECT_TRUE(Rate::GetIgnoredItemIDs(&shop).contains(item->ID)) << item->ID;
        }
    }
    // Above 0 rules out both an empty pool, which gives -1, and a pool without any weight.
    EXPECT_GT(Rate::BuildWeightedCandidates(&shop, &db, 1, 0).totalWeight, 0);
    const auto top = Rate::BuildWeightedCandidates(&shop, &db, shop.MaxShopLevel(), 0);
    EXPECT_TRUE(std::any_of(top.candidates.begin(), top.candidates.end(), [](const auto& c) {
        return c.item->quality == ItemQuality::Orange && c.weight > 0;
    }));
    // Forging needs a craft tool: one sells, so a player whom no gift reached can still forge.
    EXPECT_TRUE(std::any_of(top.candidates.begin(), top.candidates.end(), [](const auto& c) {
        return c.item->subType == ItemSubType::CraftTool && c.weight > 0;
    }));
}

}  // namespace
