// The red dots of the tab bar in the whole game: a tab lights when anything on its page does and
// goes out once the player has looked; a building's upgrade dot follows the coin it costs.

#include <gtest/gtest.h>

#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/view/inventory_slot.h"
#include "game/economy/inventory/view/inventory_view.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/progression/building/building.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/game_screen_fixture.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/quest/quest_manager.h"
#include "game/ui/alerts/alert_define.h"
#include "game/ui/alerts/alert_manager.h"

namespace {

using namespace Tolvo;

struct BadgeJourney : progressiontest::GameScreenTest {
    void SetUp() override {
        GameScreenTest::SetUp();
        GuideManager::Instance()->CompleteAllGuides();
        WalletManager::Instance()->SetBalance(CurrencyID::Coin, 0);
        driver->Run(1.1);
    }
    static int Total(std::string_view path) {
        return AlertManager::Instance()->GetOrCreateNode(path).TotalCount();
    }
    // Whether the named badge's dot shows.
    bool Lit(const char* badge) const {
        const engine::Node* node = driver->Find(badge);
        // The dot is the badge's descendant called "root". A missing badge or descendant reads as
        // not lit, so a false result can also come from a wrong name.
        const engine::Node* dot = node ? node->FindRecursive("root") : nullptr;
        return dot && dot->ActiveInHierarchy();
    }
};

TEST_F(BadgeJourney, TheBagTabLightsWithANewItemAndGoesOutOnceItIsSeen) {
    ASSERT_EQ(Total(AlertDefine::Inventory_New), 0);
    ASSERT_TRUE(Inventory::Instance()->AddItem(1001, 0, true));
    // Takes the item just added to be the last in the list; the same object is used below to find
    // its cell.
    const ItemPtr item = Inventory::Instance()->GetAllItems().back();
    driver->Run(1.1);
    EXPECT_EQ(Total(AlertDefine::Inventory_New), 1);
    EXPECT_TRUE(Lit("tabInventoryAlert"));

    ASSERT_TRUE(driver->Tap("tabInventory"));
    driver->Run(0.3);
    InventorySlot* cell = ui->inventory->GetSlotByItem(item);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(Tap(*cell));
    driver->Run(1.1);
    EXPECT_EQ(Total(AlertDefine::Inventory_New), 0);
    // The tab's dot stands for the whole inventory branch, so another alert there may rightly keep
    // it lit after the new item has been seen.
    EXPECT_EQ(Lit("tabInventoryAlert"), Total(AlertDefine::Inventory) > 0);
}

TEST_F(BadgeJourney, ABuildingsUpgradeDotAndItsTabLightWhenTheCoinArrives) {
    auto* buildings = SimulationManager::Instance();
    const auto tavern = buildings->GetBuildingByType(BuildingType::Tavern);
    ASSERT_NE(tavern, nullptr);
    // The quest is taken from the tavern's own data, so the test does not depend on a fixed quest
    // number.
    QuestManager::Instance()->DebugSetQuest(tavern->Prototype->unlockQuestID);
    driver->Run(1.1);
    EXPECT_EQ(Total(AlertDefine::GetSimAssetOpenPath(tavern->ID())), 1);
    EXPECT_TRUE(Lit("tabBuildingsAlert")) << "a building waits to be opened";
    ASSERT_TRUE(driver->Tap("tabBuildings"));
    driver->Run(0.5);
    ASSERT_TRUE(driver->Tap("btnOpen"));
    driver->Run(0.3);
    ASSERT_EQ(tavern->State(), BuildingState::Working);
    // Emptied again after the opening, so that the upgrade count starts from zero and its later
    // rise can come from the coin alone.
    WalletManager::Instance()->SetBalance(CurrencyID::Coin, 0);
    driver->Run(1.1);
    const std::string upgrade = AlertDefine::GetSimAssetUpgradePath(tavern->ID());
    EXPECT_EQ(Total(upgrade), 0);

    // Pays exactly the first listed cost, which also tests the boundary: a balance equal to the
    // price has to be enough.
    const double cost = tavern->GetUpgradeCosts().front().amount.ToDouble();
    WalletManager::Instance()->AddCurrency(CurrencyID::Coin, base::BigDouble(cost), "test", false);
    driver->Run(1.1);
    EXPECT_EQ(Total(upgrade), 1) << "the coin alone makes the upgrade possible";
    EXPECT_TRUE(Lit("tabBuildingsAlert"));
}

}  // namespace
