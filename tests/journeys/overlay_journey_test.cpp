// Toasts, the message box, pop-ups stacked over one another and red dots, in the running game and
// in both languages: a player refused a sale, asked before destroying, looking up a reward over
// the boss preview and reading the new-item badges of the bag.

#include <gtest/gtest.h>

#include <string>

#include "game/combat/view/boss_detail_view.h"
#include "game/combat/view/boss_reward_line.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/view/inventory_slot.h"
#include "game/economy/inventory/view/inventory_view.h"
#include "game/economy/item/item_data.h"
#include "game/economy/item/view/item_detail_view.h"
#include "game/economy/item/view/item_sell_confirm_view.h"
#include "game/progression/game_screen_fixture.h"
#include "game/progression/guide/guide_manager.h"
#include "game/ui/alerts/alert_view_ui.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/popups/common_resource_detail_panel.h"

namespace {

using Tolvo::ItemPtr;
using Tolvo::Language;
using Tolvo::LocalizationSystem::Localization;

struct OverlayJourney : progressiontest::GameScreenTest, testing::WithParamInterface<Language> {
    void SetUp() override {
        GameScreenTest::SetUp();
        if (GetParam() != Localization::CurrentLanguage()) {
            Tolvo::LocalizationSystem::LocalizationManager::Instance()->SetLanguage(GetParam());
            Start(1);
        }
        ASSERT_EQ(Localization::CurrentLanguage(), GetParam());
        Tolvo::GuideManager::Instance()->CompleteAllGuides();
        inventory = Tolvo::Inventory::Instance();
        driver->Run(2.0);  // the entry's own toasts pass
    }

    // The first catalogue item that passes the test, added to the bag.
    template <class Test>
    ItemPtr Add(Test test) {
        for (const Tolvo::ItemData* item : inventory->Table()->AllItems()) {
            if (test(*item)) {
                EXPECT_TRUE(inventory->AddItem(item, 0, true));
                return inventory->GetAllItems().back();
            }
        }
        ADD_FAILURE() << "no such item in the catalogue";
        return nullptr;
    }
    static bool BadgeLit(const Tolvo::InventorySlot& cell) {
        const auto dot = cell.newItemAlert ? cell.newItemAlert->root.lock() : nullptr;
        return dot && dot->ActiveInHierarchy();
    }
    bool Press(std::string_view name) {
        const bool reached = driver->Tap(name);
        driver->Run(0.1);
        return reached;
    }

    Tolvo::Inventory* inventory = nullptr;
};

TEST_P(OverlayJourney, ToastsTheMessageBoxStackedPopUpsAndBadges) {
    const auto isEquipment = [](const Tolvo::ItemData& item) {
        return item.Category() == Tolvo::ItemCategory::Equipment;
    };
    const ItemPtr unsellable =
        Add([&](const Tolvo::ItemData& item) { return isEquipment(item) && item.factor == 1; });
    const ItemPtr plain = Add([&](const Tolvo::ItemData& item) {
        return isEquipment(item) && item.factor == 0 && item.ID != unsellable->Prototype->ID;
    });
    ASSERT_TRUE(unsellable && plain);

    // Red dots: both newcomers carry a badge; opening the bag selects the newest, whose badge
    // goes out, and touching the other puts out its badge too.
    ASSERT_TRUE(Press("tabInventory"));
    Tolvo::InventoryView& bag = *ui->inventory;
    ASSERT_TRUE(ui->navigation->IsPageActive(&bag));
    const auto& cells = bag.Slots();
    ASSERT_EQ(cells[0]->BindingItem, plain);
    ASSERT_EQ(cells[1]->BindingItem, unsellable);
    EXPECT_FALSE(BadgeLit(*cells[0]));
    EXPECT_TRUE(BadgeLit(*cells[1]));
    ASSERT_TRUE(Tap(*cells[1]));
    driver->Run(1.1);  // the badge tree's refresh
    EXPECT_FALSE(BadgeLit(*cells[1]));
    EXPECT_FALSE(unsellable->IsNew);

    // A toast: a single-copy weapon is refused at the counter, in the player's language.
    ASSERT_EQ(bag.itemDetails->BindingItem, unsellable);
    ASSERT_TRUE(Press("btnSell"));
    EXPECT_EQ(LatestToast(), Localization::Get("item_sell_deny"));
    EXPECT_FALSE(ui->itemSellPop->GetNode().ActiveSelf());

    // The message box: cancelling keeps the item, confirming destroys it with a toast.
    driver->Run(3.0);  // the refusal's toast has gone
    ASSERT_TRUE(Tap(*cells[0]));
    driver->Run(0.1);
    ASSERT_EQ(bag.itemDetails->BindingItem, plain);
    const std::string name = plain->Prototype->GetName();
    ASSERT_TRUE(Press("btnDestroy"));
    EXPECT_EQ(driver->Read("msgTitle"), Localization::Get("item_destroy"));
    EXPECT_EQ(driver->Read("msgBoxTxt"), Localization::Get("code_itemdetailview_007", name));
    ASSERT_TRUE(Press("msgBoxBtnNO"));
    EXPECT_EQ(driver->Find("msgBoxRoot"), nullptr);
    EXPECT_EQ(inventory->GetItemCount(plain->Prototype->ID), 1);
    ASSERT_TRUE(Press("btnDestroy"));
    ASSERT_TRUE(Press("msgBoxBtnOK"));
    EXPECT_EQ(inventory->GetItemCount(plain->Prototype->ID), 0);
    EXPECT_EQ(LatestToast(), Localization::Get("item_name_destroyed", name));

    // Stacked pop-ups: the coin line of the boss preview opens the coin's detail over it; the
    // detail closes first and the preview is still there beneath it.
    ASSERT_TRUE(Press("tabBattle"));
    ASSERT_TRUE(Press("btnBoss"));
    ASSERT_TRUE(ui->bossDetailPop->GetNode().ActiveSelf());
    ASSERT_TRUE(Tap(*ui->bossDetailPop->coin));
    driver->Run(0.1);
    Tolvo::CommonResourceDetailPanel& detail = *ui->resourceDetailPop;
    ASSERT_TRUE(detail.GetNode().ActiveSelf());
    const auto* coin =
        Tolvo::TableManager::Instance()->table_economy.GetCurrencyConfig(Tolvo::CurrencyID::Coin);
    EXPECT_EQ(detail.title->Text(), coin->GetDisplayName());
    EXPECT_FALSE(Press("btnConfirm")) << "the preview's button lies under the detail";
    EXPECT_TRUE(ui->bossDetailPop->GetNode().ActiveSelf());
    // A touch beside the detail's paper closes it.
    ASSERT_TRUE(driver->TapAt({350, 60}));
    driver->Run(0.4);
    EXPECT_FALSE(detail.GetNode().ActiveSelf());
    EXPECT_TRUE(ui->bossDetailPop->GetNode().ActiveSelf());
    ASSERT_TRUE(Press("btnX"));
    driver->Run(0.4);
    EXPECT_FALSE(ui->bossDetailPop->GetNode().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, OverlayJourney,
                         testing::Values(Language::ZhCN, Language::ZhHant),
                         [](const testing::TestParamInfo<Language>& language) {
                             return language.param == Language::ZhCN ? std::string("Simplified")
                                                                     : std::string("Traditional");
                         });

}  // namespace
