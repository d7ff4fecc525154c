// The inventory tab and the item detail beside it, driven through the main screen with taps.

#include <gtest/gtest.h>

#include <algorithm>

#include "base/text_format.h"
#include "engine/ui/controls.h"
#include "game/combat/stage/stage_values.h"
#include "game/core/event_manager.h"
#include "game/core/game_utils.h"
#include "game/economy/inventory/view/inventory_slot.h"
#include "game/economy/inventory/view/inventory_view.h"
#include "game/economy/item/view/item_detail_view.h"
#include "game/economy/item/view/item_sell_confirm_view.h"
#include "game/main/item_ui_fixture.h"
#include "game/ui/alerts/alert_view_ui.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/popups/add_coin_panel.h"
#include "game/ui/popups/common_cost_confirm_panel.h"

namespace {

using namespace itemuitest;
using Tolvo::ItemPtr;
using Tolvo::LocalizationSystem::Localization;
using State = Tolvo::InventorySlot::State;

// Starts each test on a page other than the inventory, so that opening it is a real change of tab.
// The extra page is the last navigation entry, and a test can leave the inventory again by
// selecting the last index.
struct Bag : MainScreenTest {
    Tolvo::InventoryView* view = nullptr;
    void SetUp() override {
        MainScreenTest::SetUp();
        view = game->inventory;
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->Bound());
        // Another tab is current, as the battle is when the game starts.
        auto& other =
            driver.GetScene().CreateNode("otherPage").AddComponent<Tolvo::UINavigationPage>();
        game->navigation->entries.push_back({nullptr, &other});
        game->navigation->SelectTab(static_cast<int>(game->navigation->entries.size()) - 1);
        ASSERT_FALSE(game->navigation->IsPageActive(view));
    }
    // A failed ASSERT here only returns from this helper: the test is marked as failed but runs on
    // after the call.
    void Open() {
        ASSERT_TRUE(driver.Tap("tabInventory"));
        ASSERT_TRUE(game->navigation->IsPageActive(view));
    }
    // Null both when no cell is selected and when the selected cell holds no item.
    ItemPtr Selected() const {
        return view->CurrentSelectedSlot() ? view->CurrentSelectedSlot()->BindingItem : nullptr;
    }
    // Taps the screen position of the cell, so it suits only cells in view. The result tells
    // whether the tap landed and should be checked.
    bool TapCell(int index) {
        return driver.TapAt(
            view->Slots()[static_cast<std::size_t>(index)]->GetNode().WorldPosition());
    }
    // A tip is either waiting or playing, so the sum does not change when one moves from the queue
    // to the screen. Tests compare it before and after an action, since earlier tips may still be
    // there.
    std::size_t Toasts() const {
        return manager->Overlay()->QueuedTips() + manager->Overlay()->PlayingTips();
    }
};

TEST_F(Bag, ItemsFillTheGridNewestFirstThenEmptyCellsToTheCapacityThenLockedOnes) {
    std::vector<ItemPtr> added;
    for (int id : {kIronSword, kWood, kBronzeSword, kWood, kRobe}) {
        added.push_back(Add(id));
    }
    Open();
    const int capacity = inventory->Capacity();
    const auto& cells = view->Slots();
    // The grid has a cell for every slot the inventory can ever reach, so buying capacity changes
    // the state of cells and not their number.
    ASSERT_EQ(static_cast<int>(cells.size()), tables.table_item.InventoryMaxCapacity());
    ASSERT_LT(capacity, static_cast<int>(cells.size()));
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        // With five items, cells 0 to 4 are filled, those from 5 up to the capacity are empty, and
        // the rest are locked.
        const State expected = i < 5 ? State::Filled : i < capacity ? State::Empty : State::Locked;
        EXPECT_EQ(cells[static_cast<std::size_t>(i)]->CurrentState, expected) << i;
    }
    EXPECT_EQ(cells[0]->BindingItem, added.back()) << "the newest comes first";
    EXPECT_EQ(Selected(), added.back()) << "opening selects the first cell";
    EXPECT_EQ(driver.Read("capacityLabel"),
              Localization::Get("inventory_capacity") + ": 5/" + std::to_string(capacity));

    // The equipment tab shows only the three weapons and armour; locked cells start where
    // they did.
    ASSERT_TRUE(driver.Tap("category1"));
    EXPECT_EQ(cells[2]->CurrentState, State::Filled);
    EXPECT_EQ(cells[3]->CurrentState, State::Empty);
    EXPECT_EQ(cells[static_cast<std::size_t>(capacity)]->CurrentState, State::Locked);
    // The last usable cell is checked beside the first locked one, because a filter that shifted
    // the border by one would show here.
    EXPECT_EQ(cells[static_cast<std::size_t>(capacity) - 1]->CurrentState, State::Empty);
}

