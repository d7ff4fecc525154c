/*
 * Registers the battle pictures, each in both languages, through one shared wrapper. The wrapper
 * boots a fresh game, gives up on the picture if no main screen or battle tab comes back, redraws
 * the texts and hands over to a short step that opens a pop-up or fights a boss. The steps reach
 * the fight through the BattleManager instance, which the boot has to have set up first.
 */
#include "game/testing/battle_screens.h"

#include <string>
#include <utility>

#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/view/attribute_summary_view.h"
#include "game/combat/view/battle_exp_view.h"
#include "game/combat/view/boss_detail_view.h"
#include "game/combat/view/boss_escape_confirm.h"
#include "game/combat/view/boss_result_view.h"
#include "game/testing/boot_game.h"
#include "game/testing/late_game.h"
#include "game/testing/screen_language.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

// Taps enough for any fight that the hero can win within the boss's time.
constexpr int kWholeFight = 40;

}  // namespace

// Each screen boots the game, then brings it to the screen as a player would.
void RegisterBattleScreens() {
    // The step is a plain function pointer, so the lambdas passed below can capture nothing. It
    // also returns void: only the boot decides whether the picture fails.
    const auto screen = [](const char* name, void (*prepare)(UIGame&, engine::testing::Driver&)) {
        RegisterInBothLanguages(name, [prepare](engine::testing::Driver& driver, Language lang) {
            UIGame* ui = BootGame(driver, {.settleSeconds = 0.5, .language = lang});
            if (!ui || !ui->battle) {
                return false;
            }
            // The game changes language through a restart; the screen is redrawn here.
            ui->RefreshData();
            prepare(*ui, driver);
            return true;
        });
    };
    screen("battle_attributes", [](UIGame& ui, engine::testing::Driver& driver) {
        ui.attributes->Show();
        driver.Run(0.5);
    });
    screen("battle_boss_preview", [](UIGame& ui, engine::testing::Driver& driver) {
        ui.bossDetailPop->Show();
        driver.Run(0.5);
    });
    // Each tap is followed by 1.05 seconds, so four taps leave the fight about 4.2 seconds old, or
    // less if it ends sooner.
    screen("battle_boss_fight", [](UIGame&, engine::testing::Driver& driver) {
        BattleManager::Instance()->StartBossChallenge();
        FightBoss(driver, 4);
    });
    screen("battle_boss_escape", [](UIGame& ui, engine::testing::Driver& driver) {
        BattleManager::Instance()->StartBossChallenge();
        FightBoss(driver, 2);
        ui.bossEscapePop->Show();
        driver.Run(0.5);
    });
    // A few taps, then the clock runs out: the only way a challenge is lost.
    screen("battle_boss_fail", [](UIGame&, engine::testing::Driver& driver) {
        auto* battle = BattleManager::Instance();
        battle->StartBossChallenge();
        FightBoss(driver, 3);
        // The time left is read after the taps, so this fits whatever limit the boss has; the
        // extra second carries the clock past zero.
        driver.Run(battle->BossTimeRemaining() + 1.0);
    });
    screen("battle_boss_win", [](UIGame&, engine::testing::Driver& driver) {
        BattleManager::Instance()->StartBossChallenge();
        FightBoss(driver, kWholeFight);
        // FightBoss stops once the challenge ends, but still runs 1.05 seconds after the last
        // blow. With this second that makes 2.05, past the 1.3 that late_game.cpp allows for a win
        // to show.
        driver.Run(1.0);
    });
    screen("battle_boss_next", [](UIGame& ui, engine::testing::Driver& driver) {
        BattleManager::Instance()->StartBossChallenge();
        FightBoss(driver, kWholeFight);
        driver.Run(1.0);
        // Continue belongs to the result pop-up, so it is pressed only after the wait that lets
        // the win show.
        ui.bossResultPop->OnClickWinContinue();
        driver.Run(0.5);
    });
    screen("battle_speed_pop", [](UIGame& ui, engine::testing::Driver& driver) {
        ReachLevel(driver, 3);
        ui.battleExpPop->Show();
        driver.Run(0.5);
    });
    screen("battle_speed_buff", [](UIGame&, engine::testing::Driver& driver) {
        ReachLevel(driver, 3);
        BattleManager::Instance()->MaxAttackSpeedBuff();
        driver.Run(12.0);
    });
}

}  // namespace Tolvo
