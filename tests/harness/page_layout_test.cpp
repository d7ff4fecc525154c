// The bench's own pages read cleanly: each page's panel starts below the top bar and holds its
// buttons within its padding, full touch targets clear of one another; the menu's panel is as tall
// as its lists, and an open screen's close button stands alone in the top bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "harness/bench_world.h"
#include "support/scene_boxes.h"

namespace {

using testsupport::SceneBox;

constexpr float kTouch = 72;
// Layout rounds to whole units.
constexpr float kSlack = 0.5f;
// Between the menu's two lists: the rule and the title of the SDK's screens.
constexpr float kMenuGap = 100;

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return testsupport::Overlap(a, b, kSlack);
}

TEST(BenchPages, EveryPageStandsBelowTheTopBarWithItsButtonsInsideItsPanel) {
    struct Case {
        const char* open;  // the menu's button of the page; null: the menu itself
        const char* panel;
        const char* buttons;
        const char* clearOf;  // a part of the page the panel must leave uncovered, if any
    };
    const Case cases[] = {
        {nullptr, "menuPanel", "screens", "menuContainer"},
        {"btnTools", "toolPanel", "buttons", nullptr},
        {"btnWidgets", "toolPanel", "buttons", "widgetColumn"},
        {"btnRanking", "rankPanel", "rankControls", nullptr},
    };
    harnesstest::BenchWorld world;
    auto& driver = world.Driver();
    for (const Case& c : cases) {
        const char* page = c.open != nullptr ? c.open : "menu";
        ASSERT_TRUE(driver.Tap("btnMenu")) << page;
        driver.Step();
        if (c.open != nullptr) {
            ASSERT_TRUE(driver.Tap(c.open)) << page;
            driver.Step();
        }
        // The flows place the buttons added from code at the next layout.
        world.Scene().Layout();
        engine::Node* bar = driver.Find("topBar");
        engine::Node* panel = driver.Find(c.panel);
        engine::Node* buttons = driver.Find(c.buttons);
        ASSERT_TRUE(bar != nullptr && panel != nullptr && buttons != nullptr) << page;
        EXPECT_LE(SceneBox(*panel).yMax(), SceneBox(*bar).yMin + kSlack) << page;
        // Buttons keep to the panel's padding, inside its border.
        engine::Node* body = panel->Find("body");
        ASSERT_NE(body, nullptr) << page;
        const engine::Rect bodyRect = SceneBox(*body);
        if (c.clearOf != nullptr) {
            engine::Node* other = driver.Find(c.clearOf);
            ASSERT_NE(other, nullptr) << page;
            EXPECT_FALSE(Overlap(SceneBox(*buttons), SceneBox(*other))) << page;
        }
        ASSERT_GT(buttons->ChildCount(), 1u) << page;
        std::vector<testsupport::NamedBox> boxes;
        for (std::size_t i = 0; i < buttons->ChildCount(); ++i) {
            const engine::Rect r = SceneBox(*buttons->Child(i));
            const std::string& name = buttons->Child(i)->Name();
            boxes.push_back({name, r});
            EXPECT_GE(std::min(r.width, r.height), kTouch) << page << " " << name;
        }
        SCOPED_TRACE(page);
        testsupport::ExpectInsideAndApart(boxes, bodyRect, kSlack);
        if (c.open == nullptr) {
            // The SDK's screens follow the panels' list with room for their title only, and the
            // panel ends below them (y points up).
            const engine::Rect list = SceneBox(*driver.Find("menuContainer"));
            const engine::Rect screens = SceneBox(*buttons);
            EXPECT_LE(list.yMin - screens.yMax(), kMenuGap);
            EXPECT_LE(screens.yMin - bodyRect.yMin, kSlack);
        } else {
            // The close button takes the menu button's place in the top bar, alone.
            engine::Node* close = driver.Find("btnCloseScreen");
            ASSERT_TRUE(close != nullptr && close->ActiveInHierarchy()) << page;
            EXPECT_TRUE(testsupport::Inside(SceneBox(*close), SceneBox(*bar), kSlack)) << page;
            EXPECT_EQ(driver.Find("btnMenu"), nullptr) << "hidden meanwhile: " << page;
        }
        if (c.open == nullptr) {
            ASSERT_TRUE(driver.Tap("btnMenu"));
        } else {
            ASSERT_TRUE(driver.Tap("btnCloseScreen")) << page;
        }
        driver.Step();
        if (c.open != nullptr) {
            EXPECT_NE(driver.Find("btnMenu"), nullptr) << page;
        }
    }
}

}  // namespace
