/*
 * Deals items from a YateCollection, a bag that hands out its whole content in random order before
 * it starts another round. The tests check full rounds, the rule against equal neighbours where
 * two rounds meet, and the small bags in which that rule leaves little or no choice. Each test
 * passes its own seeded generator, so its sequence is repeatable.
 */
#include "game/core/yate_collection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Tolvo::YateCollection;

TEST(YateCollection, EachRoundDealsEveryItemOnceAndNeverRepeatsAcrossRounds) {
    base::Random random(7);
    const std::vector<int> items{1, 2, 3, 4, 5};
    YateCollection<int> bag(items, true, &random);
    // Zero is not among the items, so the first draw passes. The variable lives outside the round
    // loop and so also compares the last item of a round with the first of the next.
    int previous = 0;
    for (int round = 0; round < 50; ++round) {
        std::vector<int> dealt;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const int item = bag.Next();
            EXPECT_NE(item, previous);
            previous = item;
            dealt.push_back(item);
        }
        std::sort(dealt.begin(), dealt.end());
        EXPECT_EQ(dealt, items) << "round " << round;
    }
}

TEST(YateCollection, SmallBags) {
    base::Random random(3);
    // Each round deals both items and may not open with the one just dealt, which leaves strict
    // alternation.
    YateCollection<std::string> pair({"sword", "fist"}, false, &random);
    std::string last = pair.Next();
    for (int i = 0; i < 40; ++i) {
        const std::string next = pair.Next();
        EXPECT_NE(next, last) << "a bag of two alternates";
        last = next;
    }
    YateCollection<int> single({9}, true, &random);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(single.Next(), 9);
    }
}

TEST(YateCollection, BagOfEqualItemsDealsThemInsteadOfReshufflingForEver) {
    base::Random random(1);
    // Every candidate equals the last item dealt, so no order can avoid a repeat and Next has to
    // return one anyway.
    YateCollection<int> same({4, 4, 4}, true, &random);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(same.Next(), 4);
    }
}

TEST(YateCollection, ResetForgetsTheLastItem) {
    base::Random random(11);
    YateCollection<int> bag({1, 2}, false, &random);
    const int first = bag.Next();
    bool repeatedAfterReset = false;
    for (int i = 0; i < 40 && !repeatedAfterReset; ++i) {
        bag.Reset();
        repeatedAfterReset = bag.Next() == first;
    }
    EXPECT_TRUE(repeatedAfterReset) << "after a reset the last item may come first again";
}

}  // namespace
