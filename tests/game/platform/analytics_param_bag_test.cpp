/*
 * Exercises the pooled parameter bag, whose typed setters and getters work on one slot per key. A
 * bag is followed out of the pool, back and out again; other tests look at how a slot's type and
 * the getters' out values answer, and the last one rents from several threads at once. The pool is
 * static and outlives a test, so its size is compared with a reading taken just before, not with a
 * fixed number.
 */
#include "game/platform/analytics/analytics_param_bag.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using Tolvo::Analytics::AnalyticsParamBag;
using Tolvo::Analytics::AnalyticsParamKey;
using Tolvo::Analytics::ParamType;
using Tolvo::Analytics::RentedBag;

TEST(AnalyticsParamBag, AReturnedBagComesBackEmptyAndKeepsNoText) {
    AnalyticsParamBag* first = nullptr;
    {
        RentedBag bag = AnalyticsParamBag::Rent();
        // Only the address is kept, for the comparison after Return; the handle itself is moved
        // away.
        first = bag.get();
        bag->SetString(AnalyticsParamKey::Quest_Name, "问道")
            .SetInt(AnalyticsParamKey::Level_ID, 3);
        AnalyticsParamBag::Return(std::move(bag));
    }
    RentedBag again = AnalyticsParamBag::Rent();
    EXPECT_EQ(again.get(), first);
    EXPECT_FALSE(again->HasValue(AnalyticsParamKey::Quest_Name));
    EXPECT_FALSE(again->HasValue(AnalyticsParamKey::Level_ID));
    // Starts with text so that the last check proves a failed lookup empties the out value.
    std::optional<std::string> text = "stale";
    EXPECT_FALSE(again->TryGetString(AnalyticsParamKey::Quest_Name, text));
    EXPECT_FALSE(text);
    // A second rent while the first is out is another bag; an empty handle changes nothing.
    RentedBag other = AnalyticsParamBag::Rent();
    EXPECT_NE(other.get(), again.get());
    const auto idle = AnalyticsParamBag::PoolSize();
    AnalyticsParamBag::Return(nullptr);
    EXPECT_EQ(AnalyticsParamBag::PoolSize(), idle);
}

TEST(AnalyticsParamBag, TheLastSetterDecidesTheSlotsType) {
    RentedBag bag = AnalyticsParamBag::Rent();
    bag->SetInt(AnalyticsParamKey::Level_ID, 5).SetString(AnalyticsParamKey::Level_ID, "x");
    EXPECT_EQ(bag->GetParamType(AnalyticsParamKey::Level_ID), ParamType::String);
    // The 9 must become 0: a lookup of the wrong type resets its out value as well as answering
    // false.
    int number = 9;
    EXPECT_FALSE(bag->TryGetInt(AnalyticsParamKey::Level_ID, number));
    EXPECT_EQ(number, 0);
    std::optional<std::string> text;
    EXPECT_TRUE(bag->TryGetString(AnalyticsParamKey::Level_ID, text));
    EXPECT_EQ(text, "x");
    // An absent text is still a String value.
    bag->SetString(AnalyticsParamKey::Level_ID, std::nullopt);
    EXPECT_TRUE(bag->TryGetString(AnalyticsParamKey::Level_ID, text));
    EXPECT_FALSE(text);
}

TEST(AnalyticsParamBag, KeysOutsideTheSlotsAreIgnored) {
    RentedBag bag = AnalyticsParamBag::Rent();
    for (const auto key : {AnalyticsParamKey::MaxCount, static_cast<AnalyticsParamKey>(-1),
                           static_cast<AnalyticsParamKey>(99)}) {
        bag->SetLong(key, 1).SetBool(key, true);
        EXPECT_EQ(bag->GetParamType(key), ParamType::None);
        bool flag = true;
        EXPECT_FALSE(bag->TryGetBool(key, flag));
        EXPECT_FALSE(flag);
    }
    bag->SetDouble(AnalyticsParamKey::Cultivation_Name, 1.5);  // the last usable key
    EXPECT_EQ(bag->GetParamType(AnalyticsParamKey::Cultivation_Name), ParamType::Double);
}

// Many threads renting at once never share a bag, and every bag comes empty.
TEST(AnalyticsParamBag, ThePoolIsSafeAcrossThreads) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 2000;
    std::atomic<int> clashes{0};
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        // t is copied because the loop goes on changing it; clashes is shared and outlives the
        // threads through the joins below.
        threads.emplace_back([t, &clashes] {
            for (int round = 0; round < kRounds; ++round) {
                RentedBag bag = AnalyticsParamBag::Rent();
                int seen = 0;
                if (bag->TryGetInt(AnalyticsParamKey::Level_ID, seen)) {
                    ++clashes;  // a rented bag must come empty
                }
                bag->SetInt(AnalyticsParamKey::Level_ID, t)
                    .SetString(AnalyticsParamKey::Skill_Name, "剑");
                // Gives other threads a turn between the write and the read, so a shared bag would
                // show another thread's number.
                std::this_thread::yield();
                if (!bag->TryGetInt(AnalyticsParamKey::Level_ID, seen) || seen != t) {
                    ++clashes;
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(clashes, 0);
}

}  // namespace