TEST_F(Bag, TheSelectionStaysWithTheItemWhenANewItemOrASortMovesTheCells) {
    const ItemPtr sword = Add(kIronSword);
    Add(kWood);
    Open();
    // The wood was added last and sits in cell 0, so the sword is in cell 1.
    ASSERT_TRUE(TapCell(1));
    ASSERT_EQ(Selected(), sword);
    const ItemPtr robe = Add(kRobe);  // lands in the first cell, pushing the sword to the third
    EXPECT_EQ(Selected(), sword) << "the selection follows the item, not the cell";
    // The detail panel holds its own reference to the item, so it is checked apart from the grid's
    // selection.
    EXPECT_EQ(view->itemDetails->BindingItem, sword);
    EXPECT_TRUE(robe->IsNew) << "the newcomer keeps its badge until selected";
    inventory->SortItems(2);
    EXPECT_EQ(Selected(), sword);
    EXPECT_EQ(view->itemDetails->BindingItem, sword);
}

TEST_F(Bag, SellingTheSelectedItemSelectsTheOneBeforeItAndTheLastOneShowsTheHint) {
    const ItemPtr first = Add(kWood);
    const ItemPtr second = Add(kIronSword);
    Open();
    ASSERT_EQ(Selected(), second);
    // The sale is reported straight to the inventory, without the confirmation, so only the view's
    // reaction is under test.
    inventory->OnItemSold(second);
    EXPECT_EQ(Selected(), first);
    inventory->OnItemSold(first);
    EXPECT_EQ(Selected(), nullptr);
    // With nothing left to select, the hint takes the place of the detail; the two must not show
    // together.
    EXPECT_TRUE(view->emptySelectionHint->ActiveSelf());
    EXPECT_FALSE(view->itemDetails->root->ActiveSelf());
}

TEST_F(Bag, SelectingANewItemClearsOnlyItsBadge) {
    const ItemPtr older = Add(kWood);
    const ItemPtr newer = Add(kIronSword);
    ASSERT_TRUE(older->IsNew && newer->IsNew);
    Open();
    EXPECT_FALSE(newer->IsNew) << "the first cell is selected on opening";
    EXPECT_TRUE(older->IsNew);
    // Tapping is what marks the older item as seen; the opening touched only the cell it selected.
    ASSERT_TRUE(TapCell(1));
    EXPECT_FALSE(older->IsNew);
}

// The grid fills its cells while hidden and keeps them: an opening after no change redraws
// none, and a change to one item redraws its cell alone.
TEST_F(Bag, CellsAreDrawnWhileHiddenAndRedrawnOnlyWhenTheirItemChanges) {
    const ItemPtr wood = Add(kWood);
    const ItemPtr sword = Add(kIronSword);
    // Called while the other page is current, which shows that the cells do not wait for the page
    // to be opened.
    view->Refresh(false, nullptr);
    // A copy of the pointers, compared after opening to prove that the same cell objects are kept
    // and not built anew.
    const std::vector<Tolvo::InventorySlot*> cells = view->Slots();
    ASSERT_GE(cells.size(), 2u);
    EXPECT_EQ(cells[0]->iconImage.Source(), sword->Prototype->icon) << "drawn while hidden";

    Open();
    EXPECT_EQ(view->Slots(), cells);
    // The cells drawn by the refresh above still match their items, so opening has nothing to
    // draw.
    EXPECT_EQ(view->CellsRedrawn(), 0);
    EXPECT_TRUE(cells[1]->newItemAlert->IsShown());
    ASSERT_TRUE(TapCell(1));
    EXPECT_FALSE(cells[1]->newItemAlert->IsShown()) << "seen";

    game->navigation->SelectTab(static_cast<int>(game->navigation->entries.size()) - 1);
    Open();
    EXPECT_EQ(view->CellsRedrawn(), 0);
    EXPECT_FALSE(cells[1]->newItemAlert->IsShown()) << "a seen item stays seen";
    EXPECT_EQ(cells[1]->nameTxt->Text(), wood->Prototype->GetName());

    // The button acts on the item in the detail panel, and the wood is selected at this point, so
    // the sword has to be chosen first.
    ASSERT_TRUE(TapCell(0));
    ASSERT_TRUE(driver.Tap("btnUse"));
    ASSERT_TRUE(sword->IsEquiped);
    EXPECT_EQ(view->CellsRedrawn(), 1);
    EXPECT_TRUE(cells[0]->stateLabel->ActiveSelf());
    // The wood's cell keeps its look, in line with the single redraw counted above.
    EXPECT_FALSE(cells[1]->stateLabel->ActiveSelf());
}

