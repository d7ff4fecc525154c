/*
 * Checks how the three merchant slots of a street are filled when a wave begins, which merchants
 * survive into later waves, and how a damaged save is repaired on load. Tests start from a street
 * the manager drew itself or install saved states with LoadStreet, then advance the clock and
 * drive the manager through Tick, Init or UpdateCurrentWave. Results are read from the live slots,
 * from the save record, which must mirror them, and from a counter of raised changes. The clock
 * has to be moved before Tick, because the waves that have passed are worked out from the current
 * time.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/economy/inventory/inventory.h"
#include "game/economy/merchant/merchant_fixture.h"
#include "game/save/save_manager.h"

namespace {

using namespace Tolvo;
using merchanttest::kCaravan;
using merchanttest::kPeddler;
using merchanttest::kWave;

// Adds two helpers to the merchant scene: one to compare looks across slots, one to run the
// periodic check.
class MerchantWaveTest : public merchanttest::MerchantTest {
protected:
    // The set merges equal prototypes and empty slots are skipped, so a size of 3 proves two
    // things at once: all three slots are filled and no two merchants look alike.
    std::set<int> Looks() const {
        std::set<int> looks;
        for (const auto& merchant : merchants->GetCurrentActiveMerchants()) {
            if (!merchant->IsEmpty()) {
                looks.insert(merchant->Prototype()->ID);
            }
        }
        return looks;
    }
    // Hands over a whole check interval at once, so a single call is enough to make the manager
    // compare the clock with its wave.
    void Tick() { merchants->OnUpdate(MerchantManager::CHECK_INTERVAL); }
};

TEST_F(MerchantWaveTest, AFreshStreetStartsAtTheWaveBoundaryWithDistinctLooksAndIsSaved) {
    EXPECT_EQ(merchants->CurrentWaveStartTime, Now());
    // The full 14,400 seconds, four hours, remain because the clock stands exactly on the wave's
    // start.
    EXPECT_DOUBLE_EQ(merchants->GetRemainingWaveSeconds(), 14'400);
    EXPECT_EQ(merchants->GetCurrentDailyWaveIndex(), 0);
    const auto& street = merchants->GetCurrentActiveMerchants();
    // Asserted rather than expected, since the lines below index the street directly.
    ASSERT_EQ(street.size(), 3u);
    EXPECT_EQ(street[0]->Type(), MerchantType::Buyer);
    EXPECT_EQ(street[1]->Type(), MerchantType::Buyer);
    EXPECT_EQ(street[2]->Type(), MerchantType::Seller);
    EXPECT_EQ(Looks().size(), 3u);
    for (const auto& merchant : street) {
        ASSERT_EQ(merchant->Items().size(), 1u) << merchant->PositionIndex();
    }
    EXPECT_EQ(street[2]->Items()[0].priceType, CurrencyID::ShopRefreshPoint);
    EXPECT_EQ(street[0]->Items()[0].priceType, CurrencyID::ShopVipToken);
    // Filling three slots counts as one change, not one per slot.
    EXPECT_EQ(changes.raised, 1);

    const auto& saved = *Record().merchant_states;
    ASSERT_EQ(saved.size(), 3u);
    for (std::size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(saved[i].instance_id, street[i]->InstanceID());
        EXPECT_EQ(saved[i].prototype_id, street[i]->Prototype()->ID);
        EXPECT_EQ(*saved[i].item_list, MerchantManager::FlattenMerchantItemIds(*street[i]));
        // The counter must stay above each id in use, or a later merchant could receive the id of
        // one still standing.
        EXPECT_LT(saved[i].instance_id, Record().next_instance_id);
    }
    // The second check of the same wave changes nothing.
    Tick();
    EXPECT_EQ(changes.raised, 1);
}

TEST_F(MerchantWaveTest, ReturningAfterThreeWavesKeepsOnlyMerchantsWhoseExtraWavesCoverThem) {
    // The last argument is the number of extra waves. With three waves gone, 2 does not cover the
    // gap and the merchant is replaced, 3 leaves 3 - 3 = 0 and he just stays, and 5 leaves 5 - 3 =
    // 2.
    LoadStreet({State(10, kPeddler, MerchantType::Buyer, {3001}, 2),
                State(11, kCaravan, MerchantType::Buyer, {3002}, 3),
                State(12, 103, MerchantType::Seller, {1001}, 5)});
    // The extra half wave puts the clock inside a wave: 3.5 waves count as three passed.
    SetNow(Now() + 3 * kWave + kWave / 2);
    Tick();
    EXPECT_NE(Slot(0)->InstanceID(), 10);
    EXPECT_EQ(Slot(1)->InstanceID(), 11);
    EXPECT_EQ(Slot(1)->ExtendedWaves(), 0);
    EXPECT_EQ(Slot(2)->InstanceID(), 12);
    EXPECT_EQ(Slot(2)->ExtendedWaves(), 2);
    EXPECT_EQ(Slot(2)->Items()[0].itemID, 1001);  // kept merchants keep their line
    // The reduced count must reach the save too, or a reload would start again from 5.
    EXPECT_EQ(Record().merchant_states->at(2).extended_waves, 2);
    EXPECT_EQ(Looks().size(), 3u);
}

TEST_F(MerchantWaveTest, AForcedRefreshWithinTheWaveFillsOnlyTheEmptySlots) {
    LoadStreet({State(10, kPeddler, MerchantType::Buyer, {3001}),
                MerchantManager::CreateEmptyState(),
                State(12, kCaravan, MerchantType::Seller, {1001})});
    // Taken after the load, so that changes raised while loading do not disturb the comparison
    // below.
    const int before = changes.raised;
    merchants->UpdateCurrentWave(true);
    EXPECT_EQ(Slot(0)->InstanceID(), 10);
    EXPECT_EQ(Slot(2)->InstanceID(), 12);
    ASSERT_FALSE(Slot(1)->IsEmpty());
    // New ids continue above the highest loaded one, 12.
    EXPECT_GT(Slot(1)->InstanceID(), 12);
    EXPECT_EQ(Looks().size(), 3u);
    EXPECT_EQ(changes.raised, before + 1);
    EXPECT_EQ(Record().merchant_states->at(1).instance_id, Slot(1)->InstanceID());
}

TEST_F(MerchantWaveTest, TheLoadRepairsSlotsIdsAndTypes) {
    // Four states under three slots lose the fourth; a missing id is handed out.
    LoadStreet({State(0, kPeddler, MerchantType::Buyer, {3001}),
                State(40, kCaravan, MerchantType::Buyer, {3002}),
                MerchantManager::CreateEmptyState(), State(41, 103, MerchantType::Seller, {1001})});
    EXPECT_EQ(Record().merchant_states->size(), 3u);
    EXPECT_GT(Slot(0)->InstanceID(), 0);
    EXPECT_LT(Slot(0)->InstanceID(), 40);
    EXPECT_EQ(Slot(1)->InstanceID(), 40);
    // One past the highest id that was kept, 40 + 1. The dropped fourth state carried 41 and does
    // not push the counter to 42.
    EXPECT_EQ(Record().next_instance_id, 41);

    // One state gains two empty ones; a look the table lost becomes an empty slot.
    LoadStreet({State(50, 999, MerchantType::Buyer, {3001})});
    EXPECT_EQ(merchants->GetCurrentActiveMerchants().size(), 3u);
    EXPECT_TRUE(Slot(0)->IsEmpty());

    // A seller standing in a buyer slot disagrees with the layout: the wave is regenerated and
    // the merchants whose type fits stay.
    LoadStreet({State(60, kPeddler, MerchantType::Seller, {1001}),
                State(61, kCaravan, MerchantType::Buyer, {3002}),
                MerchantManager::CreateEmptyState()});
    EXPECT_NE(Slot(0)->InstanceID(), 60);
    EXPECT_EQ(Slot(0)->Type(), MerchantType::Buyer);
    EXPECT_EQ(Slot(1)->InstanceID(), 61);
    // Regenerating also fills the slot that was loaded empty, whereas a load whose types agree
    // with the layout leaves such slots alone.
    EXPECT_FALSE(Slot(2)->IsEmpty());
}

TEST_F(MerchantWaveTest, ARestartWithinTheWaveLeavesTradedSlotsEmpty) {
    LoadStreet({State(10, kPeddler, MerchantType::Buyer, {3001}),
                MerchantManager::CreateEmptyState(), MerchantManager::CreateEmptyState()});
    const int before = changes.raised;
    // Init within the same wave must restore the street as saved. If it filled the gaps, each
    // restart would bring new merchants in place of those already traded with.
    merchants->Init();
    EXPECT_FALSE(Slot(0)->IsEmpty());
    EXPECT_TRUE(Slot(1)->IsEmpty());
    EXPECT_TRUE(Slot(2)->IsEmpty());
    EXPECT_EQ(changes.raised, before);
}

TEST_F(MerchantWaveTest, ATradedSlotStaysEmptyUntilTheNextWave) {
    // Three copies go into the bag because merchant 10 asks for three: his list repeats 3001 three
    // times.
    Add(economytest::kWood);
    Add(economytest::kWood);
    Add(economytest::kWood);
    LoadStreet({State(10, kPeddler, MerchantType::Buyer, {3001, 3001, 3001}),
                State(11, kCaravan, MerchantType::Buyer, {3002}),
                State(12, 103, MerchantType::Seller, {1001})});
    ASSERT_EQ(merchants->CompleteMerchant(10, false), MerchantFullFillRsp::Success);
    merchants->Init();  // a restart
    EXPECT_TRUE(Slot(0)->IsEmpty());
    SetNow(Now() + kWave);
    Tick();
    EXPECT_FALSE(Slot(0)->IsEmpty());
}

TEST_F(MerchantWaveTest, AnItemListRebuildsOneLinePerIdPricedAgain) {
    LoadStreet({State(10, kPeddler, MerchantType::Buyer, {3001, 3001, 3001, 777, 3002}),
                MerchantManager::CreateEmptyState(), MerchantManager::CreateEmptyState()});
    const auto& lines = Slot(0)->Items();
    // Five ids become two lines: 3001 three times is one line of count 3, 777 is dropped, and 3002
    // is a line of count 1.
    ASSERT_EQ(lines.size(), 2u);  // the id the catalogue lacks is dropped
    EXPECT_EQ(lines[0].itemID, 3001);
    EXPECT_EQ(lines[0].count, 3);
    EXPECT_EQ(lines[0].category, MerchantItemCategory::Material);
    // The saved list holds bare ids, so the price is worked out again on load, from the refreshes
    // a player is expected to need for the item.
    EXPECT_EQ(lines[0].price,
              merchants->GetBuyerPrice(merchants->GetExpectedRefreshesForMerchantPrice(3001)));
    // Line prices are per piece, so the first counts three times and the second once.
    EXPECT_EQ(Slot(0)->GetTotalPrice(), lines[0].price * 3 + lines[1].price);
}

TEST_F(MerchantWaveTest, TwoLooksForThreeSlotsRepeatOne) {
    auto& looks = tables->table_merchant.merchantPrototypes;
    looks.resize(2);
    // Run again after the resize, so that the table works from the two rows that are left.
    tables->table_merchant.Init();
    // No running wave has index -1, so Init draws a new street instead of restoring the saved one.
    Record().currentWaveIndex = -1;
    merchants->Init();
    // Three filled slots with two distinct looks: when the prototypes run out, a look is repeated
    // rather than a slot left empty.
    EXPECT_EQ(Looks().size(), 2u);
    EXPECT_FALSE(Slot(2)->IsEmpty());
}

}  // namespace
