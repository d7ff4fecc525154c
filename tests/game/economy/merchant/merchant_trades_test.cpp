/*
 * Trades with, keeps and calls merchants directly through the manager, without any view. Each test
 * starts from the same loaded street, with the ids 10, 11 and 12 in slots 0 to 2, at the very
 * start of a wave. The tests compare the answer with the inventory, the wallet, the slot and the
 * saved record, since a refusal must leave goods and money as they were. Several move the clock
 * without calling OnUpdate, so the manager's own calls have to notice a new wave or day.
 */
#include <gtest/gtest.h>

#include "game/economy/inventory/inventory.h"
#include "game/economy/merchant/merchant_fixture.h"
#include "game/save/save_manager.h"

namespace {

using namespace Tolvo;
using economytest::kDragonSword;
using economytest::kIronSword;
using economytest::kWood;
using merchanttest::kCaravan;
using merchanttest::kPeddler;
using merchanttest::kWave;

// A street of a buyer of the iron sword, a buyer of three pieces of wood and a seller of the
// dragon sword, loaded within the current wave.
class MerchantTradeTest : public merchanttest::MerchantTest {
protected:
    void SetUp() override {
        MerchantTest::SetUp();
        // Runs after the base set-up, which sets the clock and creates the managers that
        // LoadStreet uses.
        LoadStreet({State(10, kPeddler, MerchantType::Buyer, {kIronSword}),
                    State(11, kCaravan, MerchantType::Buyer, {kWood, kWood, kWood}),
                    State(12, 103, MerchantType::Seller, {kDragonSword})});
    }
    double Balance(CurrencyID id) const { return wallet->GetBalance(id).ToDouble(); }
};

TEST_F(MerchantTradeTest, SellingAnEquippedCopyAsksFirstAndThenUnequipsIt) {
    const auto sword = Add(kIronSword);
    ASSERT_EQ(inventory->EquipItem(sword), ItemEquipRsp::None);
    // Taken while the slot still has its items; the trade empties it.
    const int price = Slot(0)->GetTotalPrice();
    ASSERT_GT(price, 0);
    // Without the confirmation the equipped sword stays and the merchant keeps waiting.
    EXPECT_EQ(merchants->CompleteMerchant(10, false), MerchantFullFillRsp::NeedConfirmSellEquipped);
    EXPECT_EQ(inventory->GetItemCount(kIronSword), 1);
    EXPECT_FALSE(Slot(0)->IsEmpty());

    const int before = changes.raised;
    EXPECT_EQ(merchants->CompleteMerchant(10, true), MerchantFullFillRsp::Success);
    EXPECT_EQ(inventory->GetItemCount(kIronSword), 0);
    EXPECT_EQ(inventory->CurrentWeapon, nullptr);
    EXPECT_EQ(Balance(CurrencyID::ShopVipToken), price);
    EXPECT_TRUE(Slot(0)->IsEmpty());
    // One trade raises exactly one change event, although items, tokens and slot all change.
    EXPECT_EQ(changes.raised, before + 1);
    EXPECT_FALSE(save->IsDirty());  // written at once
    // An emptied stall stays in the record with prototype -1, so a reload finds it empty instead
    // of filling it again.
    EXPECT_EQ(Record().merchant_states->at(0).prototype_id, -1);
    // The same merchant serves once.
    EXPECT_EQ(merchants->CompleteMerchant(10, true), MerchantFullFillRsp::InvalidMerchant);
    // An id of 0 is refused as well, even with an empty stall on the street.
    EXPECT_EQ(merchants->CompleteMerchant(0, true), MerchantFullFillRsp::InvalidMerchant);
}

TEST_F(MerchantTradeTest, ABuyerOfSeveralCopiesTakesThemAllAndPaysForEach) {
    Add(kWood);
    Add(kWood);
    // Two of the three copies are not taken as a part delivery; both stay in the inventory.
    EXPECT_EQ(merchants->CompleteMerchant(11, false), MerchantFullFillRsp::NotEnoughItem);
    EXPECT_EQ(inventory->GetItemCount(kWood), 2);
    // Five pieces are owned now, so two must be left after the buyer has taken three.
    for (int i = 0; i < 3; ++i) {
        Add(kWood);
    }
    const int each = Slot(1)->Items()[0].price;
    EXPECT_EQ(merchants->CompleteMerchant(11, false), MerchantFullFillRsp::Success);
    EXPECT_EQ(inventory->GetItemCount(kWood), 2);
    EXPECT_EQ(Balance(CurrencyID::ShopVipToken), each * 3);
}

// Each refusal is set up with the other conditions met, so its answer has one possible cause, and
// the balance is compared after it to prove that no points were taken.
TEST_F(MerchantTradeTest, ASellerTakesExactlyItsPriceAfterTheInventoryChecks) {
    const int price = Slot(2)->Items()[0].price;
    ASSERT_GT(price, 0);
    // One point short of the price is the closest refusal.
    wallet->SetBalance(CurrencyID::ShopRefreshPoint, price - 1);
    EXPECT_EQ(merchants->CompleteMerchant(12, false), MerchantFullFillRsp::NotEnoughPoint);
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshPoint), price - 1);

    wallet->SetBalance(CurrencyID::ShopRefreshPoint, price);
    Add(kDragonSword);  // may be owned once
    EXPECT_EQ(merchants->CompleteMerchant(12, false), MerchantFullFillRsp::ItemLimitOwn);
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshPoint), price);
    // Removes the owned copy, or the ownership limit would still apply when the full inventory is
    // tested.
    inventory->RemoveItems(kDragonSword, 1);

    // Level 0 is set before filling, so the loop fills the capacity of that level.
    inventory->DebugSetCapacityLevel(0);
    while (!inventory->IsFull()) {
        Add(kWood);
    }
    EXPECT_EQ(merchants->CompleteMerchant(12, false), MerchantFullFillRsp::InventoryFull);
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshPoint), price);
    // One freed place is enough for the sword, and the last attempt succeeds with exactly the
    // price in the wallet.
    inventory->RemoveItems(kWood, 1);

    EXPECT_EQ(merchants->CompleteMerchant(12, false), MerchantFullFillRsp::Success);
    EXPECT_EQ(Balance(CurrencyID::ShopRefreshPoint), 0);
    EXPECT_EQ(inventory->GetItemCount(kDragonSword), 1);
}

