/*
 * Exercises the shop rules from drawing a row to the wishlist: locks, paid refreshes, purchases,
 * sales, upgrades, token recovery, vip levels and refresh points. The wallet, inventory, tables
 * and save record of the economy scene are shared state: a test edits balances or table rows
 * directly, acts on the shop, and reads the outcome back from the row, the wallet or the record.
 * Changing the vip token balance makes the shop work out its vip level again, so table rows for it
 * are set before the tokens are given. Calling Init a second time stands for a restart and reloads
 * the row from the record.
 */
#include "game/economy/shop/shop_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/combat/level/level_manager.h"
#include "game/economy/economy_fixture.h"
#include "game/economy/shop/shop_rate_utility.h"
#include "game/economy/shop/shop_table.h"
#include "game/ui/alerts/alert_define.h"
#include "game/ui/alerts/alert_gameplay_adapter.h"
#include "game/ui/alerts/alert_manager.h"
#include "support/log_capture.h"

namespace {

using namespace Tolvo;
using economytest::kCharm;
using economytest::kIronSword;

// A listener that ignores the event's argument and counts the calls. The same object and method
// must be passed when listening starts and stops.
struct Counter {
    int raised = 0;
    void Hear(EventArg) { ++raised; }
};

// The economy scene with the shop and the level manager, started with ten refresh tokens.
class ShopManagerTest : public economytest::EconomyTest {
protected:
    // The base builds the wallet, save and tables that the two managers work with, so it runs
    // first. Listening begins after the shop's Init, which keeps whatever the first row raises out
    // of the count.
    void SetUp() override {
        EconomyTest::SetUp();
        levels = &driver.GetScene().CreateNode("levels").AddComponent<LevelManager>();
        shop = &driver.GetScene().CreateNode("shop").AddComponent<ShopManager>();
        levels->Init();
        Give(CurrencyID::ShopRefreshToken, 10);
        shop->Init();
        EventManager::StartListening(GameEvent::OnShopRefreshed, &refreshed, &Counter::Hear);
    }
    // Undoes SetUp in reverse. The listener goes first because the counter is a member of this
    // fixture and must not stay registered once the fixture is gone, and the shop closes while the
    // base scene still stands.
    void TearDown() override {
        EventManager::StopListening(GameEvent::OnShopRefreshed, &refreshed, &Counter::Hear);
        shop->UnInit();
        EconomyTest::TearDown();
    }
    void Give(CurrencyID id, double amount) { wallet->AddCurrency(id, amount, "", true); }
    double Balance(CurrencyID id) const { return wallet->GetBalance(id).ToDouble(); }
    int Locked() const {
        return static_cast<int>(std::count_if(shop->CurrentShopItems.begin(),
                                              shop->CurrentShopItems.end(),
                                              [](const auto& s) { return s->IsLocked; }));
    }
    // A mutable reference into the table the shop reads, so an edit made through it changes the
    // rules for the rest of the test.
    ShopTable& Table() { return tables->table_shop; }
    // Returns a copy, so a snapshot taken before a refresh or a restart keeps its old contents.
    // The record must already hold a shop with slots.
    std::vector<ShopSlotSave> SavedSlots() const { return *save->Data()->shop->slots; }

