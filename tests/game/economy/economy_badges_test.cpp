/*
 * Checks that changes in inventory, wallet and treasure reach the alert badges through
 * AlertGameplayAdapter. The managers are set up first, then the adapter, and only then does the
 * test add items, coins and a stone and read the totals.
 */
#include "game/economy/economy_fixture.h"
#include "game/economy/treasure/treasure_manager.h"
#include "game/ui/alerts/alert_define.h"
#include "game/ui/alerts/alert_gameplay_adapter.h"
#include "game/ui/alerts/alert_manager.h"

namespace {

using namespace economytest;
using Tolvo::AlertDefine;

TEST_F(EconomyTest, BadgesCountNewItemsAnAffordableUpgradeAndStones) {
    auto& scene = driver.GetScene();
    auto& treasure = scene.CreateNode("treasure").AddComponent<Tolvo::TreasureManager>();
    treasure.Init();
    auto* alerts = &scene.CreateNode("alerts").AddComponent<Tolvo::AlertManager>();
    alerts->Init();
    Tolvo::AlertGameplayAdapter adapter;
    adapter.Init();
    const auto total = [&](std::string_view path) {
        // Counts are brought up to date here, so each reading reflects the change made just before
        // it.
        alerts->ProcessDirtyNodes();
        return alerts->GetOrCreateNode(path).TotalCount();
    };
    inventory->AddItem(kWood, 0, false);
    inventory->AddItem(kIronSword, 0, false);
    EXPECT_EQ(total(AlertDefine::Inventory_New), 2);
    // Without coins no upgrade is affordable; 1000 coins turn the badge to 1, although two items
    // are held.
    EXPECT_EQ(total(AlertDefine::Inventory_Upgrade), 0);
    wallet->AddCurrency(Tolvo::CurrencyID::Coin, 1000, "", true);
    EXPECT_EQ(total(AlertDefine::Inventory_Upgrade), 1);
    Tolvo::ResourceEntry stone(Tolvo::ResourceType::Treasure, 1, 1);
    treasure.CollectionTreasureRaw(stone);
    EXPECT_EQ(total(AlertDefine::Treasure_Entrance), 1);
}

}  // namespace
