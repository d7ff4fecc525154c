// The store and the treasure hall played by taps through the whole game, from a save past the
// new-player guide: a locked card bought, sold back and kept over a restart; tokens that run out
// and come back with the countdown and the advertisement; an upgrade whose preview later reaches
// the shelf; reputation that lowers prices and raises the point cap; a wish typed in Chinese that
// holds a refresh in the second run; and a treasure scratched
// open, sold, claimed and kept through a rebirth.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "base/text_format.h"
#include "engine/ui/label.h"
#include "game/combat/level/level_manager.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/view/inventory_slot.h"
#include "game/economy/inventory/view/inventory_view.h"
#include "game/economy/item/item_database.h"
#include "game/economy/item/view/item_sell_confirm_view.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/shop/shop_table.h"
#include "game/economy/shop/view/shop_item_view.h"
#include "game/economy/shop/view/shop_popups.h"
#include "game/economy/shop/view/shop_view.h"
#include "game/economy/shop/view/shop_wishlist.h"
#include "game/economy/treasure/scratch/scratch_card_mask.h"
#include "game/economy/treasure/treasure_manager.h"
#include "game/economy/treasure/view/treasure_collection_view.h"
#include "game/economy/treasure/view/treasure_scratch_view.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/progression/game_screen_fixture.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/talent/view/talent_view.h"
#include "game/save/save_manager.h"
#include "game/ui/subui/navigation.h"

