/*
 * Checks that JSON text becomes typed rows or one record, and that a bad value gives an error
 * saying where it sits. The row types are described with Boost.Describe, so names in the JSON and
 * in the error paths are the C++ member names. LoadTable takes an array and puts the row in its
 * errors, while LoadRecord takes one object and names no row. The result of either is tested as a
 * bool before its value or error is read.
 */
#include "base/table_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace table_test {

struct Reward {
    int currency = 0;
    double amount = 0;
};
// The description holds just the members listed here, so a field added to the struct must be added
// to this list as well.
BOOST_DESCRIBE_STRUCT(Reward, (), (currency, amount))

struct ItemRow {
    int id = 0;
    std::string name;
    std::vector<Reward> rewards;
};
BOOST_DESCRIBE_STRUCT(ItemRow, (), (id, name, rewards))

struct Params {
    double defaultAdCoinAmount = 0;
    base::Vec2 coinMultipleRange;
};
BOOST_DESCRIBE_STRUCT(Params, (), (defaultAdCoinAmount, coinMultipleRange))

}  // namespace table_test

namespace {

using base::LoadTable;
using table_test::ItemRow;

TEST(TableLoader, ReadsRows) {
    // The first row has no rewards and the second no name: an absent field is no error.
    const auto rows = LoadTable<ItemRow>(
        "items.json",
        R"([{"id":1,"name":"sword"},{"id":2,"rewards":[{"currency":3,"amount":2.5}]}])");
    ASSERT_TRUE(rows) << rows.error().ToString();
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].name, "sword");
    ASSERT_EQ((*rows)[1].rewards.size(), 1u);
    EXPECT_EQ((*rows)[1].rewards[0].amount, 2.5);
}

TEST(TableLoader, NamesFileRowAndFieldOfABadValue) {
    // Rows count from 0. The id follows in parentheses when the row has one, even of the wrong
    // type, as with x.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"([{"id":1},{"id":1002,"rewards":[{"currency":1},{"currency":"coin"}]}])",
         "items.json, row 1 (id 1002), field rewards[1].currency: expected integer, got string"},
        {R"([{"id":"x"}])", "items.json, row 0 (id x), field id: expected integer, got string"},
        {R"([{"name":"no id","levle":3}])", "items.json, row 0, field levle: unknown field"},
        {R"([{"id":1},null])", "items.json, row 1: expected object, got null"},
        {R"({"id":1})", "items.json: expected an array of rows, got object"},
    };
    for (const auto& c : cases) {
        const auto rows = LoadTable<ItemRow>("items.json", c.text);
        ASSERT_FALSE(rows) << c.text;
        EXPECT_EQ(rows.error().ToString(), c.error);
    }
    // The array is never closed. Just the start of the message is compared, which leaves the rest
    // of its wording free.
    const auto broken = LoadTable<ItemRow>("items.json", R"([{"id":1},)");
    ASSERT_FALSE(broken);
    EXPECT_THAT(broken.error().ToString(),
                testing::StartsWith("items.json: parse error at line 1"));

    const auto rows = LoadTable<ItemRow>("items.json", R"([{"id":7,"name":5}])");
    ASSERT_FALSE(rows);
    EXPECT_EQ(rows.error().row, 0u);
    EXPECT_EQ(rows.error().rowId, "7");
    EXPECT_EQ(rows.error().field, "name");
}

TEST(TableLoader, ReadsASingleRecordTable) {
    const auto params = base::LoadRecord<table_test::Params>(
        "params.json", R"({"defaultAdCoinAmount":500,"coinMultipleRange":{"x":2,"y":5}})");
    ASSERT_TRUE(params) << params.error().ToString();
    EXPECT_EQ(params->coinMultipleRange, (base::Vec2{2, 5}));

    const auto bad =
        base::LoadRecord<table_test::Params>("params.json", R"({"coinMultipleRange":{"x":"2"}})");
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().ToString(),
              "params.json, field coinMultipleRange.x: expected number, got string");
}

}  // namespace