TEST_F(Bag, ALockedCellOffersTheNextCapacityAndTheConfirmationBuysIt) {
    // An empty wallet makes the first confirmation fail, which is the path tested before the
    // purchase.
    wallet->SetBalance(Tolvo::CurrencyID::Coin, base::BigDouble(0));
    Open();
    // Cells count from 0, so the capacity is also the index of the first locked cell.
    const int capacity = inventory->Capacity();
    // The locked cells lie below the fold; the cell's own click is what a tap there gives.
    view->OnSlotClick(view->Slots()[static_cast<std::size_t>(capacity)]);
    driver.Step();
    auto* confirm = game->costConfirmPop.Get();
    ASSERT_TRUE(confirm->GetNode().ActiveSelf());
    ASSERT_TRUE(driver.Tap("btnConfirm"));
    EXPECT_TRUE(confirm->GetNode().ActiveSelf()) << "no coin: it stays open";
    EXPECT_EQ(inventory->UpgradeLevel, 0);
    EXPECT_TRUE(game->addCoinPop->GetNode().ActiveSelf()) << "early levels offer the coin ad";
    // The coin panel opened on top of the confirmation; closing it leaves the confirmation for the
    // second attempt.
    game->addCoinPop->Close();

    wallet->AddCurrency(Tolvo::CurrencyID::Coin, base::BigDouble(1e6), "test", false);
    ASSERT_TRUE(driver.Tap("btnConfirm"));
    EXPECT_FALSE(confirm->GetNode().ActiveSelf());
    EXPECT_EQ(inventory->UpgradeLevel, 1);
    // The same index that was locked now lies inside the larger capacity.
    EXPECT_EQ(view->Slots()[static_cast<std::size_t>(capacity)]->CurrentState, State::Empty);

    // Jumps to the top level, where there is no further capacity to offer.
    inventory->DebugSetCapacityLevel(tables.table_item.InventoryMaxLevel());
    const std::size_t before = Toasts();
    view->OnClickUpgradeCapacity();
    EXPECT_FALSE(confirm->GetNode().ActiveSelf()) << "at the top level only a toast";
    EXPECT_EQ(Toasts(), before + 1);
}

TEST_F(Bag, ADragOverTheGridDoesNotSelectTheCellItEndsOn) {
    Add(kWood);
    Add(kIronSword);
    Open();
    // This is the sword in cell 0. The drag starts on the wood in cell 1, so a drag taken for a
    // tap would change the selection.
    const ItemPtr selected = Selected();
    const base::Vec2 from = view->Slots()[1]->GetNode().WorldPosition();
    std::vector<base::Vec2> path;
    for (int i = 0; i <= 10; ++i) {
        // The pointer moves 120 units away in steps of 12. Press and release then share a cell,
        // and only the distance travelled tells the drag from a tap.
        path.push_back(from + base::Vec2{0, 12.f * static_cast<float>(i)});
    }
    path.push_back(from);  // back onto the cell it started on
    driver.DragPath(path);
    EXPECT_EQ(Selected(), selected);
}

TEST_F(Bag, DestroyingDestroysTheItemTheBoxNamedEvenAfterTheSelectionMoved) {
    const ItemPtr wood = Add(kWood);
    const ItemPtr sword = Add(kIronSword);
    Open();
    ASSERT_TRUE(TapCell(1));
    ASSERT_EQ(Selected(), wood);
    // The box has to remember the wood from this moment, because the panel's item changes before
    // the answer is given.
    ASSERT_TRUE(driver.Tap("btnDestroy"));
    // While the box is open the panel moves on to the sword.
    view->OnSlotClick(view->Slots()[0]);
    ASSERT_EQ(view->itemDetails->BindingItem, sword);
    ASSERT_TRUE(driver.Tap("msgBoxBtnOK"));
    EXPECT_EQ(inventory->GetItemCount(kWood), 0) << "the wood was asked about";
    EXPECT_EQ(inventory->GetItemCount(kIronSword), 1);
    // Removing an item that is not selected leaves the selection alone.
    EXPECT_EQ(Selected(), sword);
}

