/*
 * Checks how UIItemPool copies a template, lends the copies out and takes them back. The fixture
 * hides the template row under the list, which is also the pool's root. Get takes released items
 * from Repo before it makes a new copy, and Release hides an item and puts it back under the root.
 */
#include "game/ui/framework/ui_item_pool.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "support/log_capture.h"

namespace {

using engine::Node;
using engine::testing::Driver;

struct ItemPool : testing::Test {
    Driver driver;
    // Members are initialised in order of declaration and these build on the ones above them, so
    // the order must stay.
    engine::Scene& scene = driver.GetScene();
    Node& list = scene.CreateNode("list");
    Node& row = scene.CreateNode("row", &list);
    Tolvo::UIItemPool pool;

    void SetUp() override {
        row.SetActive(false);
        pool.SetTemplate(row);
        pool.SetRoot(&list);
    }
};

TEST_F(ItemPool, NewCopiesComeOutActiveUnderTheRoot) {
    Node* copy = pool.CreateNew();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->ActiveSelf()) << "even from a hidden template";
    EXPECT_EQ(copy->Parent(), &list);

    testsupport::LogCapture log;
    Tolvo::UIItemPool empty;
    EXPECT_EQ(empty.Get(), nullptr);
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "the item pool has no template"));
}

TEST_F(ItemPool, ReleasingTwiceQueuesTheItemOnce) {
    Node* item = pool.Get();
    pool.Release(item);
    pool.Release(item);
    EXPECT_EQ(pool.Repo().size(), 1u);
    EXPECT_EQ(pool.Get(), item);
    // Had the double release queued the item twice, this Get would hand out the same node while it
    // is already in use.
    Node* next = pool.Get();
    EXPECT_NE(next, item) << "handed out once";
    EXPECT_EQ(pool.GetActiveItems(), (std::vector<Node*>{item, next}));
}

TEST_F(ItemPool, ReleaseKeepsTheLocalPlacementAndAcceptsStrangers) {
    Node& other = scene.CreateNode("other");
    other.SetLocalPosition({300, 300});
    Node* item = pool.Get();
    item->SetParent(other);
    item->SetLocalPosition({10, 20});
    item->SetLocalScale(0.5f);
    // Local values are kept, not the place in the scene: (10, 20) under a node at (300, 300)
    // becomes (10, 20) under the list.
    pool.Release(item);
    EXPECT_EQ(item->Parent(), &list);
    EXPECT_EQ(item->LocalPosition(), (base::Vec2{10, 20}));
    EXPECT_EQ(item->LocalScale(), (base::Vec2{0.5f, 0.5f}));
    EXPECT_FALSE(item->ActiveSelf());

    Node& stranger = scene.CreateNode("stranger");
    pool.Release(&stranger);
    EXPECT_EQ(pool.Repo().size(), 2u);
    EXPECT_EQ(stranger.Parent(), &list);
}

}  // namespace