    LevelManager* levels = nullptr;
    ShopManager* shop = nullptr;
    Counter refreshed;
};

TEST_F(ShopManagerTest, LockedSlotsBeyondTheFreeTwoTakeTheirPlaceInTheNextRow) {
    ASSERT_EQ(shop->CurrentShopItems.size(), 5u);  // a fresh save draws a row at once
    EXPECT_EQ(shop->RefreshShop(false), ShopRefreshRsp::SuccessConsumed);
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshToken), 9);
    EXPECT_EQ(shop->CurrentShopItems.size(), 5u);

    const auto kept = shop->CurrentShopItems[0];
    // Toggling a lock leaves the row's order as it is, so index 1 on the next line is still the
    // second card. Sorting takes place with the refresh.
    EXPECT_EQ(shop->ToggleLock(kept), ShopLockRsp::SuccessLocked);
    EXPECT_EQ(shop->ToggleLock(shop->CurrentShopItems[1]), ShopLockRsp::SuccessLocked);
    shop->RefreshShop(false);
    // The first two locks are free: five new items are drawn and the two locked ones are added, 5
    // + 2 = 7.
    EXPECT_EQ(shop->CurrentShopItems.size(), 7u);
    EXPECT_EQ(shop->CurrentShopItems[5], kept);  // locked slots sort last, in their order
    EXPECT_TRUE(shop->CurrentShopItems[6]->IsLocked);

    shop->ToggleLock(shop->CurrentShopItems[0]);
    shop->ToggleLock(shop->CurrentShopItems[1]);
    // Two locks carried over and two new ones make four, the most allowed, so the fifth is
    // refused.
    EXPECT_EQ(shop->ToggleLock(shop->CurrentShopItems[2]), ShopLockRsp::ErrMaxLocked);
    shop->RefreshShop(false);
    // Two of the four locks lie beyond the free two and each takes the place of a drawn item: 5 -
    // 2 = 3 new ones plus 4 locked is 7 again.
    EXPECT_EQ(shop->CurrentShopItems.size(), 7u);
    EXPECT_EQ(Locked(), 4);
    // The saved row is the row; a restart reads it back in the same order.
    const auto saved = SavedSlots();
    ASSERT_EQ(saved.size(), shop->CurrentShopItems.size());
    shop->Init();
    for (size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(shop->CurrentShopItems[i]->Data->ID, saved[i].id);
    }
    // Locked slots come last, so the back of the row is a locked one and toggling it unlocks it.
    EXPECT_EQ(shop->ToggleLock(shop->CurrentShopItems.back()), ShopLockRsp::SuccessUnlocked);
    EXPECT_EQ(shop->ToggleLock(nullptr), ShopLockRsp::InvalidSlot);
}

TEST_F(ShopManagerTest, RefreshRefusalsComeInOrder) {
    // Wishes are open from the second run on, so the run count is raised before an item is marked.
    levels->DebugSetNGCount(2);
    ASSERT_TRUE(shop->MarkItemWishlist(shop->CurrentShopItems[0]->Data->ID));
    // The wished item is on offer in the current row, and a refresh would take it away. The
    // refusal comes before any token is spent.
    EXPECT_EQ(shop->RefreshShop(false), ShopRefreshRsp::FoundWishlist);
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshToken), 10);
    // Passing true overrules the wishlist check. It does not overrule the price, as the refusal
    // with an empty balance below shows.
    EXPECT_EQ(shop->RefreshShop(true), ShopRefreshRsp::SuccessConsumed);

    wallet->SetBalance(CurrencyID::ShopRefreshToken, 0);
    EXPECT_EQ(shop->RefreshShop(true), ShopRefreshRsp::NotAffordable);
}

TEST_F(ShopManagerTest, ARefreshFromAnEmptyPoolStillSavesAndAnnouncesTheShorterRow) {
    testsupport::LogCapture log;
    // One locked slot outlives the refresh, which gives the shorter row a length of 1.
    shop->ToggleLock(shop->CurrentShopItems[0]);
    // With the whole catalogue ignored, there is nothing left to draw from.
    for (const auto* item : tables->table_item.AllItems()) {
        Table().ignoredItems.push_back(item->ID);
    }
    const int before = refreshed.raised;
    // The token is spent even though nothing could be drawn.
    EXPECT_EQ(shop->RefreshShop(false), ShopRefreshRsp::SuccessConsumed);
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "Candidate pool is empty"));
    EXPECT_EQ(shop->CurrentShopItems.size(), 1u);
    EXPECT_EQ(SavedSlots().size(), 1u);
    // Listeners must still hear of the refresh, or they would go on showing the old row.
    EXPECT_GT(refreshed.raised, before);
}