TEST_F(Bag, EquippingFromTheDetailMarksTheCellAndTheButtonTakesItOff) {
    const ItemPtr sword = Add(kIronSword);
    Open();
    ASSERT_EQ(view->itemDetails->BindingItem, sword);
    EXPECT_EQ(driver.Read("btnUse"), Localization::Get("equip_verb"));
    // One button serves both directions. Its label and its effect follow the equipped state, so
    // the second tap below undoes the first.
    ASSERT_TRUE(driver.Tap("btnUse"));
    EXPECT_TRUE(sword->IsEquiped);
    EXPECT_TRUE(view->Slots()[0]->stateLabel->ActiveSelf());
    EXPECT_EQ(driver.Read("btnUse"), Localization::Get("unequip_verb"));
    ASSERT_TRUE(driver.Tap("btnUse"));
    EXPECT_FALSE(sword->IsEquiped);
}

TEST_F(Bag, AnEquipmentsDetailIsHeadedByItsNameAboveItsMainStat) {
    const ItemPtr sword = Add(kIronSword);
    Open();
    const Tolvo::ItemDetailView& detail = *view->itemDetails;
    ASSERT_NE(detail.itemName, nullptr);
    EXPECT_TRUE(detail.itemName->GetNode().ActiveSelf());
    EXPECT_EQ(driver.Read("itemName"), sword->Prototype->GetName());
    // The plus sign between spaces belongs to the stat line; finding it shows that the headline
    // was added and did not replace the stat.
    EXPECT_NE(detail.primaryInfo->Text().find(" + "), std::string::npos) << "the stat line stays";
    // The game's y points up: the headline stands above the stat.
    EXPECT_GT(detail.itemName->GetNode().WorldPosition().y,
              detail.primaryInfo->GetNode().WorldPosition().y);

    // A part's main line is its name already: no second headline.
    const ItemPtr part = Add(kVase * 10 + 2);
    view->OnSlotClick(view->GetSlotByItem(part));
    EXPECT_FALSE(detail.itemName->GetNode().ActiveSelf());
    EXPECT_EQ(detail.primaryInfo->Text(), part->Prototype->GetName());
}

TEST_F(Bag, TheForgeLevelShowsTheStarsOfItsTierAndTheTopLevelHidesTheForge) {
    // Pins the number the star count below relies on, so a change to the table fails here and not
    // in a puzzling way further down.
    ASSERT_EQ(tables.table_item.starPerTier, 5);
    const ItemPtr sword = Add(kJadeSword, 6);
    Open();
    Tolvo::ItemDetailView& detail = *view->itemDetails;
    EXPECT_EQ(driver.Read("upgradeLevelLabel"), "+6");
    // Level 6 is one past a full tier of five, so one star is lit.
    EXPECT_EQ(detail.upgradeStarPool.GetActiveItems().size(), 1u);
    EXPECT_TRUE(detail.funcRoot->ActiveSelf());

    sword->SetLevel(tables.table_item.GetItemMaxLevel(*sword->Prototype));
    // The level was set on the item directly, so the panel is told to read it again.
    detail.Refresh();
    EXPECT_FALSE(detail.funcRoot->ActiveSelf());
    EXPECT_TRUE(detail.funcUnavailableRoot->ActiveSelf());

    sword->SetLevel(0);
    detail.Refresh();
    EXPECT_FALSE(detail.upgradeInfoRoot->ActiveSelf()) << "level 0 shows no stars";
}

TEST_F(Bag, APartNamesTheMissingPiecesInRedAndATokenExchangesInsteadOfSelling) {
    // Only the second piece is owned, so the tip has to name the first and the third, joined by a
    // space inside one red tag.
    Add(kVase * 10 + 2);
    Open();
    Tolvo::ItemDetailView& detail = *view->itemDetails;
    EXPECT_EQ(detail.tipsInfo->Text(),
              Localization::Get("item_can_not_merge") + " " +
                  Tolvo::GameUtils::ColorByTag(
                      Localization::Get("item_piece_1") + " " + Localization::Get("item_piece_3"),
                      "red"));
    EXPECT_EQ(driver.Read("btnUse"), Localization::Get("item_merge"));

    const ItemPtr token = Add(kVipInvitation);
    // A new item does not take the selection from the part, so the token has to be clicked.
    view->OnSlotClick(view->GetSlotByItem(token));
    EXPECT_FALSE(detail.btnSell->GetNode().ActiveSelf());
    EXPECT_EQ(driver.Read("btnUse"), Localization::Get("item_exchange"));
    ASSERT_TRUE(driver.Tap("btnUse"));
    EXPECT_EQ(inventory->GetItemCount(kVipInvitation), 0) << "exchanged";
}

