#include "game/testing/boot_game.h"

#include "engine/testing/driver.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/guide/guide_manager.h"
#include "game/testing/late_game.h"
#include "game/ui/framework/ui_manager.h"

namespace Tolvo {

namespace {

// Long enough for the start-up routine to reach play and its launch pop-ups to settle.
constexpr double kEnterSeconds = 3.0;

}  // namespace

UIGame* BootGame(engine::testing::Driver& driver, BootOptions options) {
    PlatformSDK::SetBuild(EditorPlatformBuild());
    Game& game = BuildGameScene(driver.GetScene(), {.skipCloud = true});
    driver.Run(kEnterSeconds);
    if (auto* guide = GuideManager::Instance()) {
        guide->CompleteAllGuides();
    }
    if (options.settleSeconds > 0) {
        driver.Run(options.settleSeconds);
    }
    auto* manager = UIManager::Instance();
    UIGame* ui =
        game.CurrentGameState() == GameState::Playing && manager ? manager->GameUI() : nullptr;
    if (ui && options.level > 0 && !ReachLevel(driver, options.level)) {
        return nullptr;
    }
    return ui;
}

}  // namespace Tolvo