// The arguments are the pool, its total weight and a roll from 0 to 1. The weightless items stand
// at both ends on purpose: a roll of 0 must not stop at the first of them, nor a roll of 1 run on
// to the last.
TEST(ShopDraw, WeightlessCandidatesAreNeverPicked) {
    ItemData a, b, c;
    const std::vector<ShopWeightedCandidate> pool = {{&a, 0}, {&b, 10}, {&c, 0}};
    EXPECT_EQ(ShopManager::PickWeighted(pool, 10, 0.f), &b);
    EXPECT_EQ(ShopManager::PickWeighted(pool, 10, 1.f), &b);
    // The stated total is larger than the real sum, so a target of 10.5 lies past the accumulated
    // 10, as a rounding error might cause. The pick falls back to a candidate that has weight.
    EXPECT_EQ(ShopManager::PickWeighted(pool, 10.5, 1.f), &b);  // overshoot falls back to b
    // A total of 0 offers nothing to choose from, and the caller gets null.
    EXPECT_EQ(ShopManager::PickWeighted(pool, 0, 0.5f), nullptr);
}

TEST_F(ShopManagerTest, BuyingChecksMoneyRoomAndOwnershipAndPaysTheDiscountedPrice) {
    // The second value is the number of tokens that completes a level, the fourth is the share of
    // the price that is paid. 100 tokens therefore reach level 1, where 200 coin becomes 200 * 0.8
    // = 160.
    Table().vipConfigs = {{0, 100, 0, 0.8f, 5}, {1, 100, 0, 0.8f, 5}};
    Give(CurrencyID::ShopVipToken, 100);
    ASSERT_EQ(shop->CurrentVipLevel, 1);
    const auto* sword = tables->table_item.GetItem(kIronSword);  // 200 coin, 160 discounted
    EXPECT_DOUBLE_EQ(shop->GetItemFinalPrice(100).final_, 80);

    auto slot = std::make_shared<ShopSlot>(sword, false);
    // Put into the row by hand, so the test knows which item it buys whatever was drawn.
    shop->CurrentShopItems.push_back(slot);
    // One coin short of 160. The next coin makes the sum exact, and exact must be enough.
    Give(CurrencyID::Coin, 159);
    EXPECT_EQ(shop->BuyItem(slot), ShopTransactionResult::NotEnoughMoney);
    Give(CurrencyID::Coin, 1);
    EXPECT_EQ(shop->BuyItem(slot), ShopTransactionResult::Success);
    EXPECT_EQ(Balance(CurrencyID::Coin), 0);
    EXPECT_EQ(Ids(), std::vector<int>{kIronSword});
    // A purchase takes the slot out of the row.
    EXPECT_EQ(std::find(shop->CurrentShopItems.begin(), shop->CurrentShopItems.end(), slot),
              shop->CurrentShopItems.end());
    EXPECT_EQ(shop->BuyItem(nullptr), ShopTransactionResult::InvalidItem);

    // Coin is made plentiful, so that the refusals below can come from ownership and room alone.
    Give(CurrencyID::Coin, 1e9);
    Add(economytest::kHammer);  // single copy
    EXPECT_EQ(shop->BuyItem(std::make_shared<ShopSlot>(
                  tables->table_item.GetItem(economytest::kHammer), false)),
              ShopTransactionResult::ItemLimitOwn);
    while (!inventory->IsFull()) {
        Add(kIronSword);
    }
    const double coin = Balance(CurrencyID::Coin);
    EXPECT_EQ(shop->BuyItem(std::make_shared<ShopSlot>(sword, false)),
              ShopTransactionResult::InventoryFull);
    // A refused purchase must leave the balance untouched.
    EXPECT_EQ(Balance(CurrencyID::Coin), coin);
}

