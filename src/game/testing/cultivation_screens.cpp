/*
 * Makes the pictures of the cultivation screen by playing to a battle level, filling the qi to a
 * chosen share and tapping the entrance. The screens then open a pop-up, start a breakthrough or
 * unlock milestones from that common state, and let a short time pass so the picture catches the
 * wanted moment. A failed boot or a tap that finds no button makes the picture fail.
 */
#include "game/testing/cultivation_screens.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/cultivation/view/cultivation_main_view.h"
#include "game/progression/cultivation/view/cultivation_overview_board.h"
#include "game/testing/boot_game.h"
#include "game/testing/screen_language.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

// Looks the view up afresh on each call, since every picture boots its own game; null when any
// link on the way is missing.
CultivationMainView* Screen() {
    auto* ui = UIManager::Instance();
    UIGame* game = ui ? ui->GameUI() : nullptr;
    return game && game->subUIController
               ? game->subUIController->GetSubUIInstance<CultivationMainView>(SUID::CultivationView)
               : nullptr;
}

// The qi of the current step's own gains, one a gain interval, until it holds `share` of what the
// breakthrough needs (1: the breakthrough just ready).
void Gather(CultivationManager& cultivation, double share) {
    const CVStep* step = cultivation.GetCurrentStepData();
    // A missing step or a gain below 1 gives 0 here, which skips the loop; otherwise it would add
    // nothing for ever, or read a null step.
    const double gain = step ? std::floor(step->expPerGain) : 0;
    // Whole gains can overshoot the share: with a need of 100, a gain of 7 and a share of 0.6,
    // filling from empty stops at 63, after nine gains.
    while (gain > 0 && cultivation.GetAccumulatedExp() < share * step->expNeed) {
        cultivation.AddExp(gain);
    }
}

// A hero who has come to battle level `level` and gathered `share` of the next breakthrough's
// qi, with the screen opened by a tap on its entrance.
bool OpenCultivation(engine::testing::Driver& driver, Language lang, int level, double share) {
    auto* cultivation = BootGame(driver, {.language = lang, .level = level})
                            ? CultivationManager::Instance()
                            : nullptr;
    if (!cultivation) {
        return false;
    }
    // Comes after the boot has reached the level, because the boss fights on the way may spend qi
    // on breakthroughs and move the hero to another step.
    Gather(*cultivation, share);
    driver.Run(1.0);
    if (!driver.Tap("btnCultivation")) {
        return false;
    }
    driver.Run(1.2);
    // A tap that lands but opens no view still counts as a failure, so callers may use Screen()
    // unchecked after a true result.
    return Screen() != nullptr;
}

void Register(const std::string& name, std::function<bool(engine::testing::Driver&)> make) {
    engine::testing::RegisterScreen(name, std::move(make));
}

}  // namespace

void RegisterCultivationScreens() {
    RegisterInBothLanguages("cultivation", [](engine::testing::Driver& d, Language language) {
        return OpenCultivation(d, language, 4, 0.6);
    });
    RegisterInBothLanguages("cultivation_board", [](engine::testing::Driver& d, Language language) {
        if (!OpenCultivation(d, language, 9, 0.6)) {
            return false;
        }
        // Both unlocks of milestone 1 are carried out directly, without the request that
        // late_game.cpp makes first; false is the free one there.
        CultivationManager::Instance()->ExecuteMilestoneUnlock(1, true);
        CultivationManager::Instance()->ExecuteMilestoneUnlock(1, false);
        // The unlocks' toasts play out before the board opens.
        d.Run(2.5);
        Screen()->OnClickOverview();
        d.Run(0.4);
        return true;
    });
    Register("cultivation_confirm", [](engine::testing::Driver& d) {
        // A share of 1 fills the qi to the full need before the upgrade button is tapped.
        if (!OpenCultivation(d, Language::ZhCN, 4, 1) || !d.Tap("btnUpgrade")) {
            return false;
        }
        d.Run(0.4);
        return true;
    });
    Register("cultivation_strike", [](engine::testing::Driver& d) {
        if (!OpenCultivation(d, Language::ZhCN, 4, 1)) {
            return false;
        }
        Screen()->StartUpgradeWorkflow();
        d.Run(0.65);
        return true;
    });
    Register("cultivation_banner", [](engine::testing::Driver& d) {
        if (!OpenCultivation(d, Language::ZhCN, 4, 1)) {
            return false;
        }
        // Goes straight to the breakthrough, with neither the button nor the workflow that
        // cultivation_strike starts.
        CultivationManager::Instance()->ConfirmUpgrade();
        d.Run(0.6);
        return true;
    });
    Register("cultivation_help", [](engine::testing::Driver& d) {
        if (!OpenCultivation(d, Language::ZhCN, 4, 0.6) || !d.Tap("btnInfo")) {
            return false;
        }
        d.Run(0.3);
        return true;
    });
}

}  // namespace Tolvo