namespace {

using namespace Tolvo;

// The tests act through taps on named nodes and then check the outcome in the managers and views.
// The helpers hold no state of their own, so they go on working after Start(1) has put a new game
// in place of the old one.
struct TradingJourney : progressiontest::GameScreenTest {
    void SetUp() override {
        // The base builds the game that the next lines use, so it has to come first.
        GameScreenTest::SetUp();
        GuideManager::Instance()->CompleteAllGuides();
        driver->Run(0.2);
    }
    // Looked up at each call and not kept, because a restart within a test replaces the managers.
    static ShopManager& Shop() { return *ShopManager::Instance(); }
    static void Give(CurrencyID id, double amount) {
        WalletManager::Instance()->AddCurrency(id, base::BigDouble(amount), "test", false);
    }
    // Small whole counts are exact as a double, which is why token balances can be compared with
    // EXPECT_EQ, while large coin sums get a tolerance.
    static double Balance(CurrencyID id) {
        return WalletManager::Instance()->GetBalance(id).ToDouble();
    }
    // A null view counts as not shown, and so does one whose own node is active under a hidden
    // parent.
    static bool Shown(const engine::Component* view) {
        return view && view->GetNode().ActiveInHierarchy();
    }
    // A fatal assertion in here ends only this helper; the calling test goes on with its next
    // line.
    void OpenStore() {
        ASSERT_TRUE(driver->Tap("tabStore"));
        driver->Run(0.3);
        ASSERT_TRUE(ui->navigation->IsPageActive(ui->shop));
    }
    // One tap on the refresh button, past its click cooldown.
    void TapRefresh() {
        ASSERT_TRUE(driver->Tap("btnRefresh"));
        driver->Run(0.2);
    }
    ShopItemView* CardOf(const ShopSlotPtr& slot) const {
        for (ShopItemView* card : ui->shop->Cards()) {
            // Matches the slot itself and not its item, so another slot offering the same item is
            // not mistaken for it. Null means that no card on the shelf shows the slot.
            if (card->BindingSlot == slot) {
                return card;
            }
        }
        return nullptr;
    }
    // The row as item ids in shelf order. Ids can still be compared after a refresh or a restart,
    // when the slots may be other objects.
    static std::vector<int> Row() {
        std::vector<int> ids;
        for (const ShopSlotPtr& slot : Shop().CurrentShopItems) {
            ids.push_back(slot->Data->ID);
        }
        return ids;
    }
    // An item the bag sells back to the store.
    static bool Sellable(const ItemData& item) {
        // Equipment counts only with a factor below 1 and material only when it is not
        // SpecialUnique; other categories never do. The test below needs such an item because it
        // sells its purchase back.
        switch (item.Category()) {
            case ItemCategory::Equipment:
                return item.factor < 1;
            case ItemCategory::Material:
                return item.subType != ItemSubType::SpecialUnique;
            default:
                return false;
        }
    }
};

TEST_F(TradingJourney, ALockedCardIsBoughtSoldBackOntoTheShelfAndTheRowOutlivesARestart) {
    // Enough for the whole test: one refresh at the start, up to 30 in the search and one with the
    // locked card make 32 of the 40.
    Give(CurrencyID::ShopRefreshToken, 40);
    Give(CurrencyID::Coin, 1e12);
    OpenStore();
    TapRefresh();
    // Searches the current row anew at each call. The iterator is good only until the row changes,
    // so it is used at once and not kept across a refresh.
    const auto sellable = [] {
        const auto& row = Shop().CurrentShopItems;
        return std::find_if(row.begin(), row.end(),
                            [](const ShopSlotPtr& slot) { return Sellable(*slot->Data); });
    };
    // The offer is not fixed, so the row is refreshed until something sellable turns up. The limit
    // of 30 makes a row that never offers one end in the assertion below and not in an endless
    // loop.
    for (int i = 0; i < 30 && sellable() == Shop().CurrentShopItems.end(); ++i) {
        TapRefresh();
    }
    ASSERT_NE(sellable(), Shop().CurrentShopItems.end()) << "no equipment or material on offer";
    // A copy of the slot pointer keeps the slot alive once the purchase has taken it off the
    // shelf; CardOf(kept) and item are still used after that.
    const ShopSlotPtr kept = *sellable();
    const ItemData& item = *kept->Data;

    // Lock it from its detail, then refresh: it stays, sorted last.
    ASSERT_TRUE(Tap(*CardOf(kept)));
    driver->Run(0.3);
    ASSERT_TRUE(Shown(ui->shopItemDetailPop));
    ASSERT_TRUE(driver->Tap("btnLock"));
    EXPECT_TRUE(kept->IsLocked);
    ASSERT_TRUE(driver->Tap("btnX"));
    driver->Run(0.3);
    const double tokens = Balance(CurrencyID::ShopRefreshToken);
    TapRefresh();
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshToken), tokens - 1);
    // The same slot object must still be there: a lock carries the slot through the refresh, not
    // merely an equal item.
    ASSERT_EQ(Shop().CurrentShopItems.back(), kept);
    ASSERT_NE(CardOf(kept), nullptr);
    EXPECT_TRUE(CardOf(kept)->iconLock->ActiveSelf());

    // Buy it.
    const int owned = Inventory::Instance()->GetItemCount(item.ID);
    ASSERT_TRUE(Tap(*CardOf(kept)));
    driver->Run(0.3);
    ASSERT_TRUE(driver->Tap("btnConfirm"));
    driver->Run(0.3);
    EXPECT_EQ(Inventory::Instance()->GetItemCount(item.ID), owned + 1);
    EXPECT_EQ(CardOf(kept), nullptr) << "the bought card leaves the shelf";

    // Sell it back from the bag: its price in coin, and it sits at the end of the row.
    ASSERT_TRUE(driver->Tap("tabInventory"));
    driver->Run(0.3);
    const auto& bag = Inventory::Instance()->GetAllItems();
    const auto mine = std::find_if(bag.begin(), bag.end(),
                                   [&](const ItemPtr& it) { return it->Prototype == &item; });
    ASSERT_NE(mine, bag.end());
    // A copy: selling takes the item out of the bag the iterator points into.
    const ItemPtr sold = *mine;  // NOLINT(performance-unnecessary-copy-initialization)
    InventorySlot* cell = ui->inventory->GetSlotByItem(sold);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(Tap(*cell));
    driver->Run(0.2);
    ASSERT_TRUE(driver->Tap("btnSell"));
    driver->Run(0.3);
    ASSERT_TRUE(Shown(ui->itemSellPop));
    // Read with the sell popup open and just before the confirming tap, so the difference is the
    // sale alone.
    const double coin = Balance(CurrencyID::Coin);
    ASSERT_TRUE(driver->Tap("btnConfirm"));
    driver->Run(0.3);
    EXPECT_DOUBLE_EQ(Balance(CurrencyID::Coin), coin + item.SellPrice());
    EXPECT_EQ(Inventory::Instance()->GetItemCount(item.ID), owned);
    OpenStore();
    ASSERT_FALSE(Shop().CurrentShopItems.empty());
    // The sale puts the item back on offer. The check goes by item and not by kept, since the slot
    // may be a new one.
    EXPECT_EQ(Shop().CurrentShopItems.back()->Data, &item);
    ASSERT_FALSE(ui->shop->Cards().empty());
    EXPECT_EQ(ui->shop->Cards().back()->BindingSlot->Data, &item);

    // A restart shows the same row (the catalogue is loaded anew, so by id).
    const std::vector<int> row = Row();
    // Copied before the restart, because item refers into the catalogue that the restart replaces.
    const int id = item.ID;
    Start(1);
    EXPECT_EQ(Row(), row);
    OpenStore();
    ASSERT_EQ(ui->shop->Cards().size(), row.size());
    EXPECT_EQ(ui->shop->Cards().back()->BindingSlot->Data->ID, id);
}

