// The buildings page's map on its own: how it covers the viewport, and how the overview folds.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/progression/building/view/simulation_view.h"

namespace {

// Fixture that builds the page's prefab in a fresh scene and attaches the view component to it.
// The fatal check on the node ends set-up early, and gtest then skips the test body, so page is
// never used while null.
class MapPage : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Node* node = driver.GetScene().Instantiate("building/SimulationView");
        ASSERT_NE(node, nullptr);
        page = &node->AddComponent<Tolvo::SimulationView>();
        driver.Run(0.1);
    }
    engine::testing::Driver driver;
    Tolvo::SimulationView* page = nullptr;
};

// The shipped map picture is 1400 x 2000; the content covers the viewport and its buffer at the
// picture's shape, along whichever side is short.
TEST_F(MapPage, TheMapCoversTheBufferedViewportAtThePicturesShape) {
    struct Case {
        base::Vec2 viewport;
        base::Vec2 content;
        float scale;
    };
    // With a buffer of a fifth, 1000 x 500 becomes 1200 x 600. At the picture's 0.7 shape a width
    // of 1200 gives a height of about 1714, which covers, so the width decides. For 400 x 1000 the
    // buffered height of 1200 decides and gives a width of 840, or 0.6 of 1400.
    for (const Case& c : {Case{{1000, 500}, {1200, 1200 / 0.7f}, 1200 / 1400.f},
                          Case{{400, 1000}, {840, 1200}, 0.6f}}) {
        page->mapRoot->SetSize(c.viewport);
        // Moved off centre first, so that the zero position checked below proves that InitMapSize
        // recentres the content.
        page->mapContent->SetLocalPosition({30, 40});
        page->InitMapSize();
        EXPECT_NEAR(page->mapContent->Size().x, c.content.x, 0.01);
        EXPECT_NEAR(page->mapContent->Size().y, c.content.y, 0.01);
        EXPECT_NEAR(page->mapScaling->LocalScale().x, c.scale, 1e-4);
        EXPECT_EQ(page->mapContent->LocalPosition(), (base::Vec2{0, 0}));
    }
}

TEST_F(MapPage, TheOverviewFoldsToItsWidthAndOpensToItsInset) {
    page->Init();
    EXPECT_TRUE(page->IsOverviewOpen());
    EXPECT_EQ(page->overviewRoot->LocalPosition().x, page->overviewExpandX);
    EXPECT_EQ(page->toggleDirection->LocalScale().x, -1);
    ASSERT_TRUE(driver.Tap("btnOverviewToggle"));
    // The fold is animated, so the clock runs slightly past its length before the end position is
    // read.
    driver.Run(page->overviewToggleTime + 0.1);
    EXPECT_FALSE(page->IsOverviewOpen());
    EXPECT_NEAR(page->overviewRoot->LocalPosition().x, -page->overviewWidth, 0.01);
    EXPECT_EQ(page->toggleDirection->LocalScale().x, 1);
    page->OnClickOverviewToggle();
    driver.Run(page->overviewToggleTime + 0.1);
    EXPECT_NEAR(page->overviewRoot->LocalPosition().x, page->overviewExpandX, 0.01);
}

TEST_F(MapPage, DraggingPansTheMapButNeverPastItsEdges) {
    page->mapRoot->SetSize({700, 1500});
    page->InitMapSize();
    const float reach = (page->mapContent->Size().y - 1500) / 2;  // 150 on the shipped picture
    ASSERT_GT(reach, 0);
    // A drag of 400 is far more than the reach of 150, so the content stops at the edge. The
    // checks compare absolute values, which leaves the sign of the movement open.
    ASSERT_TRUE(driver.Drag("mapRoot", {0, -400}));
    driver.Run(0.1);
    EXPECT_NEAR(std::abs(page->mapContent->LocalPosition().y), reach, 0.5);
    // The way back starts from the edge itself: 150 less 100 leaves 50. Had the overshoot of the
    // first drag been remembered, the content would not have moved yet.
    ASSERT_TRUE(driver.Drag("mapRoot", {0, 100}));
    driver.Run(0.1);
    EXPECT_NEAR(std::abs(page->mapContent->LocalPosition().y), reach - 100, 0.5);
}

}  // namespace
