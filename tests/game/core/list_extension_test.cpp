/*
 * Checks the list helpers on small literal lists, with attention to empty lists and to lists of
 * unequal length.
 */
#include "game/core/list_extension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/driver.h"

namespace {

namespace List = Tolvo::ListExtension;

// Sorts by falling weight: a, b, c, d weigh 1, 3, 2, 5, so d comes first and a last. Both lists
// are changed in place and stay paired.
TEST(ListExtension, SortSwapsElementsAlongWithTheirWeights) {
    std::vector<std::string> list{"a", "b", "c", "d"};
    std::vector<double> weights{1, 3, 2, 5};
    List::Sort(list, weights);
    EXPECT_EQ(list, (std::vector<std::string>{"d", "b", "c", "a"}));
    EXPECT_EQ(weights, (std::vector<double>{5, 3, 2, 1}));

    std::vector<int> longer{10, 20, 30};
    // Two weights for three elements: 10 and 20 change places, and 30 keeps its position.
    std::vector<double> fewer{1, 2};
    List::Sort(longer, fewer);
    EXPECT_EQ(longer, (std::vector<int>{20, 10, 30})) << "only weighted elements take part";
}

TEST(ListExtension, PicksAndTexts) {
    engine::testing::Driver driver;
    EXPECT_EQ(List::Max(std::vector<int>{3, 9, 2}), 9);
    EXPECT_EQ(List::Max(std::vector<double>{-2.5, -1.5}), -1.5);
    // An empty list yields the type's default value, here zero, instead of failing.
    EXPECT_EQ(List::Last(std::vector<int>{}), 0);
    EXPECT_EQ(List::Last(std::vector<std::string>{"x", "y"}), "y");
    EXPECT_EQ(List::Join(std::vector<int>{1, 2, 3}, ", "), "1, 2, 3");
    EXPECT_EQ(List::Random(std::vector<std::string>{}), "");
    EXPECT_EQ(Tolvo::UtilExtensions::GetRandom(std::vector<int>{}), 0);
    const std::vector<int> three{4, 5, 6};
    // The picks are random, so the range is checked over twenty draws and not an exact value.
    for (int i = 0; i < 20; ++i) {
        const int pick = Tolvo::UtilExtensions::GetRandom(three);
        EXPECT_TRUE(pick >= 4 && pick <= 6);
    }
    std::vector<int> swapped{1, 2, 3};
    Tolvo::UtilExtensions::Swap(swapped, 0, 2);
    EXPECT_EQ(swapped, (std::vector<int>{3, 2, 1}));
}

}  // namespace