TEST_F(TradingJourney, TokensRunOutTheCountdownAddsOneAndTheAdvertisementFillsThem) {
    // Exactly one token, so a single refresh brings the balance to zero, where the countdown is
    // shown.
    WalletManager::Instance()->SetBalance(CurrencyID::ShopRefreshToken, 1);
    OpenStore();
    TapRefresh();
    ASSERT_EQ(Balance(CurrencyID::ShopRefreshToken), 0);
    EXPECT_TRUE(Shown(ui->shop->refreshAutoTimer));
    const std::string early = driver->Read("refreshAutoTimer");
    // Two seconds, so that a text counting in whole seconds has to change.
    driver->Run(2);
    EXPECT_NE(driver->Read("refreshAutoTimer"), early) << "the countdown runs";
    // A full interval on top of the two seconds already run. With an interval of 60 s, for
    // example, about 62 s have passed: long enough for one token and too short for a second.
    driver->Run(Shop().Table()->autoRefreshInterval);
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshToken), 1) << "the countdown adds one";

    // Spends the token the countdown gave, so the next tap meets an empty balance.
    TapRefresh();
    ASSERT_EQ(Balance(CurrencyID::ShopRefreshToken), 0);
    const auto row = Row();
    TapRefresh();
    EXPECT_EQ(Row(), row) << "no token, no refresh";
    ASSERT_TRUE(Shown(ui->shopAddRefreshPop));
    ASSERT_TRUE(driver->Tap("btnConfirm"));
    driver->Run(0.5);
    // The balance was zero, so after the advertisement it equals the bonus itself.
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshToken), Shop().GetRefreshCountBonus());
    EXPECT_FALSE(Shown(ui->shopAddRefreshPop));
}

