/*
 * Checks the vertical and horizontal loop scrollers, which show a long list with a few recycled
 * items. Make adds a scroller to a list on the page, gives it the row template and the visible
 * count, then calls Init; SetDataCount afterwards sizes the content and binds the first rows. Each
 * binding appends its row index to updates, so a test sees what was rebound. Rows are 120 long
 * with a gap of 10, which gives the step of 130 used in the expected positions.
 */
#include "game/ui/widgets/ui_loop_scroller.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace {

using engine::Node;
using engine::testing::Driver;

constexpr const char* kPage = R"(
import QtQuick
import Moxian.Engine
import Moxian.Kit
Item {
    width: 700; height: 1500
    LoopList { id: list; x: 50; y: 300; width: 600; height: 600  }
    LoopList {
        id: strip; x: 50; y: 1000; width: 600; height: 200; horizontal: true
    }
    Rectangle { id: rowTemplate; width: 560; height: 120; color: Theme.paperShade }
}
)";

struct LoopListTest : testing::Test {
    Driver driver;
    Node* page = nullptr;
    Node* rowTemplate = nullptr;
    std::vector<int> updates;

    void SetUp() override {
        page = driver.GetScene().InstantiateSource(kPage, "loop_page");
        ASSERT_NE(page, nullptr);
        rowTemplate = page->Find("rowTemplate");
        rowTemplate->SetActive(false);
        driver.Step();
    }
    template <class T>
    T& Make(const char* id, int visible) {
        auto& list = page->Find(id)->AddComponent<T>();
        list.itemTemplate = rowTemplate;
        list.visibleCount = visible;
        list.Init([this](int index, Node&) { updates.push_back(index); });
        return list;
    }
    // ActiveItems also holds spare items that have no row, so the shown ones are told apart by
    // their own active flag.
    static int ShownCount(const Tolvo::UILoopScrollerBase& list) {
        int shown = 0;
        for (const Node* item : list.ActiveItems()) {
            shown += item->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(LoopListTest, DraggingALongListRecyclesTheSameItemsAndShowsTheRowsUnderTheView) {
    auto& list = Make<Tolvo::UILoopScroller>("list", 4);
    list.SetDataCount(1000);
    // Four visible rows plus two spare items make six.
    ASSERT_EQ(list.ActiveItems().size(), 6u);
    EXPECT_EQ(list.Content()->Size().y, 1000 * 120 + 999 * 10);
    EXPECT_EQ(list.Content()->ChildCount(), 6u);
    EXPECT_EQ(updates, (std::vector<int>{0, 1, 2, 3, 4, 5}));

    const std::vector<Node*> before = list.ActiveItems();
    const base::Vec2 start = page->Find("list")->WorldPosition();
    std::vector<base::Vec2> path;
    // 41 points from -250 to 250 in steps of 12.5. As the first step only begins the drag, one
    // pass moves the list by 487.5 and six passes by 2925, so the first row in view is 2925 / 130,
    // rounded down to 22.
    for (int i = 0; i <= 40; ++i) {
        path.push_back(start + base::Vec2{0, -250.f + 12.5f * static_cast<float>(i)});
    }
    for (int round = 0; round < 6; ++round) {
        driver.DragPath(path);
        driver.Step();
    }
    const double offset = list.ScrollPosition();
    // The first step of each drag only begins it.
    EXPECT_NEAR(offset, 6 * (500 - 12.5), 0.5);
    const int first = static_cast<int>(std::floor(offset / 130.0));

    list.ScrollTo(-40);
    EXPECT_EQ(list.ScrollPosition(), 0.f);
    list.ScrollTo(1e9f);
    EXPECT_EQ(list.ScrollPosition(), 1000 * 130 - 10 - 600) << "the last row ends the list";
    std::reverse(path.begin(), path.end());
    driver.DragPath(path);
    driver.Step();
    // The list ends at 129390. The reversed drag goes back 487.5 to 128902.5, and dividing by 130
    // gives 991 as the first row.
    EXPECT_EQ(list.ActiveItems()[0]->Item()->y(), 130 * (995 - 4));
    list.ScrollTo(static_cast<float>(offset));
    driver.Step();

    EXPECT_EQ(list.ActiveItems(), before) << "no item is made or dropped while scrolling";
    EXPECT_EQ(list.Content()->ChildCount(), 6u);
    EXPECT_EQ(updates.back(), first + 5);
    for (int i = 0; i < 6; ++i) {
        const Node& item = *list.ActiveItems()[static_cast<std::size_t>(i)];
        EXPECT_TRUE(item.ActiveSelf());
        EXPECT_DOUBLE_EQ(item.Item()->y(), 130.0 * (first + i)) << "item " << i;
        EXPECT_DOUBLE_EQ(item.Item()->x(), 20.0) << "centred across the content";
    }
}

TEST_F(LoopListTest, ScrollingLessThanAStepRebindsNothing) {
    auto& list = Make<Tolvo::UILoopScroller>("list", 4);
    list.topPadding = 30;
    list.SetDataCount(50);
    updates.clear();
    // (159 - 30) / 130 is still below 1, so row 0 stays first. One unit more reaches 1, and then
    // all six items are rebound, not only the one that comes into view.
    list.ScrollTo(30 + 129);
    driver.Step();
    EXPECT_TRUE(updates.empty());
    list.ScrollTo(30 + 130);
    driver.Step();
    EXPECT_EQ(updates, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_DOUBLE_EQ(list.ActiveItems()[0]->Item()->y(), 30.0 + 130.0);
}

TEST_F(LoopListTest, ShortAndEmptyListsHideTheSpareItems) {
    auto& list = Make<Tolvo::UILoopScroller>("list", 8);
    list.topPadding = 12;
    list.bottomPadding = 8;
    list.SetDataCount(5);
    list.ScrollTo(300);
    driver.Step();
    EXPECT_EQ(ShownCount(list), 5) << "the first index stays 0 wherever the view is";
    EXPECT_TRUE(list.ActiveItems()[0]->ActiveSelf());
    EXPECT_DOUBLE_EQ(list.ActiveItems()[0]->Item()->y(), 12.0);

    list.SetDataCount(-3);
    EXPECT_EQ(list.DataCount(), 0);
    EXPECT_EQ(ShownCount(list), 0);
    // The negative count was taken as 0, and with no rows no gap is counted either: 12 + 8 = 20.
    EXPECT_EQ(list.Content()->Size().y, 20.f) << "only the paddings remain";
}

TEST_F(LoopListTest, InitRunsOnceAndAListWithoutCallbackStillPlacesItsItems) {
    auto& list = page->Find("list")->AddComponent<Tolvo::UILoopScroller>();
    list.itemTemplate = rowTemplate;
    list.visibleCount = 2;
    list.Init(nullptr);
    // Has no effect, because the first Init counts even though it was given no callback; updates
    // therefore stays empty.
    list.Init([this](int index, Node&) { updates.push_back(index); });
    list.SetDataCount(3);
    EXPECT_EQ(list.ActiveItems().size(), 4u);
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(ShownCount(list), 3);
    EXPECT_DOUBLE_EQ(list.ActiveItems()[2]->Item()->y(), 260.0);
}

TEST_F(LoopListTest, JumpToIndexCentresTheItemWithinTheContent) {
    auto& strip = Make<Tolvo::UIHorizontalLoopScroller>("strip", 4);
    strip.leftPadding = 20;
    strip.SetDataCount(30);
    // Width 20 + 30 x 120 + 29 x 10 = 3910; viewport 600.
    struct Case {
        int index;
        double expected;
    };
    // Index 10 starts at 20 + 1300; adding half an item and taking off half the viewport gives
    // 1080. Index 1 would give -90 and becomes 0, while 99 is past the end and stops at 3310, the
    // content less the viewport.
    for (const Case c :
         std::array<Case, 4>{{{10, 20 + 1300 + 60 - 300}, {99, 3910 - 600}, {-4, 0}, {1, 0}}}) {
        strip.JumpToIndex(c.index, false, 0);
        EXPECT_DOUBLE_EQ(strip.ScrollPosition(), c.expected) << "index " << c.index;
    }
    strip.JumpToIndex(10, false, 0);
    // (1080 - 20) / 130 is about 8.15, so the first item holds row 8.
    EXPECT_DOUBLE_EQ(strip.ActiveItems()[0]->Item()->x(), 20 + 130.0 * 8);

    strip.JumpToIndex(0, true, 0.5f);
    driver.Run(0.25);
    const double midway = strip.ScrollPosition();
    EXPECT_GT(midway, 0.0);
    EXPECT_LT(midway, 1080.0);
    driver.Run(0.35);
    EXPECT_DOUBLE_EQ(strip.ScrollPosition(), 0.0);
    EXPECT_DOUBLE_EQ(strip.ActiveItems()[0]->Item()->x(), 20.0);
}

TEST_F(LoopListTest, ANarrowContentStaysAtTheStart) {
    auto& strip = Make<Tolvo::UIHorizontalLoopScroller>("strip", 4);
    strip.SetDataCount(3);
    // The content is 3 x 120 + 2 x 10 = 380 wide, less than the viewport of 600. Centring index 2
    // would ask for 260 + 60 - 300 = 20, yet there is nothing to scroll, so the position stays 0.
    strip.JumpToIndex(2, false, 0);
    EXPECT_DOUBLE_EQ(strip.ScrollPosition(), 0.0);
}

}  // namespace
