#include "game/testing/guide_screens.h"

#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/core/event_manager.h"
#include "game/progression/guide/guide_manager.h"
#include "game/testing/boot_game.h"

namespace Tolvo {

namespace {

bool StartAt(engine::testing::Driver& driver, int step) {
    auto* guide = BootGame(driver, {.guideDone = false}) ? GuideManager::Instance() : nullptr;
    return guide && guide->DebugSetGuideStepID(step);
}

}  // namespace

void RegisterGuideScreens() {
    // The hand on a closed-in tab bar: the guide points at the skill tab it has just opened.
    engine::testing::RegisterScreen("guide_hand_tab", [](engine::testing::Driver& driver) {
        if (!StartAt(driver, 3000)) {
            return false;
        }
        driver.Run(0.5);
        // The hand follows the tab once the bar has been laid out, as a drawn frame does.
        driver.GetScene().Layout();
        driver.Step();
        return true;
    });
    // The modal tip after a step, its icon grown in.
    engine::testing::RegisterScreen("guide_tip", [](engine::testing::Driver& driver) {
        if (!StartAt(driver, 1000)) {
            return false;
        }
        EventManager::TriggerEvent(GameEvent::OnEnemyDead);
        driver.Run(0.8);
        return GuideManager::Instance()->IsScreenTipShowing();
    });
}

}  // namespace Tolvo
