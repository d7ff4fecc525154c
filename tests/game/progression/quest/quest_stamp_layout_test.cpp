// The quest pop-up's done stamp, turned as it is drawn, stays clear of the rewards and of the
// button under it, at a phone's 700x1500 and in a 3:4 window.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "support/scene_boxes.h"

namespace {

using testsupport::Overlap;
using testsupport::SceneBox;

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

INSTANTIATE_TEST_SUITE_P(Sizes, QuestStamp, testsupport::LayoutSizes(),
                         testsupport::LayoutSizeName);

}  // namespace
