// The skill page spans its sheet: the overview cards and the detail card reach its right edge,
// clear of each other and of the skill list, at a phone's 700x1500 and in a 3:4 window.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "support/scene_boxes.h"

namespace {

using testsupport::Overlap;
using testsupport::SceneBox;

// What may stay between the last card and the sheet's right edge: padding and border.
constexpr float kEdgeSlack = 24;

class SkillPageWidth : public testing::TestWithParam<base::Vec2> {};

TEST_P(SkillPageWidth, CardsAndDetailReachTheSheetsRightEdge) {
    engine::testing::Driver driver({.windowSize = GetParam()});
    engine::Node* page = driver.GetScene().Instantiate("skill/SkillView");
    ASSERT_NE(page, nullptr);
    page->SetSize(driver.GetScene().DesignSize());
    driver.GetScene().Layout();
    engine::Node* sheet = page->FindRecursive("sheet");
    engine::Node* list = page->FindRecursive("listScroll");
    engine::Node* detail = page->FindRecursive("detailCard");
    ASSERT_TRUE(sheet && list && detail);
    const engine::Rect paper = SceneBox(*sheet);
    const engine::Rect main = SceneBox(*page->FindRecursive("ovMain"));
    const engine::Rect internal = SceneBox(*page->FindRecursive("ovInternal"));
    const engine::Rect external = SceneBox(*page->FindRecursive("ovExternal"));
    EXPECT_FALSE(Overlap(main, internal));
    EXPECT_FALSE(Overlap(internal, external));
    EXPECT_LE(external.xMax(), paper.xMax());
    EXPECT_LE(paper.xMax() - external.xMax(), kEdgeSlack);
    const engine::Rect card = SceneBox(*detail);
    EXPECT_FALSE(Overlap(card, SceneBox(*list)));
    EXPECT_LE(card.xMax(), paper.xMax());
    EXPECT_LE(paper.xMax() - card.xMax(), kEdgeSlack);
    EXPECT_FALSE(Overlap(SceneBox(*page->FindRecursive("btnUpgrade")), SceneBox(*list)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, SkillPageWidth, testsupport::LayoutSizes(),
                         testsupport::LayoutSizeName);

}  // namespace
