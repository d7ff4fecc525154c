/*
 * Checks merchant data at three levels: the lookups of a table filled by hand, the sums of a
 * single merchant slot, and the shipped table. The lookup and wave tests need no scene.
 * Affordability depends on wallet and bag, so those tests run on the merchant fixture, and the
 * shipped-table test uses the same fixture for its loaded tables.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/resources/assets.h"
#include "game/economy/merchant/merchant.h"
#include "game/economy/merchant/merchant_fixture.h"
#include "game/economy/merchant/merchant_table.h"
#include "game/ui/localization/localization.h"
#include "support/log_capture.h"

namespace {

using namespace Tolvo;

TEST(MerchantTableRules, LooksKeepTheEarliestValidRowAndOtherLookupsHaveFallbacks) {
    testsupport::LogCapture log;
    MerchantTable table;
    table.merchantPrototypes = {{0, "zero", "", 100},
                                {7, "first", "", 100},
                                {-2, "negative", "", 100},
                                {7, "second", "", 100},
                                {9, "nine", "", 100}};
    table.Init();
    ASSERT_NE(table.GetPrototype(7), nullptr);
    EXPECT_EQ(table.GetPrototype(7)->name, "first");
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "Duplicate merchant prototype id found: 7"));
    EXPECT_EQ(table.GetPrototype(0), nullptr);
    EXPECT_EQ(table.GetPrototype(-2), nullptr);
    const auto list = table.GetPrototypes();
    // Five rows leave two looks: ids 0 and -2 are not positive, and the second 7 loses to the
    // first. Table order is kept.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->ID, 7);
    EXPECT_EQ(list[1]->ID, 9);

    for (float minutes : {0.f, -5.f, 240.f}) {
        table.interval = minutes;
        // A tick is 100 nanoseconds, so 240 minutes x 60 seconds x 10,000,000 gives this number.
        // Zero and negative intervals fall back to the same four hours.
        EXPECT_EQ(table.IntervalTicks(), 144'000'000'000) << minutes;
    }
    // This is 0.06 milliseconds. A positive interval can therefore still come out as zero ticks,
    // which matters to any code that divides by the result.
    table.interval = 0.000001f;  // well under a millisecond rounds to nothing
    EXPECT_EQ(table.IntervalTicks(), 0);

    table.timelyStories = {"a", "b"};
    EXPECT_EQ(table.GetTimelyStory(-1), "");
    EXPECT_EQ(table.GetTimelyStory(2), "");
    // A negative count is read as zero. The buyer count was not touched and keeps its default of
    // two, and a slot without a type spawns nothing.
    table.initialSellerCount = -1;
    EXPECT_EQ(table.GetSpawnCount(MerchantType::Seller), 0);
    EXPECT_EQ(table.GetSpawnCount(MerchantType::Buyer), 2);
    EXPECT_EQ(table.GetSpawnCount(MerchantType::None), 0);
}

TEST(MerchantSlot, ExtraWavesNeverGoNegativeAndACountBelowOneIsOneCopy) {
    MerchantPrototype look{1, "n", "", 100};
    MerchantItem line;
    line.itemID = 3001;
    line.price = 7;
    line.count = 0;
    // The constructor raises the -3 to zero. Adding zero or a negative number changes nothing.
    Merchant merchant(5, &look, MerchantType::Buyer, 0, -3, {line});
    EXPECT_EQ(merchant.ExtendedWaves(), 0);
    merchant.AddExtendedWaves(0);
    merchant.AddExtendedWaves(-1);
    EXPECT_EQ(merchant.ExtendedWaves(), 0);
    merchant.AddExtendedWaves(2);
    // The slot holds two extra waves at this point, so a result of zero shows that the setter
    // clamps a negative value; had it ignored the call, two would remain.
    merchant.SetExtendedWaves(-4);
    EXPECT_EQ(merchant.ExtendedWaves(), 0);
    // A count of zero is priced as one copy, so the total is 7 and not 0.
    EXPECT_EQ(merchant.GetTotalPrice(), 7);
    EXPECT_TRUE(Merchant::CreateEmpty(2)->IsEmpty());
    // What makes a slot empty is the missing look: this one has a seller's type and still counts
    // as empty.
    EXPECT_TRUE(Merchant(3, nullptr, MerchantType::Seller, 0, 0, {}).IsEmpty());
}

class MerchantSlotAffordTest : public merchanttest::MerchantTest {};

TEST_F(MerchantSlotAffordTest, ASellerCountsWholePointsAndABuyerCountsEveryCopy) {
    MerchantPrototype look{1, "n", "", 100};
    MerchantItem line;
    line.itemID = economytest::kWood;
    line.priceType = CurrencyID::ShopRefreshPoint;
    line.price = 13;
    Merchant seller(1, &look, MerchantType::Seller, 2, 0, {line});
    // 12.9 points count as 12, so the price of 13 is not met although rounding to the nearest
    // would reach it. Exactly 13 is enough.
    wallet->SetBalance(CurrencyID::ShopRefreshPoint, 12.9);
    int current = -1;
    int required = -1;
    EXPECT_FALSE(seller.CanSellerAffordable(current, required));
    EXPECT_EQ(current, 12);
    EXPECT_EQ(required, 13);
    wallet->SetBalance(CurrencyID::ShopRefreshPoint, 13);
    EXPECT_TRUE(seller.CanSellerAffordable(current, required));
    // Asking a seller the buyer's question answers false and also overwrites the 13 left from the
    // call before, so the numbers belong to the latest call.
    EXPECT_FALSE(seller.CanBuyerFullFill(current, required));
    EXPECT_EQ(required, 0);

    // The buyer wants three copies, so two logs report 2 of 3 and the third completes the order.
    line.count = 3;
    Merchant buyer(2, &look, MerchantType::Buyer, 0, 0, {line});
    Add(economytest::kWood);
    Add(economytest::kWood);
    EXPECT_FALSE(buyer.CanBuyerFullFill(current, required));
    EXPECT_EQ(current, 2);
    EXPECT_EQ(required, 3);
    Add(economytest::kWood);
    EXPECT_TRUE(buyer.CanBuyerFullFill(current, required));
}

// The shipped table is what the street runs on: enough looks for three distinct slots, art that
// exists, a story per wave of the day and reward numbers that pay.
TEST_F(MerchantSlotAffordTest, TheShippedTableFillsTheStreet) {
    const MerchantTable& table = tables->table_merchant;
    const auto looks = table.GetPrototypes();
    EXPECT_GE(looks.size(), 3u);
    std::set<std::string> names;
    for (const auto* look : looks) {
        EXPECT_TRUE(engine::ReadAsset(look->icon).has_value()) << look->icon;
        EXPECT_NE(look->GetName(), look->name) << look->name;
        names.insert(look->GetName());
    }
    // A set drops repeats, so equal sizes mean that no two looks share a displayed name.
    EXPECT_EQ(names.size(), looks.size());
    EXPECT_TRUE(engine::ReadAsset(table.sellMark).has_value());
    EXPECT_TRUE(engine::ReadAsset(table.buyMark).has_value());
    // A wave that crossed midnight would clear the day's calls at every check.
    ASSERT_GT(table.interval, 0);
    EXPECT_EQ(1440 % static_cast<int>(table.interval), 0);
    // The casts around this line drop any fraction, so 240.5 would pass as 240; here whole minutes
    // are required.
    EXPECT_EQ(static_cast<float>(static_cast<int>(table.interval)), table.interval);
    const auto wavesPerDay = static_cast<std::size_t>(1440 / static_cast<int>(table.interval));
    // A day has 1440 minutes, so an interval of 240, for instance, needs exactly six stories, one
    // for each wave.
    ASSERT_EQ(table.timelyStories.size(), wavesPerDay);
    for (std::size_t i = 0; i < wavesPerDay; ++i) {
        EXPECT_NE(table.GetTimelyStory(static_cast<int>(i)), table.timelyStories[i]);
    }
    EXPECT_GT(table.vipTokenRange.y, table.vipTokenRange.x);
    EXPECT_GT(table.vipTokenRange.x, 0);
    EXPECT_GT(table.expectedRefreshRateRange.y, table.expectedRefreshRateRange.x);
    // With a cap below the top of the range, the highest rewards in that range could never be paid
    // in full.
    EXPECT_GE(table.vipTokenRewardHardCap, table.vipTokenRange.y);
    EXPECT_GT(table.buyerPriceOverflowGain, 0);
    EXPECT_GE(table.buyerPriceRoundStep, 1);
    EXPECT_GE(table.dailySummonTimesLimit, 1);
    EXPECT_FALSE(table.priceExchangeCurve.Keys().empty());
}

}  // namespace
