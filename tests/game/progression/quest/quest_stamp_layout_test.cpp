// The quest pop-up's done stamp, turned as it is drawn, stays clear of the rewards and of the
// button under it, at a phone's 700x1500 and in a 3:4 window.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace {

// The scene box around all four corners, so a turned node counts at its full reach.
engine::Rect SceneBox(const engine::Node& node) {
    const engine::Rect r = node.LocalRect();
    const std::array corners{
        node.LocalToScene({r.xMin, r.yMin}), node.LocalToScene({r.xMax(), r.yMin}),
        node.LocalToScene({r.xMin, r.yMax()}), node.LocalToScene({r.xMax(), r.yMax()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const auto& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin < b.xMax() && b.xMin < a.xMax() && a.yMin < b.yMax() && b.yMin < a.yMax();
}

class QuestStamp : public testing::TestWithParam<base::Vec2> {};

TEST_P(QuestStamp, LiesBetweenTheRewardsAndTheButton) {
    engine::testing::Driver driver({.windowSize = GetParam()});
    engine::Node* pop = driver.GetScene().Instantiate("quest/QuestDetailView");
    ASSERT_NE(pop, nullptr);
    engine::Node* stamp = pop->FindRecursive("completeLabel");
    engine::Node* button = pop->FindRecursive("btnConfirm");
    engine::Node* rewards = pop->FindRecursive("rewardResourceRoot");
    ASSERT_TRUE(stamp && button && rewards);
    stamp->SetActive(true);
    driver.GetScene().Layout();
    const engine::Rect seal = SceneBox(*stamp);
    EXPECT_FALSE(Overlap(seal, SceneBox(*button)));
    // The reward cells fill the top 222 units of their root, names included.
    const engine::Rect cells = SceneBox(*rewards);
    EXPECT_GE(cells.yMax() - seal.yMax(), 222.f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, QuestStamp,
                         testing::Values(base::Vec2{700, 1500}, base::Vec2{1200, 1600}),
                         [](const auto& p) {
                             return p.index == 0 ? std::string("Phone")
                                                 : std::string("ThreeByFour");
                         });

}  // namespace