// The longest names of the catalogue, a book's parts among them, fit their cells whole.
TEST_F(Bag, TheLongestNamesFitTheirCellsWhole) {
    std::vector<const Tolvo::ItemData*> items = inventory->Table()->AllItems();
    // Sorts by the size in bytes, where a Chinese character takes three in UTF-8, so the order is
    // only close to the drawn width.
    std::sort(items.begin(), items.end(), [](const auto* a, const auto* b) {
        return a->GetName().size() > b->GetName().size();
    });
    items.resize(std::min<std::size_t>(items.size(), 6));
    for (const Tolvo::ItemData* item : items) {
        Add(item->ID);
    }
    Open();
    // One more step lets the names be laid out before their truncation is read.
    driver.Step();
    int named = 0;
    for (const Tolvo::InventorySlot* slot : view->Slots()) {
        if (!slot->BindingItem) {
            continue;
        }
        ++named;
        // Starts as true, so a value that is never filled in fails the test instead of passing it.
        bool truncated = true;
        Tolvo::StageValues::Read(slot->nameTxt->GetNode(), "truncated", truncated);
        EXPECT_FALSE(truncated) << slot->BindingItem->Prototype->GetName();
    }
    // Without this count the loop would also pass if no cell held an item.
    EXPECT_EQ(named, static_cast<int>(items.size()));
}

// Quoting can be applied twice without harm: a name that has its marks comes back unchanged, and a
// bare one gains a pair.
TEST_F(Bag, BookQuotesAreNotDoubled) {
    EXPECT_EQ(Tolvo::ItemDetailView::BookQuotes("《剑经》"), "《剑经》");
    EXPECT_EQ(Tolvo::ItemDetailView::BookQuotes("贵宾令"), "《贵宾令》");
}

TEST_F(Bag, AFactorOneWeaponCannotBeSoldAndAnOrdinaryOneAsksWithItsPrice) {
    Add(kDragonSword);
    Open();
    const std::size_t before = Toasts();
    ASSERT_TRUE(driver.Tap("btnSell"));
    // The refusal shows as one more tip and the sale popup stays closed.
    EXPECT_EQ(Toasts(), before + 1);
    EXPECT_FALSE(game->itemSellPop->GetNode().ActiveSelf());

    const ItemPtr wood = Add(kWood);
    // The sword stays selected when the wood arrives, so the wood is picked before selling.
    view->OnSlotClick(view->GetSlotByItem(wood));
    ASSERT_TRUE(driver.Tap("btnSell"));
    driver.Step();
    EXPECT_TRUE(game->itemSellPop->GetNode().ActiveSelf());
    EXPECT_EQ(game->itemSellPop->BindingItem, wood);
    // The price is shown without decimals, and the expected text is built with the same formatter.
    EXPECT_EQ(driver.Read("price"), base::FormatFixed(wood->Prototype->SellPrice(), 0));
    ASSERT_TRUE(driver.Tap("btnCancel"));
    EXPECT_FALSE(game->itemSellPop->GetNode().ActiveSelf());
}

TEST_F(Bag, TheSortChoicesFollowAChangeOfLanguageAndKeepTheChoice) {
    using Tolvo::LocalizationSystem::LocalizationManager;
    Open();
    // This local hides the fixture's member of the same name, which Toasts() uses.
    auto* manager = LocalizationManager::Instance();
    ASSERT_NE(manager, nullptr);
    // Sets the choice without raising the change, so no sort runs and only the language can alter
    // the list.
    view->sortDropdown->SetValueWithoutNotify(2);
    // Copied as a string, because the options are written anew when the language changes.
    const std::string simplified = view->sortDropdown->Options().front();
    manager->SetLanguage(Tolvo::LocalizationSystem::Language::ZhHant);
    EXPECT_EQ(view->sortDropdown->Options().front(), Localization::Get("inventory_tag_quality"));
    EXPECT_NE(view->sortDropdown->Options().front(), simplified);
    // The choice is an index, so it survives new texts as long as their order stays the same.
    EXPECT_EQ(view->sortDropdown->Value(), 2);
    manager->SetLanguage(Tolvo::LocalizationSystem::Language::ZhCN);
    EXPECT_EQ(view->sortDropdown->Options().front(), simplified);
}

}  // namespace
