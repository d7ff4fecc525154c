/*
 * Checks a map that finds values by key but walks them in the order the keys were first inserted.
 * The tests mix inserting, overwriting, erasing, copying and moving, then compare the walked keys
 * and looked-up values, since the order and the index behind it must stay in step.
 */
#include "base/ordered_map.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Map = base::OrderedMap<std::string, int>;

std::vector<std::string> Keys(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

TEST(OrderedMap, WalksInFirstInsertionOrder) {
    Map map;
    EXPECT_TRUE(map.Insert("c", 1).second);
    map["a"] = 2;
    map.InsertOrAssign("b", 3);
    // Insert leaves an existing key alone, so "c" stays 1 and not 9.
    EXPECT_FALSE(map.Insert("c", 9).second);
    // Overwriting changes the value but not the place: "a" remains second.
    map.InsertOrAssign("a", 20);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(*map.Get("c"), 1);
    EXPECT_EQ(*map.Get("a"), 20);
    EXPECT_EQ(map.Get("z"), nullptr);
    EXPECT_EQ(map.Find("z"), map.end());
}

TEST(OrderedMap, EraseKeepsTheRestInOrderAndInPlace) {
    Map map{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    // Held across the erase of "b" to show that other entries do not move in memory.
    int& kept = *map.Get("c");
    EXPECT_TRUE(map.Erase("b"));
    EXPECT_FALSE(map.Erase("b"));
    EXPECT_EQ(&kept, map.Get("c"));
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "c", "d"}));

    // Erasing while walking, and a key inserted again goes to the end.
    for (auto it = map.begin(); it != map.end();) {
        // Erase returns the next position, because an erased iterator must not be advanced.
        it = it->second == 3 ? map.Erase(it) : std::next(it);
    }
    map["b"] = 5;
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "d", "b"}));
    EXPECT_FALSE(map.Contains("c"));
    EXPECT_EQ(map.Size(), 3u);
}

TEST(OrderedMap, CopiesAndMovesKeepTheirOwnIndex) {
    Map original{{"a", 1}, {"b", 2}};
    Map copy = original;
    copy.Erase("a");
    copy["c"] = 3;
    EXPECT_EQ(Keys(original), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(*original.Get("a"), 1);
    EXPECT_EQ(Keys(copy), (std::vector<std::string>{"b", "c"}));

    Map moved = std::move(copy);
    EXPECT_EQ(*moved.Get("c"), 3);
    // Lookup and erase must still work on the new owner after a move.
    moved.Erase("b");
    EXPECT_EQ(Keys(moved), (std::vector<std::string>{"c"}));

    original = moved;
    EXPECT_EQ(original, moved);
    EXPECT_NE(original, (Map{{"c", 4}}));
    // Equality includes order, so the same pairs inserted the other way round differ.
    EXPECT_NE((Map{{"a", 1}, {"b", 2}}), (Map{{"b", 2}, {"a", 1}}));
}

}  // namespace