TEST_F(ShopManagerTest, SellingPaysATenthAndOffersTheItemAtTheEnd) {
    const auto sword = Add(kIronSword);
    const size_t before = shop->CurrentShopItems.size();
    shop->SellItem(sword);
    wallet->ForceSave();
    // The sword's catalogue price is 200 coin, and a tenth of that is 20.
    EXPECT_EQ(Balance(CurrencyID::Coin), 20);
    ASSERT_EQ(shop->CurrentShopItems.size(), before + 1);
    EXPECT_EQ(shop->CurrentShopItems.back()->Data->ID, kIronSword);
    // Offered without a lock, so the next refresh can clear it away.
    EXPECT_FALSE(shop->CurrentShopItems.back()->IsLocked);
    EXPECT_TRUE(Ids().empty());
}

TEST_F(ShopManagerTest, UpgradeSpendsCoinGrantsTokensAndStopsAtTheTop) {
    // The cost is looked up by the level being left: row 1 prices the step from level 1 to 2.
    const double cost = Table().GetUpgradeCost(1).ToDouble();
    EXPECT_FALSE(shop->CheckShopUpgradable());
    EXPECT_EQ(shop->UpgradeShop(), ShopUpgradeRsp::NotAffordable);
    Give(CurrencyID::Coin, cost);
    EXPECT_TRUE(shop->CheckShopUpgradable());
    EXPECT_EQ(shop->UpgradeShop(), ShopUpgradeRsp::Success);
    wallet->ForceSave();
    EXPECT_EQ(shop->CurrentShopLevel, 2);
    EXPECT_EQ(Balance(CurrencyID::Coin), 0);
    // Ten tokens come from SetUp, the rest is the bonus that the upgrade grants.
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshToken), 10 + shop->GetRefreshCountBonus());
    EXPECT_EQ(save->Data()->shop->level, 2);

    // The top row has a cost too, yet there is nothing above it to buy.
    shop->CurrentShopLevel = Table().MaxShopLevel();
    // The cost of 1 is well covered by the 10 coin given next, so the top level is the one reason
    // left to refuse.
    Table().levelConfigs.back().upgradeCost = 1;
    Give(CurrencyID::Coin, 10);
    EXPECT_TRUE(shop->IsShopMaxLevel());
    EXPECT_FALSE(shop->CheckShopUpgradable());
    EXPECT_EQ(shop->UpgradeShop(), ShopUpgradeRsp::ErrMaxLevel);
}

TEST_F(ShopManagerTest, TheUpgradeBadgeLightsForAffordableUpgradesBelowTheTop) {
    auto* alerts = &driver.GetScene().CreateNode("alerts").AddComponent<AlertManager>();
    alerts->Init();
    AlertGameplayAdapter adapter;
    adapter.Init();
    // Changed nodes are collected first and counted later, so they have to be processed before the
    // total is read.
    const auto badge = [&] {
        alerts->ProcessDirtyNodes();
        return alerts->GetOrCreateNode(AlertDefine::Shop_Upgrade).TotalCount();
    };
    EXPECT_EQ(badge(), 0);
    Give(CurrencyID::Coin, Table().GetUpgradeCost(1).ToDouble());
    EXPECT_EQ(badge(), 1);
    shop->CurrentShopLevel = Table().MaxShopLevel();
    Table().levelConfigs.back().upgradeCost = 1;
    // The level and the cost were just assigned directly. This coin gives the adapter a balance
    // change to react to, and with a cost of 1 the badge stays dark because of the level, not for
    // want of money.
    Give(CurrencyID::Coin, 1);
    EXPECT_EQ(badge(), 0);
}

