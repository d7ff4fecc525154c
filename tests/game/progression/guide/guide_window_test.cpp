// In a 3:4 window the guide's tip dims the whole canvas and closes by a real tap, and the hand
// still lands on the control it points at.

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/guide/guide_manager.h"
#include "game/ui/framework/ui_button.h"
#include "support/scene_boxes.h"
#include "support/temp_dir.h"

namespace {

using Tolvo::GuideManager;

// Runs the whole game scene, since the canvas size, the mask and the hand's place depend on the
// real layout.
TEST(GuideInAThreeByFourWindow, TheTipCoversTheCanvasAndTheHandStaysOnItsTarget) {
    // Declared before the driver so that it is destroyed after it: the save folder outlasts the
    // game that writes there.
    testsupport::TempDir folder;
    engine::testing::Driver driver({.dataDir = folder.Path(), .windowSize = {1200, 1600}});
    // The platform build is chosen before the scene is built on top of it.
    Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
    auto& game = Tolvo::BuildGameScene(driver.GetScene(), {.skipCloud = true});
    driver.Run(3.0);
    ASSERT_EQ(game.CurrentGameState(), Tolvo::GameState::Playing);
    GuideManager& guide = *GuideManager::Instance();
    const base::Vec2 canvas = driver.GetScene().DesignSize();
    ASSERT_GT(canvas.x, 700.f);

    ASSERT_TRUE(guide.DebugSetGuideStepID(1000));
    // Step 1000 is one that ends on a kill and shows a tip, which is what this half of the test
    // needs.
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnEnemyDead);
    driver.Run(0.8);
    ASSERT_TRUE(guide.IsScreenTipShowing());
    const engine::Node* mask = guide.root->FindRecursive("screenMask");
    ASSERT_NE(mask, nullptr);
    // Boxes are read from laid-out nodes, so the layout is brought up to date first.
    driver.GetScene().Layout();
    const engine::Rect box = testsupport::SceneBox(*mask);
    // The mask may reach past the canvas but must not fall short on any of the four sides.
    EXPECT_LE(box.xMin, 0.f);
    EXPECT_LE(box.yMin, 0.f);
    EXPECT_GE(box.xMax(), canvas.x);
    EXPECT_GE(box.yMax(), canvas.y);
    // The button's own origin is mapped to scene coordinates, so the tap lands where the layout
    // really put it.
    ASSERT_TRUE(driver.TapAt(guide.btnScreenClose->GetNode().LocalToScene({0, 0})));
    driver.Run(0.8);
    EXPECT_FALSE(guide.IsScreenTipShowing());

    ASSERT_TRUE(guide.DebugSetGuideStepID(3000));
    driver.Run(0.5);
    driver.GetScene().Layout();
    driver.Step();
    const engine::Node* target = guide.EffectiveTarget();
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(guide.hand->GetNode().ActiveInHierarchy());
    const base::Vec2 tip = guide.hand->GetNode().WorldPosition();
    const base::Vec2 aim = target->WorldPosition();
    // One unit of play is allowed on each axis.
    EXPECT_NEAR(tip.x, aim.x, 1.f);
    EXPECT_NEAR(tip.y, aim.y, 1.f);
    Tolvo::PlatformSDK::Shutdown();
}

}  // namespace
