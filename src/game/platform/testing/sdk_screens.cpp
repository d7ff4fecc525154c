/*
 * Registers a test screen that boots the game, lays the SDK's loading overlay over it and reports
 * failure if either step does not succeed.
 */
#include "game/platform/testing/sdk_screens.h"

#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/core/game.h"
#include "game/testing/boot_game.h"
#include "sdk/ui/loading_ui.h"

namespace Tolvo {

void RegisterSdkScreens() {
    // A rewarded video loading over the battle.
    engine::testing::RegisterScreen("sdk_loading_overlay", [](engine::testing::Driver& driver) {
        if (!BootGame(driver)) {
            return false;
        }
        Veltra::LoadingUI* loading = Veltra::LoadingUI::Build(driver.GetScene());
        if (loading == nullptr) {
            return false;
        }
        loading->GetNode().SetActive(true);
        driver.Run(0.4);
        // The overlay must not disturb the game underneath: the state has to be Playing still
        // after the run.
        return Game::Instance()->CurrentGameState() == GameState::Playing;
    });
}

}  // namespace Tolvo