TEST_F(ShopManagerTest, TokensRecoverBelowTheCapAndAccrueOffline) {
    wallet->SetBalance(CurrencyID::ShopRefreshToken, Table().maxAutoRefreshCount - 1);
    const double interval = Table().autoRefreshInterval;
    // Stops half a second short of the interval, and the next half second completes it: one token
    // arrives, not before and not two.
    shop->OnUpdate(static_cast<float>(interval) - 0.5f);
    EXPECT_EQ(shop->CurrentRefreshCount(), Table().maxAutoRefreshCount - 1);
    shop->OnUpdate(0.5f);
    wallet->ForceSave();
    EXPECT_EQ(shop->CurrentRefreshCount(), Table().maxAutoRefreshCount);
    // At the cap the timer rests at 0. Otherwise three idle intervals would be banked and paid out
    // as soon as a token was spent.
    shop->OnUpdate(static_cast<float>(interval) * 3);
    EXPECT_EQ(shop->AutoRefreshTimer(), 0);

    const double max = game->MaxOfflineTimeSeconds();
    ASSERT_GT(max, 0);
    // Offline tokens grow in proportion to the time away: half of the longest counted absence
    // gives half of the full amount.
    EXPECT_EQ(shop->CalculateOfflineEarnings(max / 2).ToDouble(),
              Table().maxOfflineRefreshCount / 2);
    // Five times the longest absence is cut to one. The earlier half is not added on top, so the
    // claim yields the full amount and no more.
    shop->CalculateOfflineEarnings(max * 5);
    const auto line = shop->ClaimOfflineEarnings();
    EXPECT_EQ(line.amount.ToDouble(), Table().maxOfflineRefreshCount);
    // Claiming empties the store, so a second claim pays nothing.
    EXPECT_EQ(shop->ClaimOfflineEarnings().amount.ToDouble(), 0);
}

TEST_F(ShopManagerTest, LoadingDropsUnknownIdsSortsLockedLastAndLiftsLevelZero) {
    auto& record = *save->Data()->shop;
    record.level = 0;
    // The locked item is saved first and the unlocked one last, to show that loading sorts again.
    // The unknown id between them is dropped, and the row is not filled up to five.
    record.slots = std::vector<ShopSlotSave>{{kCharm, true}, {999999, false}, {kIronSword, false}};
    shop->Init();
    EXPECT_EQ(shop->CurrentShopLevel, 1);
    ASSERT_EQ(shop->CurrentShopItems.size(), 2u);
    EXPECT_EQ(shop->CurrentShopItems[0]->Data->ID, kIronSword);
    EXPECT_EQ(shop->CurrentShopItems[1]->Data->ID, kCharm);
}

TEST_F(ShopManagerTest, VipLevelFollowsTheRunningThresholdsAndCapsThePoints) {
    Table().vipConfigs = {{0, 100, 0, 0, 5}, {1, 200, 0, 0, 5}, {2, 300, 0, 0, 9}};
    struct Case {
        double balance;
        int level;
    };
    // Thresholds add up: 100 leaves level 0, and 100 + 200 = 300 leaves level 1. The last row's
    // own 300 opens nothing, so 600 still reads as level 2.
    for (const Case c : {Case{99, 0}, Case{100, 1}, Case{299, 1}, Case{300, 2}, Case{600, 2}}) {
        wallet->SetBalance(CurrencyID::ShopVipToken, c.balance);
        EXPECT_EQ(shop->CurrentVipLevel, c.level) << c.balance;
    }
    EXPECT_TRUE(save->IsAchievementUnlocked(AchievementID::Shop_VIP_Max));
    wallet->SetBalance(CurrencyID::ShopVipToken, 150);
    const auto [have, need] = shop->GetVipProgress();
    // 150 tokens are 50 past the 100 that level 0 took, out of the 200 that level 1 asks for.
    EXPECT_EQ(have.ToDouble(), 50);
    EXPECT_EQ(need.ToDouble(), 200);

    // A lower level lowers the store of points at once.
    wallet->SetBalance(CurrencyID::ShopVipToken, 300);
    wallet->SetBalance(CurrencyID::ShopRefreshPoint, 9);
    wallet->SetBalance(CurrencyID::ShopVipToken, 0);
    // Level 0 stores at most 5, so the 9 points allowed at level 2 are cut when the level falls.
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshPoint), 5);
}