TEST_F(TradingJourney, AnUpgradeShowsWhatItUnlocksAndARefreshLaterOffersIt) {
    Give(CurrencyID::Coin, 1e12);
    OpenStore();
    const int level = Shop().CurrentShopLevel;
    ASSERT_TRUE(driver->Tap("btnUpgrade"));
    driver->Run(0.3);
    ASSERT_TRUE(Shown(ui->shopUpgradePop));
    // The ids are gathered while the popup is open, because confirming closes it and the search
    // further down still needs them.
    std::set<int> previewed;
    for (const ShopItemSimpleView* cell : ui->shopUpgradePop->Cells()) {
        ASSERT_NE(cell->BindingItem, nullptr);
        previewed.insert(cell->BindingItem->ID);
    }
    ASSERT_FALSE(previewed.empty());
    ASSERT_TRUE(driver->Tap("btnConfirm"));
    driver->Run(0.3);
    // Compared with the level read at the start, so the test does not depend on which level a new
    // shop has.
    EXPECT_EQ(Shop().CurrentShopLevel, level + 1);
    EXPECT_FALSE(Shown(ui->shopUpgradePop));

    bool met = false;
    // Which items a refresh offers is left to chance, so the loop goes on until one previewed item
    // appears and gives up after 400 refreshes.
    for (int i = 0; i < 400 && !met; ++i) {
        // Topped up as soon as no whole token is left; without one, a tap opens the popup for more
        // tokens and leaves the row as it was.
        if (Balance(CurrencyID::ShopRefreshToken) < 1) {
            Give(CurrencyID::ShopRefreshToken, 20);
        }
        TapRefresh();
        for (ShopItemView* card : ui->shop->Cards()) {
            // Once true it stays true, whatever the remaining cards of the row are.
            met = met || previewed.contains(card->BindingSlot->Data->ID);
        }
    }
    EXPECT_TRUE(met) << "no previewed item reached the shelf";
}

TEST_F(TradingJourney, ReputationLowersPricesRaisesThePointCapAndPaidRefreshesFillTheBar) {
    Give(CurrencyID::ShopRefreshToken, 5);
    OpenStore();
    ASSERT_EQ(Shop().CurrentVipLevel, 0);
    const std::string level = driver->Read("vipLevel");
    const int cap = Shop().CurrentRefreshPointSaveMax();
    // No refresh has been paid yet, so the bar starts at 0 under the cap of level 0.
    EXPECT_EQ(driver->Read("pointCount"), base::Format("{0} / {1}", 0, cap));
    for (const ShopItemView* card : ui->shop->Cards()) {
        EXPECT_FALSE(card->strikeThrough->ActiveSelf()) << "no discount yet";
    }

    const auto& vip = Shop().Table()->vipConfigs;
    // Entry 1 belongs to level 1, the first above the start, so the table needs at least two
    // entries.
    ASSERT_GE(vip.size(), 2u);
    // Gives exactly the threshold: reaching it is enough for the level, without going beyond it.
    Give(CurrencyID::ShopVipToken, vip[1].threshold.ToDouble());
    driver->Run(0.3);
    ASSERT_EQ(Shop().CurrentVipLevel, 1);
    EXPECT_NE(driver->Read("vipLevel"), level);
    // Without this check an empty shelf would pass the loop below with nothing looked at.
    ASSERT_FALSE(ui->shop->Cards().empty());
    for (const ShopItemView* card : ui->shop->Cards()) {
        EXPECT_TRUE(card->strikeThrough->ActiveSelf());
        EXPECT_TRUE(card->finalPrice->GetNode().ActiveSelf());
    }
    const int raised = Shop().CurrentRefreshPointSaveMax();
    EXPECT_EQ(raised, vip[1].pointSaveMax);
    EXPECT_GT(raised, cap);

    // Every so many paid refreshes earn a point, floated up as "+1".
    const int rate = TableManager::Instance()->table_economy.refreshPointTransformRate;
    ASSERT_GE(rate, 1);
    Give(CurrencyID::ShopRefreshToken, rate);
    // Stops one refresh short of a point. With a rate of 3 the loop taps twice and the points stay
    // at 0; the tap after it is the third and earns one. With a rate of 1 the loop does not run.
    // The count holds because this test has made no refresh before.
    for (int i = 1; i < rate; ++i) {
        TapRefresh();
    }
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshPoint), 0);
    TapRefresh();
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshPoint), 1);
    EXPECT_EQ(ui->shop->pointAddPopup->Text(), "+1");
    EXPECT_TRUE(ui->shop->pointAddPopup->GetNode().ActiveSelf());
    EXPECT_EQ(driver->Read("pointCount"), base::Format("{0} / {1}", 1, raised));
}

