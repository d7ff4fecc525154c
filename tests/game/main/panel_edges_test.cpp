// The tall panels that open over the main screen, at a phone's 700x1500 and a 3:4 window: each
// ends where the tab bar begins, so the tabs show whole below it and none of it lies over them,
// and its close seal lies whole on the canvas.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/economy/merchant/view/merchant_view.h"
#include "game/economy/treasure/view/treasure_collection_view.h"
#include "game/online/leaderboard/view/leaderboard_view.h"
#include "game/platform/platform_sdk.h"
#include "game/testing/late_game.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/subui/navigation.h"
#include "support/scene_boxes.h"

namespace {

using testsupport::Describe;
using testsupport::SceneBox;

struct TallPanel {
    const char* name;
    const char* panel;                                  // the paper sheet's id inside the view
    std::function<engine::Node*(Tolvo::UIGame&)> show;  // shows the view and answers its node
    std::function<void(Tolvo::UIGame&)> close;
};

const TallPanel kTallPanels[] = {
    {"treasures", "contentRoot",
     [](Tolvo::UIGame& ui) {
         ui.treasureView->Show();
         return &ui.treasureView->GetNode();
     },
     [](Tolvo::UIGame& ui) { ui.treasureView->Close(); }},
    {"merchants", "sheet",
     [](Tolvo::UIGame& ui) {
         ui.merchants->Show();
         return &ui.merchants->GetNode();
     },
     [](Tolvo::UIGame& ui) { ui.merchants->Hide(); }},
    {"leaderboard", "contentRoot",
     [](Tolvo::UIGame& ui) {
         ui.leaderboardPop->Show();
         return &ui.leaderboardPop->GetNode();
     },
     [](Tolvo::UIGame& ui) { ui.leaderboardPop->Close(); }},
};

class PanelEdges : public testing::TestWithParam<base::Vec2> {
protected:
    void TearDown() override {
        driver.reset();
        Tolvo::PlatformSDK::Shutdown();
    }

    std::unique_ptr<engine::testing::Driver> driver;
};

TEST_P(PanelEdges, EachTallPanelEndsAtTheTabBarsTop) {
    driver = std::make_unique<engine::testing::Driver>(
        engine::testing::DriverOptions{.windowSize = GetParam()});
    ASSERT_TRUE(Tolvo::StartLateGame(*driver));
    Tolvo::UIGame* ui = Tolvo::UIManager::Instance()->GameUI();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->navigation, nullptr);
    const float canvasHeight = driver->GetScene().DesignSize().y;
    for (const TallPanel& tall : kTallPanels) {
        SCOPED_TRACE(tall.name);
        engine::Node* view = tall.show(*ui);
        ASSERT_NE(view, nullptr);
        driver->Run(0.6);  // the pop-up's opening
        driver->GetScene().Layout();
        const engine::Node* sheet = view->FindRecursive(tall.panel);
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(sheet->ActiveInHierarchy());
        // Scene y points up: the tab bar's top is its box's upper edge, the sheet's foot its lower.
        const engine::Rect tabs = SceneBox(ui->navigation->GetNode());
        const engine::Rect box = SceneBox(*sheet);
        EXPECT_NEAR(box.yMin, tabs.yMax(), 0.5) << Describe(box) << " over " << Describe(tabs);
        EXPECT_LE(box.yMax(), canvasHeight);
        // The close seal at the sheet's corner stays whole on the canvas, clear of its edge.
        if (const engine::Node* close = view->FindRecursive("btnX")) {
            const engine::Rect seal = SceneBox(*close);
            EXPECT_GE(seal.xMin, 0.f) << Describe(seal);
            EXPECT_LE(seal.xMax(), driver->GetScene().DesignSize().x) << Describe(seal);
        }
        tall.close(*ui);
        driver->Run(0.6);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PanelEdges, testsupport::LayoutSizes(),
                         testsupport::LayoutSizeName);

}  // namespace
