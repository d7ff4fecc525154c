/*
 * Checks two random generators and the weighted pick and shuffle built on one of them. Exact tests
 * cover range ends, empty ranges and repeatability for a seed, while the statistical ones count
 * many draws against an expected share. Seeds are fixed, so the counts are the same on each run of
 * the same code.
 */
#include "base/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "base/random_utils.h"
#include "base/seeded_random.h"

namespace {

using base::Random;
using base::SeededRandom;

TEST(Random, UnitMappingsReachTheirEnds) {
    constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
    EXPECT_EQ(base::UnitClosed(0), 0.0f);
    // The closed mapping must reach 1 when all bits are set, while the half-open one must stay
    // below it even after rounding.
    EXPECT_EQ(base::UnitClosed(kAllOnes), 1.0f);
    EXPECT_EQ(base::UnitHalfOpen(0), 0.0);
    EXPECT_LT(base::UnitHalfOpen(kAllOnes), 1.0);
}

TEST(Random, RangesKeepTheirEnds) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        const float ranged = random.Range(-2.5f, 4.0f);
        ASSERT_GE(ranged, -2.5f);
        ASSERT_LE(ranged, 4.0f);
        seen.insert(random.Range(-2, 2));
        ASSERT_LE(random.InsideUnitCircle().Length(), 1.0f + 1e-6f);
    }
    // Integer ranges exclude the upper end, so 2 never appears; the float form above may return
    // its upper end.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1}));
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
    EXPECT_EQ(random.Range(5, 5), 5);
    // With a reversed range the first argument comes back, as it does for an empty one.
    EXPECT_EQ(random.Range(5, 2), 5);
    // The span of the whole int range must not overflow (the sanitizer build checks).
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, RepeatsForASeed) {
    Random a(42);
    Random b(42);
    Random other(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const float value = a.Value();
        ASSERT_EQ(value, b.Value());
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
        // Single draws of two seeds may coincide, so one difference in a hundred rounds is enough.
        differs = differs || value != other.Value();
    }
    EXPECT_TRUE(differs);
}

TEST(SeededRandom, DrawsInHalfOpenRangesAndRepeats) {
    SeededRandom random(11);
    SeededRandom again(11);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const double value = random.NextDouble();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        ASSERT_EQ(value, again.NextDouble());
        const int below = random.Next(3);
        ASSERT_EQ(below, again.Next(3));
        seen.insert(below);
        const int ranged = random.Next(10, 12);
        ASSERT_TRUE(ranged == 10 || ranged == 11);
        // Keeps the two generators in step: a draw on one needs the same draw on the other, or the
        // next comparison fails.
        again.Next(10, 12);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(random.Next(0), 0);
    // A zero or negative bound gives 0 instead of an error.
    EXPECT_EQ(random.Next(-4), 0);
    EXPECT_EQ(random.Next(6, 6), 6);
}

TEST(WeightedRandom, PicksInProportionAndSaysWhenNothingCanBePicked) {
    Random random(3);
    const std::vector<int> none{0, 0};
    const std::vector<int> onlySecond{0, 5};
    const std::vector<int> oneToThree{1, 3};
    int firsts = 0;
    for (int i = 0; i < 4000; ++i) {
        // Weights that sum to zero leave nothing to pick, which -1 reports, as for an empty list.
        ASSERT_EQ(base::WeightedRandom(none, random), -1);
        ASSERT_EQ(base::WeightedRandom(onlySecond, random), 1);
        firsts += base::WeightedRandom(oneToThree, random) == 0 ? 1 : 0;
    }
    EXPECT_EQ(base::WeightedRandom({}, random), -1);
    // Weight 1 out of 4 over 4000 draws gives 1000. The standard deviation is about 27, so 120
    // leaves over four of them.
    EXPECT_NEAR(firsts, 1000, 120);
}

TEST(Shuffle, BothFormsAreUnbiasedPermutations) {
    Random random(5);
    const std::vector<int> source{0, 1, 2};
    std::map<std::vector<int>, int> inPlace;
    std::map<std::vector<int>, int> copied;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> items = source;
        base::Shuffle(items, random);
        ++inPlace[items];
        ++copied[base::Shuffled(source, random)];
    }
    EXPECT_EQ(source, (std::vector<int>{0, 1, 2}));
    for (const auto* counts : {&inPlace, &copied}) {
        // Three items have 3! = 6 orders, and each one must turn up.
        ASSERT_EQ(counts->size(), 6u);
        for (const auto& [order, count] : *counts) {
            // 6000 shuffles over 6 orders give 1000 apiece, with a standard deviation of about 29.
            EXPECT_NEAR(count, 1000, 150);
        }
    }
}

}  // namespace