TEST_F(TradingJourney, ATreasureIsScratchedSoldDoubledClaimedAndKeptThroughARebirth) {
    auto* treasures = TreasureManager::Instance();
    // Two stones: one is scratched open, the other stays raw so that the last check can find it
    // after the rebirth and the restart.
    for (int i = 0; i < 2; ++i) {
        ResourceEntry stone(ResourceType::Treasure, 1, 1);
        treasures->CollectionTreasureRaw(stone);
    }
    Give(CurrencyID::Coin, 1e6);
    LevelManager::Instance()->SetLevel(2);
    // The level was set directly, so its hooks are called by hand before the treasure button is
    // tapped.
    ui->HandleLevelHooks(false);
    driver->Run(0.3);
    ASSERT_TRUE(driver->Tap("btnTreasures"));
    driver->Run(0.5);
    TreasureCollectionView* hall = ui->treasureView;
    ASSERT_TRUE(Shown(hall));
    TreasureScratchView* scratch = hall->scratchView;
    ASSERT_TRUE(driver->Tap("btnRawClick"));
    driver->Run(0.3);
    ASSERT_TRUE(Shown(scratch));
    ASSERT_TRUE(scratch->BindingResult.has_value());
    const TreasureConfig& config = *scratch->BindingResult->treasure;
    // The id is a copy, so it can still identify the treasure after the scratch view has closed
    // and the game has started again.
    const int found = config.id;

    // Back and forth over the cover, row by row, until it is worn away.
    for (float y = -190; y <= 190 && scratch->IsScratching(); y += 40) {
        std::vector<base::Vec2> stroke;
        for (float x = -205; x <= 205; x += 25) {
            stroke.push_back(scratch->faceController->GetNode().LocalToScene({x, y}));
        }
        driver->DragPath(stroke);
    }
    ASSERT_TRUE(scratch->IsDone());
    // Gives the result time to play to its end; the values are read and the sale is made only
    // after that.
    driver->Run(3);
    ASSERT_FALSE(scratch->ResultPlaying());
    // Read before the sale, which closes the scratch view. A find worth 500 with a start cost of
    // 100 nets 400, and the double sale then pays 800.
    const double net = scratch->FinalValue() - treasures->GetStartCost();
    const double coin = Balance(CurrencyID::Coin);
    ASSERT_TRUE(driver->Tap("btnDoubleSell"));
    driver->Run(0.5);
    // The tolerance grows with the balance: at 1e6 coin it is 1, which allows for rounding in
    // large sums.
    EXPECT_NEAR(Balance(CurrencyID::Coin), coin + 2 * net, 1e-6 * coin);
    EXPECT_FALSE(Shown(scratch));

    // Shows the tab of the find's own tag, so that its card is among the hall's items.
    hall->SelectTab(config.tag);
    driver->Run(0.2);
    const auto cards = hall->Items();
    const auto card = std::find_if(cards.begin(), cards.end(), [&](const TreasureItemView* c) {
        return c->BindingTreasure->id == found;
    });
    ASSERT_NE(card, cards.end());
    ASSERT_TRUE(Tap(*(*card)->btnClaim));
    // Selling the find did not take it out of the hall: it can still be claimed there.
    EXPECT_EQ(treasures->GetItemState(found), TreasureState::Claimed);
    ASSERT_TRUE(driver->TapAt((*card)->GetNode().WorldPosition() + base::Vec2{0, 50}));
    driver->Run(0.3);
    ASSERT_TRUE(Shown(hall->detailView));
    ASSERT_TRUE(driver->Tap("btnDetailBack"));
    // Kept for the check after the restart, where the best grade must come back unchanged.
    const float grade = treasures->GetBestGrade(found);

    // A rebirth starts the run over and keeps the hall.
    ASSERT_TRUE(game->BeginRebirth());
    // Long enough for the rebirth to play through; the next line makes sure that it has ended
    // before the run count is read.
    driver->Run(15);
    ASSERT_FALSE(game->IsRebirthRunning());
    EXPECT_EQ(LevelManager::Instance()->NGCount(), 2);
    EXPECT_EQ(treasures->GetItemState(found), TreasureState::Claimed);
    Start(1);
    // The restart built new managers, so the pointer from before it must not be used any more.
    treasures = TreasureManager::Instance();
    EXPECT_EQ(treasures->GetItemState(found), TreasureState::Claimed);
    EXPECT_FLOAT_EQ(treasures->GetBestGrade(found), grade);
    EXPECT_EQ(treasures->GetRawCount(), 1) << "the stone not yet opened stays too";
}

