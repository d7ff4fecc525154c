/*
 * Drives ActionList directly, with no engine around it, and records which handlers ran, in what
 * order and with what total.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/core/action.h"

namespace {

using Veltra::Action;
using Veltra::ActionList;

TEST(ActionListTest, HandlersRunFromASnapshotSoTheyMayChangeTheList) {
    ActionList<> list;
    std::vector<std::string> ran;
    Action<> late = [&] { ran.push_back("late"); };
    Action<> self;
    self = [&] {
        ran.push_back("self");
        list.Remove(self);  // removes itself while it runs
        list.Add(late);     // joins from the next delivery
    };
    list.Add(self);
    list.Add([&] { ran.push_back("second"); });
    list.Invoke();
    EXPECT_EQ(ran, (std::vector<std::string>{"self", "second"}));
    ran.clear();
    list.Invoke();
    // The first delivery took `self` out and put `late` behind `second`, so the new order shows
    // both changes at once.
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "late"}));
}

TEST(ActionListTest, CopiesOfAHandlerAreThatHandlerAndNoOtherIs) {
    ActionList<int> list;
    int total = 0;
    const Action<int> add = [&](int n) { total += n; };
    // The copy is under test.
    const Action<int> copy = add;  // NOLINT(performance-unnecessary-copy-initialization)
    const Action<int> same = [&](int n) { total += n; };
    EXPECT_TRUE(copy == add);
    EXPECT_FALSE(same == add);
    list.Add(add);
    list.Add(same);
    list.Remove(copy);
    list.Invoke(5);
    // Removing by `copy` takes out `add`, so `same` alone adds 5; 10 would mean nothing was
    // removed and 0 that both were.
    EXPECT_EQ(total, 5);
    EXPECT_EQ(list.Size(), 1u);
    list.Add(nullptr);
    EXPECT_EQ(list.Size(), 1u) << "no handler is not kept";
}

}  // namespace
