/*
 * Runs SimpleObjectPool against a live scene holding a root node and an inactive 40 by 40 template
 * beneath it. Copies come from Prewarm or Get, leave the idle store (Repo) when handed out and
 * return to it through Release or ReleaseAll, so the tests keep comparing that store with the
 * active list. The last test gives the pool a QML component instead of a node as its template.
 */
#include "game/core/simple_object_pool.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "engine/ui/view.h"
#include "support/log_capture.h"

namespace {

using engine::Node;
using engine::testing::Driver;

// Members are built in this order and destroyed in reverse. The driver has to stay first because
// the scene and both nodes are references obtained through it, and the pool goes away before they
// do.
struct ObjectPool : testing::Test {
    Driver driver;
    engine::Scene& scene = driver.GetScene();
    Node& root = scene.CreateNode("root");
    Node& original = scene.CreateNode("coin", &root);
    Tolvo::SimpleObjectPool pool;

    void SetUp() override {
        original.SetSize({40, 40});
        original.SetActive(false);
        pool.SetTemplate(original);
        pool.SetRoot(&root);
    }
};

TEST_F(ObjectPool, WithoutTemplateLogsAndHandsOutNothing) {
    testsupport::LogCapture log;
    Tolvo::SimpleObjectPool empty;
    EXPECT_EQ(empty.Get(), nullptr);
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "the pool has no template"));
    EXPECT_TRUE(empty.GetActiveItems().empty());
}

TEST_F(ObjectPool, PrewarmedCopiesWaitInactiveAndComeOutOldestFirst) {
    pool.Prewarm(2);
    ASSERT_EQ(pool.Repo().size(), 2u);
    Node* oldest = pool.Repo().front().lock().get();
    EXPECT_FALSE(oldest->ActiveSelf());
    EXPECT_EQ(oldest->Parent(), &root);
    EXPECT_EQ(oldest->Size(), (base::Vec2{40, 40}));
    Node* item = pool.Get();
    EXPECT_EQ(item, oldest);
    EXPECT_TRUE(item->ActiveInHierarchy());
    EXPECT_EQ(pool.GetActiveItems(), std::vector<Node*>{item});
    EXPECT_EQ(pool.Repo().size(), 1u);
}

TEST_F(ObjectPool, ReleaseReturnsUnderTheRootWhereItStandsInTheWorld) {
    Node& elsewhere = scene.CreateNode("elsewhere");
    elsewhere.SetLocalPosition({120, -80});
    Node* item = pool.Get();
    item->SetParent(elsewhere);
    item->SetLocalPosition({15, 25});
    // Positions are laid out and sampled before the release, since Release changes the parent and
    // the local offset of (15, 25) would then mean another place.
    scene.Layout();
    const base::Vec2 world = item->WorldPosition();
    pool.Release(item);
    pool.Release(nullptr);
    EXPECT_EQ(item->Parent(), &root);
    EXPECT_FALSE(item->ActiveSelf());
    EXPECT_NEAR(item->WorldPosition().x, world.x, 0.01);
    EXPECT_NEAR(item->WorldPosition().y, world.y, 0.01);
    EXPECT_TRUE(pool.GetActiveItems().empty());
    EXPECT_EQ(pool.Get(), item);
}

TEST_F(ObjectPool, CopiesDestroyedElsewhereAreReplacedAndClearDestroysTheRest) {
    Node* first = pool.Get();
    Node* second = pool.Get();
    pool.Release(first);
    // The copy dies while it lies idle in the store, so the next Get has to pass over its entry.
    // From here on the pointer is only compared, not followed.
    first->Destroy();
    Node* fresh = pool.Get();
    EXPECT_NE(fresh, first);
    EXPECT_EQ(pool.GetActiveItems(), (std::vector<Node*>{second, fresh}));
    pool.ReleaseAll();
    EXPECT_TRUE(pool.GetActiveItems().empty());
    EXPECT_EQ(pool.Repo().size(), 2u);
    pool.Clear();
    EXPECT_TRUE(pool.Repo().empty());
    // Destroyed nodes leave the tree on the next step, so the children are counted after it: the
    // template alone gives 1, and the copy made by the next Get gives 2.
    driver.Step();
    EXPECT_EQ(root.ChildCount(), 1u) << "only the template is left";
    Node* afterClear = pool.Get();
    ASSERT_NE(afterClear, nullptr);
    EXPECT_EQ(root.ChildCount(), 2u);
}

struct Shelf final : engine::View {
    engine::Template rowTemplate;

protected:
    void Bind(engine::Binder& b) override { b.Required(rowTemplate, "rowTemplate"); }
};

TEST_F(ObjectPool, CopiesAQmlComponentOfAView) {
    Node* page = scene.InstantiateSource(R"(
import QtQuick
Item {
    width: 700; height: 1500
    Component { id: rowTemplate; Rectangle { width: 300; height: 80 } }
    Item { id: rows }
})",
                                         "shelf");
    ASSERT_NE(page, nullptr);
    auto& shelf = page->AddComponent<Shelf>();
    ASSERT_TRUE(shelf.Bound());
    Tolvo::SimpleObjectPool rows;
    rows.SetTemplate(shelf.rowTemplate);
    rows.SetRoot(page->Find("rows"));
    Node* row = rows.Get();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Parent(), page->Find("rows"));
    EXPECT_EQ(row->Size(), (base::Vec2{300, 80}));
}

}  // namespace