TEST_F(ShopManagerTest, PaidRefreshesEarnPointsUpToTheStore) {
    tables->table_economy.refreshPointTransformRate = 10;
    Table().vipConfigs = {{0, 100, 0, 0, 5}};
    // The row was replaced by plain assignment, so the shop is asked to work out its level from
    // it.
    shop->RefreshVipLevel();
    for (int i = 0; i < 10; ++i) {
        shop->AccumulateRefreshPoints(1);
    }
    // At a rate of 10, ten paid refreshes make one point and the count starts again from 0.
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshPoint), 1);
    EXPECT_EQ(shop->CurrentRefreshCountForPoints(), 0);

    wallet->SetBalance(CurrencyID::ShopRefreshPoint, 4);
    // The tenth refresh is still missing. Adding it brings the fifth point, which fills the store.
    save->Data()->shop->refresh_count_for_points = 9;
    shop->AccumulateRefreshPoints(1);
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshPoint), 5);
    EXPECT_EQ(shop->CurrentRefreshCountForPoints(), 0);
    // Twenty refreshes would be worth two points. With the store full they are lost, and no count
    // is kept for later.
    shop->AccumulateRefreshPoints(20);
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshPoint), 5);
    EXPECT_EQ(shop->CurrentRefreshCountForPoints(), 0);

    testsupport::LogCapture log;
    // A rate of 0 cannot turn refreshes into points, so the shop warns about it.
    tables->table_economy.refreshPointTransformRate = 0;
    shop->AccumulateRefreshPoints(1);
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "Refresh point config is invalid"));
}

TEST_F(ShopManagerTest, WishlistOpensInTheSecondRunAndSearchFindsTrimmedNames) {
    save->Data()->shop->wishlist = std::vector<int>{kIronSword};
    shop->Init();  // first run: a saved wishlist is emptied
    EXPECT_TRUE(save->Data()->shop->wishlist->empty());

    levels->DebugSetNGCount(2);
    EXPECT_TRUE(shop->IsWishlistEntranceEnabled());
    EXPECT_TRUE(shop->MarkItemWishlist(kIronSword));
    // Marking twice succeeds both times but leaves a single entry, while removing an item that is
    // not listed reports false.
    EXPECT_TRUE(shop->MarkItemWishlist(kIronSword));
    EXPECT_EQ(save->Data()->shop->wishlist->size(), 1u);
    EXPECT_FALSE(shop->RemoveItemWishlist(kCharm));
    EXPECT_EQ(shop->GetWishlistItems().size(), 1u);

    // The keyword has padding on both sides, which must be trimmed before it is compared with
    // names.
    const auto found = shop->SearchByKeyword("\xE3\x80\x80 铁剑 ");
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front()->ID, kIronSword);
    // A keyword that is nothing but blanks finds no item, rather than matching the whole
    // catalogue.
    EXPECT_TRUE(shop->SearchByKeyword("  ").empty());
    EXPECT_FALSE(shop->CanItemAppearInShop(1006));  // single-copy items never sell
    EXPECT_TRUE(shop->CanItemAppearInShop(kIronSword));
    // Items named by no row come first, then by unlock level.
    const auto all = shop->GetSearchableShopItems();
    ASSERT_FALSE(all.empty());
    // Items without an unlock row report -1, which is what sorts them ahead of the real levels.
    EXPECT_EQ(shop->GetShopSearchUnlockLevel(all.front()->ID), -1);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [this](const auto* a, const auto* b) {
        return shop->GetShopSearchUnlockLevel(a->ID) < shop->GetShopSearchUnlockLevel(b->ID);
    }));
}

}  // namespace