TEST_F(MerchantTradeTest, AWaveChangeBetweenShowingAndTradingRefusesTheTrade) {
    Add(kIronSword);
    // No OnUpdate follows: CompleteMerchant itself has to step to the new wave, in which id 10 is
    // gone.
    SetNow(Now() + kWave);
    EXPECT_EQ(merchants->CompleteMerchant(10, false), MerchantFullFillRsp::InvalidMerchant);
    EXPECT_EQ(inventory->GetItemCount(kIronSword), 1);
}

TEST_F(MerchantTradeTest, KeepingAMerchantCarriesItIntoTheNextWaveOnly) {
    // Keeping for zero waves and keeping an unknown id are both refused.
    EXPECT_FALSE(merchants->ExtendMerchantStay(10, 0));
    EXPECT_FALSE(merchants->ExtendMerchantStay(99, 1));
    const int before = changes.raised;
    ASSERT_TRUE(merchants->ExtendMerchantStay(10, 1));
    EXPECT_EQ(changes.raised, before + 1);
    // The clock stands at the start of the wave, so this whole wave and the extra one remain:
    // 28'800 seconds.
    EXPECT_DOUBLE_EQ(merchants->GetRemainingWaveSeconds(Slot(0).get()), 2 * 14'400);
    EXPECT_EQ(Record().merchant_states->at(0).extended_waves, 1);

    SetNow(Now() + kWave);
    merchants->OnUpdate(1);
    EXPECT_EQ(Slot(0)->InstanceID(), 10);
    EXPECT_EQ(Slot(0)->ExtendedWaves(), 0);  // the keep button shows again
    EXPECT_NE(Slot(1)->InstanceID(), 11);
    // The stay was not renewed, so the second boundary replaces the merchant like any other.
    SetNow(Now() + kWave);
    merchants->OnUpdate(1);
    EXPECT_NE(Slot(0)->InstanceID(), 10);
}

TEST_F(MerchantTradeTest, ACallFillsAnEmptySlotOncePerDay) {
    wallet->SetBalance(CurrencyID::ShopRefreshPoint, 1000);
    ASSERT_EQ(merchants->CompleteMerchant(12, false), MerchantFullFillRsp::Success);
    const MerchantPtr empty = Slot(2);
    ASSERT_TRUE(empty->IsEmpty());
    // Refused for the occupied slot, and the refusal does not use up the day's call.
    EXPECT_FALSE(merchants->SummonMerchantNow(Slot(0)));  // only empty slots
    EXPECT_EQ(merchants->GetRemainingSummonTimes(), 1);

    ASSERT_TRUE(merchants->SummonMerchantNow(empty));
    EXPECT_EQ(Slot(2)->Type(), MerchantType::Seller);
    ASSERT_EQ(Slot(2)->Items().size(), 1u);
    EXPECT_EQ(Slot(0)->InstanceID(), 10);  // the others keep their lines
    EXPECT_EQ(Slot(0)->Items()[0].itemID, kIronSword);
    // The called merchant must not repeat a look already standing in the other two slots.
    EXPECT_NE(Slot(2)->Prototype()->ID, kPeddler);
    EXPECT_NE(Slot(2)->Prototype()->ID, kCaravan);
    EXPECT_EQ(Record().today_summon_times, 1);
    EXPECT_FALSE(save->IsDirty());
    EXPECT_EQ(merchants->GetRemainingSummonTimes(), 0);
    EXPECT_FALSE(merchants->CanSummonMerchant());

    // The next day's first check clears the count.
    ASSERT_EQ(merchants->CompleteMerchant(Slot(2)->InstanceID(), false),
              MerchantFullFillRsp::Success);
    // The slot is empty again, but the day's one call is spent.
    EXPECT_FALSE(merchants->SummonMerchantNow(Slot(2)));
    // Six waves are a full day, and starting from midnight this lands on the next one.
    SetNow(Now() + 6 * kWave);
    // No update has run since the jump, so the question itself must notice the new day.
    EXPECT_TRUE(merchants->CanSummonMerchant());
    tables->table_merchant.dailySummonTimesLimit = 0;
    EXPECT_FALSE(merchants->CanSummonMerchant());
}

TEST_F(MerchantTradeTest, ACallWithASlotFromBeforeANewWaveIsRefused) {
    wallet->SetBalance(CurrencyID::ShopRefreshPoint, 1000);
    ASSERT_EQ(merchants->CompleteMerchant(12, false), MerchantFullFillRsp::Success);
    const MerchantPtr stale = Slot(2);
    SetNow(Now() + kWave);  // the wave step inside the call fills the slot first
    // The old pointer still shows an empty slot, but the street now has a new merchant there.
    // Accepting it would spend the day's call, which the zero count below rules out.
    EXPECT_FALSE(merchants->SummonMerchantNow(stale));
    EXPECT_FALSE(Slot(2)->IsEmpty());
    EXPECT_EQ(Record().today_summon_times, 0);
}

}  // namespace