TEST_F(TradingJourney, InTheSecondRunAWishTypedByNameHoldsARefreshUntilThePlayerGoesOn) {
    LevelManager::Instance()->DebugSetNGCount(2);
    // The run count is set in memory only, so it is written out before Start(1) loads the save.
    // The second run is then reached through a real load.
    SaveManager::Instance()->ForceSave();
    Start(1);
    Give(CurrencyID::ShopRefreshToken, 5);
    OpenStore();
    ASSERT_TRUE(Shown(ui->shop->btnWishlist));
    // The wish is for an item already on the shelf, so the very next refresh is sure to be held.
    const int wanted = Shop().CurrentShopItems.front()->Data->ID;
    const std::string name = Shop().CurrentShopItems.front()->Data->GetName();
    ASSERT_FALSE(name.empty());
    // In UTF-8 each byte above 0x7f belongs to a character outside ASCII. The cast is needed
    // because char may be signed: a first byte of 0xE8 would read as -24 and fail the comparison.
    ASSERT_GT(static_cast<unsigned char>(name[0]), 0x7f) << "a Chinese name: " << name;

    ASSERT_TRUE(driver->Tap("btnWishlist"));
    driver->Run(0.3);
    ASSERT_TRUE(driver->Tap("searchField"));
    ASSERT_TRUE(driver->Type(name, "x"));
    ASSERT_TRUE(driver->Tap("btnSearch"));
    driver->Run(0.3);
    ShopWishlistSearchPop* search = ui->shopWishlistSearchPop;
    ASSERT_TRUE(Shown(search));
    const auto rows = search->Rows();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](auto* row) {
        // A row may have no data bound, so that is checked before its id is read.
        return row->BindingData && row->BindingData->ID == wanted;
    });
    ASSERT_NE(found, rows.end());
    ASSERT_TRUE(Tap(*(*found)->btnWant));
    EXPECT_TRUE(Shop().IsItemInWishlist(wanted));
    ASSERT_TRUE(driver->Tap("btnConfirm"));
    driver->Run(0.2);
    ui->shopWishlistPop->Close();
    driver->Run(0.2);

    // The wished item is on the shelf: the refresh asks first, and goes on when told to.
    const double tokens = Balance(CurrencyID::ShopRefreshToken);
    TapRefresh();
    // No token is gone yet: the warning comes before payment. Going on then costs the usual single
    // token.
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshToken), tokens);
    ASSERT_TRUE(Shown(ui->shopWishlistWarnPop));
    ASSERT_TRUE(driver->Tap("btnContinue"));
    driver->Run(0.2);
    EXPECT_FALSE(Shown(ui->shopWishlistWarnPop));
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshToken), tokens - 1);
    EXPECT_TRUE(Shop().IsItemInWishlist(wanted)) << "the wish outlives the refresh";
}

}  // namespace
