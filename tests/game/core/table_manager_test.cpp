/*
 * Loads the shipped design tables through a TableManager component and checks facts that the
 * game's rules rely on, such as table sizes and permitted reward kinds. A second test shows that
 * the first manager stays the instance and a later one takes its node away.
 */
#include "game/core/tables/table_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/testing/driver.h"

namespace {

TEST(TableManager, LoadsTheDesignTablesWhole) {
    engine::testing::Driver driver;
    auto& node = driver.GetScene().CreateNode("tables");
    auto& tables = node.AddComponent<Tolvo::TableManager>();
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(tables.LoadErrors().empty()) << tables.LoadErrors().front();
    EXPECT_EQ(tables.table_params.colors.size(), 12u);
    EXPECT_EQ(tables.table_params.weaponMetadata.size(), 3u);
    EXPECT_GE(tables.table_params.coinMultipleRange.x, 1);
    EXPECT_EQ(static_cast<long long>(tables.table_params.defaultAdCoinAmount) % 10000, 0);
    EXPECT_NE(tables.table_params.GetUnlockableFact(Tolvo::UnlockableFactID::PopDailyCheckin),
              nullptr);
    EXPECT_FALSE(tables.table_reward.rewardMap.empty());
    // The craft tool is otherwise only for sale: a gift carries it to the forge.
    EXPECT_TRUE(std::any_of(tables.table_reward.rewardMap.begin(),
                            tables.table_reward.rewardMap.end(), [](const auto& reward) {
                                // Type and id are compared together, because ids are counted per
                                // resource type and the same number can name something else under
                                // another one.
                                return reward.reward.type == Tolvo::ResourceType::Item &&
                                       reward.reward.id == 4002;
                            }));
    // Holds for each shipped row: no reward is a treasure, and an amount given in units is allowed
    // for coin alone.
    for (const auto& reward : tables.table_reward.rewardMap) {
        EXPECT_NE(reward.reward.type, Tolvo::ResourceType::Treasure) << reward.id;
        if (reward.reward.unitAmount) {
            EXPECT_EQ(reward.reward.id, static_cast<int>(Tolvo::CurrencyID::Coin)) << reward.id;
        }
    }
    EXPECT_EQ(Tolvo::TableManager::Instance(), &tables);
}

TEST(TableManager, ASecondHolderRemovesItself) {
    engine::testing::Driver driver;
    auto& first = driver.GetScene().CreateNode("tables").AddComponent<Tolvo::TableManager>();
    auto& duplicate = driver.GetScene().CreateNode("tables2");
    duplicate.AddComponent<Tolvo::TableManager>();
    driver.Step();
    EXPECT_EQ(Tolvo::TableManager::Instance(), &first);
    EXPECT_EQ(driver.Find("tables2"), nullptr);
}

}  // namespace
