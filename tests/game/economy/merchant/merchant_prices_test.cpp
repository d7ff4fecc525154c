/*
 * Checks the prices merchants ask and pay, and the weighted draw of a buyer, against numbers
 * worked out by hand. The fixture overwrites the merchant, economy and shop tables after the
 * street is set up, and the tests then change single values between calls, which works because the
 * prices are computed from the tables at the time of the call. A negative number of refreshes
 * stands for odds that could not be evaluated, and the price functions must accept it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/economy/merchant/merchant_fixture.h"
#include "support/log_capture.h"

namespace {

using namespace Tolvo;

// Prices against the worked table: tokens 50..200 over 10..100 refreshes, cap 500, gain 1, step
// 10, no curve; and sellers at 10 tokens a point with at most 100 points stored.
class MerchantPriceTest : public merchanttest::MerchantTest {
protected:
    void SetUp() override {
        MerchantTest::SetUp();
        auto& table = tables->table_merchant;
        table.vipTokenRange = {50, 200};
        table.expectedRefreshRateRange = {10, 100};
        table.vipTokenRewardHardCap = 500;
        table.buyerPriceOverflowGain = 1;
        table.buyerPriceRoundStep = 10;
        table.priceExchangeCurve = {};
        tables->table_economy.refreshPointTransformRate = 10;
        // Lowering each limit to at most 100 and then setting the last one to exactly 100 makes
        // the highest limit 100 whatever the shipped table holds.
        for (auto& vip : tables->table_shop.vipConfigs) {
            vip.pointSaveMax = std::min(vip.pointSaveMax, 100);
        }
        tables->table_shop.vipConfigs.back().pointSaveMax = 100;
    }
};

TEST_F(MerchantPriceTest, BuyersPayAlongTheRangeAndApproachTheCapAboveIt) {
    const struct {
        double refreshes;
        int reward;
    } rows[] = {{-1, 200},  {0, 50},    {5, 50},    {10, 50},   {55, 120},
                {100, 200}, {145, 320}, {190, 390}, {1000, 500}};
    // 55 lies halfway between 10 and 100, so it gives 50 + 150 * 0.5 = 125, stepped to 120. 145
    // lies half a range width above the top, where 200 + 300 * (1 - e^-0.5) is about 318, stepped
    // to 320. Below 10 the price stays at 50, and unknown odds pay the top of the range, 200.
    for (const auto& row : rows) {
        EXPECT_EQ(merchants->GetBuyerPrice(row.refreshes), row.reward) << row.refreshes;
    }
    auto& table = tables->table_merchant;
    table.expectedRefreshRateRange = {40, 40};  // no range: the top of the tokens, stepped
    table.vipTokenRange = {50, 205};
    // 3 lies below 40 but still pays the top: 205 / 10 is 20.5, which goes to the even 20 and so
    // to 200.
    EXPECT_EQ(merchants->GetBuyerPrice(3), 200);
    table.vipTokenRange = {0, 0};  // the constructor's range pays nothing, unknown odds 1
    table.vipTokenRewardHardCap = 0;
    EXPECT_EQ(merchants->GetBuyerPrice(30), 0);
    EXPECT_EQ(merchants->GetBuyerPrice(-1), 1);

    // Halves go to the even multiple: 12.5 steps become 12 and 13.5 become 14.
    EXPECT_EQ(MerchantManager::RoundToStep(125, 10), 120);
    EXPECT_EQ(MerchantManager::RoundToStep(135, 10), 140);
    EXPECT_EQ(MerchantManager::RoundToStep(37, 1), 37);
}

TEST_F(MerchantPriceTest, ACurveShapesTheMainRangeOnly) {
    auto& table = tables->table_merchant;
    table.priceExchangeCurve = base::AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 2}});
    const float g = merchants->EvaluateBuyerPriceCurve(0.5f);
    EXPECT_LT(g, 0.5f);  // the shipped kind of curve: slow at first
    const int expected =
        MerchantManager::RoundToStep(static_cast<int>(std::nearbyint(50.f + 150.f * g)), 10);
    EXPECT_EQ(merchants->GetBuyerPrice(55), expected);
    // Above the range the curve has no say, so this is the same 320 as without one.
    EXPECT_EQ(merchants->GetBuyerPrice(145), 320);
    EXPECT_FLOAT_EQ(merchants->EvaluateBuyerPriceCurve(2), 1);
}

TEST_F(MerchantPriceTest, SellersAskRefreshWorthInPointsNarrowedBeforeTheCeiling) {
    const struct {
        double refreshes;
        int points;
    } rows[] = {{-1, 100}, {0, 1}, {50, 6}, {1000, 100}, {50.0000001, 6}, {50.1, 7}};
    // The rows below the limit fit refreshes / 10 rounded up, plus one: 50 gives 6 and 50.1 gives
    // 7. As a float 50.0000001 is exactly 50, so it must not tip over to 7. Unknown odds ask the
    // full 100 points.
    for (const auto& row : rows) {
        EXPECT_EQ(merchants->GetSellerItemPrice(row.refreshes), row.points) << row.refreshes;
    }
    tables->table_economy.refreshPointTransformRate = 0;
    EXPECT_EQ(merchants->GetSellerItemPrice(50), 0);
}

TEST_F(MerchantPriceTest, AnItemCostsTheSameForEveryShopLevel) {
    const double top = merchants->GetExpectedRefreshesForMerchantPrice(economytest::kIronSword);
    ASSERT_GT(top, 0);
    shop->CurrentShopLevel = 1;
    EXPECT_EQ(merchants->GetExpectedRefreshesForMerchantPrice(economytest::kIronSword), top);
    testsupport::LogCapture log;
    // An item that cannot be evaluated yields a negative value and a warning, the same negative
    // input the price tests feed in.
    EXPECT_LT(merchants->GetExpectedRefreshesForMerchantPrice(economytest::kDragonSword), 0);
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning,
                             "Failed to evaluate expected refreshes for item 1006"));
}

TEST_F(MerchantPriceTest, ABuyerAfterATopItemLeansTowardsTheBottomOfItsBand) {
    const std::vector<BuyerItemCandidate> pool = {{1, MerchantItemCategory::Material, 100, 0.f},
                                                  {2, MerchantItemCategory::Material, 100, 1.f}};
    // Without jitter the weights depend on the scores alone, so the shares below can be worked
    // out.
    tables->table_merchant.buyerQualityAutoBalanceJitter = 0;
    base::SeededRandom rng(7);
    int low = 0;
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        low += merchants->PickWeightedBuyerCandidate(pool, &rng, 1.f)->itemID == 1;
    }
    // After a score of 1 the bottom item weighs twice the top one, hence 2 of 3 draws. With 3000
    // draws the standard error is about 0.009, well inside the tolerance.
    EXPECT_NEAR(low / static_cast<double>(kDraws), 2.0 / 3.0, 0.04);
    low = 0;
    for (int i = 0; i < kDraws; ++i) {  // the first buyer of a wave: plain weight
        low += merchants->PickWeightedBuyerCandidate(pool, &rng, std::nullopt)->itemID == 1;
    }
    EXPECT_NEAR(low / static_cast<double>(kDraws), 0.5, 0.04);
    EXPECT_FALSE(merchants->PickWeightedBuyerCandidate({}, &rng, 1.f));
    EXPECT_FALSE(merchants->PickWeightedBuyerCandidate(pool, nullptr, 1.f));
}

}  // namespace
