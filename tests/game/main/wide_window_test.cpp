#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/core/game.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/guide/guide_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"
#include "support/game_start.h"

namespace {

// The whole game in a 3:4 window, which widens the canvas past the design width: the main screen
// spans it with its safe area centred, so the controls at its edges stay on the canvas and answer.
TEST(WideWindow, TheMainScreenSpansTheCanvasAndItsEdgeControlsAnswerTaps) {
    engine::testing::Driver driver({.windowSize = {1200, 1600}});
    Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
    auto& game = testsupport::PlayGame(driver);
    ASSERT_EQ(game.CurrentGameState(), Tolvo::GameState::Playing);
    driver.Run(1.0);
    Tolvo::GuideManager::Instance()->CompleteAllGuides();
    driver.Run(0.2);

    const float canvas = driver.GetScene().DesignSize().x;
    ASSERT_GT(canvas, 700.f);
    Tolvo::UIGame* ui = Tolvo::UIManager::Instance()->GameUI();
    ASSERT_NE(ui, nullptr);
    EXPECT_FLOAT_EQ(ui->GetNode().Size().x, canvas);
    ASSERT_NE(ui->safeArea, nullptr);
    EXPECT_NEAR(ui->safeArea->WorldPosition().x, canvas / 2, 1.0);
    // The avatar sits at the left end of the top bar; a cut-off screen put its centre off the
    // canvas.
    const base::Vec2 avatar = ui->btnAvatar->GetNode().WorldPosition();
    EXPECT_GT(avatar.x, 0.f);
    EXPECT_TRUE(driver.Tap("btnAvatar"));
    Tolvo::PlatformSDK::Shutdown();
}

}  // namespace
