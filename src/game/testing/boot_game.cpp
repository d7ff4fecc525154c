/*
 * Brings a scene to the point where a picture can start: either the whole game on its main screen,
 * or the overlay without a game. The game boot runs in a fixed order of platform build, scene,
 * window, start-up, guide, language and level, because the later steps act on managers that the
 * start-up creates.
 */
#include "game/testing/boot_game.h"

#include "engine/scene/window_layer.h"
#include "engine/testing/driver.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/guide/guide_manager.h"
#include "game/testing/late_game.h"
#include "game/testing/screen_language.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/panels.h"

namespace Tolvo {

namespace {

// A phone held sideways.
constexpr int kLandscapeWidth = 1500;
constexpr int kLandscapeHeight = 700;

}  // namespace

UIGame* BootGame(engine::testing::Driver& driver, const BootOptions& options) {
    PlatformSDK::SetBuild(EditorPlatformBuild());
    Game& game =
        BuildGameScene(driver.GetScene(), {.skipCloud = true, .minorGate = options.minorGate});
    if (options.landscape) {
        engine::ResizeWindow(driver.GetScene(), kLandscapeWidth, kLandscapeHeight);
    }
    driver.Run(options.enterSeconds);
    // The guide manager is looked up only now, after the start-up has had its time to run.
    if (auto* guide = GuideManager::Instance(); guide && options.guideDone) {
        guide->CompleteAllGuides();
    }
    if (options.settleSeconds > 0) {
        driver.Run(options.settleSeconds);
    }
    auto* manager = UIManager::Instance();
    UIGame* ui =
        game.CurrentGameState() == GameState::Playing && manager ? manager->GameUI() : nullptr;
    if (!ui) {
        return nullptr;
    }
    if (options.language) {
        UseScreenLanguage(*options.language);
    }
    // Level 0 skips this, but 1 does not: ReachLevel still works through the early quests and lets
    // three seconds pass for their toasts.
    if (options.level > 0 && !ReachLevel(driver, options.level)) {
        return nullptr;
    }
    return ui;
}

UIOverlay* BootOverlay(engine::testing::Driver& driver) {
    // Panels and texts are set up before the UIManager is asked to preload the overlay, which
    // draws on both.
    RegisterGamePanels();
    driver.GetScene()
        .CreateNode("localization")
        .AddComponent<LocalizationSystem::LocalizationManager>();
    auto& manager = driver.GetScene().CreateNode("ui").AddComponent<UIManager>();
    manager.PreloadPanel(PanelID::UIOverlay);
    return manager.Overlay();
}

}  // namespace Tolvo
