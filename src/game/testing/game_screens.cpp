#include "game/testing/game_screens.h"

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/view/attribute_summary_view.h"
#include "game/combat/view/battle_exp_view.h"
#include "game/combat/view/boss_detail_view.h"
#include "game/combat/view/boss_escape_confirm.h"
#include "game/combat/view/boss_result_view.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/panels.h"

namespace Tolvo {

namespace {

UIOverlay* MakeOverlay(engine::testing::Driver& driver) {
    RegisterGamePanels();
    driver.GetScene()
        .CreateNode("localization")
        .AddComponent<LocalizationSystem::LocalizationManager>();
    auto& manager = driver.GetScene().CreateNode("ui").AddComponent<UIManager>();
    manager.PreloadPanel(PanelID::UIOverlay);
    return manager.Overlay();
}

// The whole game on the desktop build, a moment after entering.
UIGame* BootGame(engine::testing::Driver& driver) {
    PlatformSDK::SetBuild(EditorPlatformBuild());
    Game& game = BuildGameScene(driver.GetScene());
    driver.Run(3.0);
    auto* manager = UIManager::Instance();
    return game.CurrentGameState() == GameState::Playing && manager ? manager->GameUI() : nullptr;
}

// The battle screens: a game booted, then brought to the screen by what a player would do.
void RegisterBattleScreens() {
    const auto screen = [](const char* name, void (*prepare)(UIGame&, engine::testing::Driver&)) {
        engine::testing::RegisterScreen(name, [prepare](engine::testing::Driver& driver) {
            UIGame* ui = BootGame(driver);
            if (!ui || !ui->battle) {
                return false;
            }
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
    screen("battle_boss_fight", [](UIGame&, engine::testing::Driver& driver) {
        BattleManager::Instance()->StartBossChallenge();
        driver.Run(4.0);
    });
    screen("battle_boss_escape", [](UIGame& ui, engine::testing::Driver& driver) {
        BattleManager::Instance()->StartBossChallenge();
        driver.Run(1.0);
        ui.bossEscapePop->Show();
        driver.Run(0.5);
    });
    screen("battle_boss_fail", [](UIGame&, engine::testing::Driver& driver) {
        auto* battle = BattleManager::Instance();
        battle->StartBossChallenge();
        driver.Run(1.0);
        battle->OnBossFailed(false);
        driver.Run(1.0);
    });
    screen("battle_boss_win", [](UIGame&, engine::testing::Driver& driver) {
        auto* battle = BattleManager::Instance();
        battle->StartBossChallenge();
        driver.Run(1.0);
        battle->Boss().CurrentHP = 0.5;
        battle->PlayerAttack();
        driver.Run(2.0);
    });
    screen("battle_boss_next", [](UIGame& ui, engine::testing::Driver& driver) {
        auto* battle = BattleManager::Instance();
        battle->StartBossChallenge();
        driver.Run(1.0);
        battle->Boss().CurrentHP = 0.5;
        battle->PlayerAttack();
        driver.Run(2.0);
        ui.bossResultPop->OnClickWinContinue();
        driver.Run(0.5);
    });
    screen("battle_speed_pop", [](UIGame& ui, engine::testing::Driver& driver) {
        BattleManager::Instance()->DebugSetLevel(3);
        driver.Run(0.5);
        ui.battleExpPop->Show();
        driver.Run(0.5);
    });
    screen("battle_speed_buff", [](UIGame&, engine::testing::Driver& driver) {
        auto* battle = BattleManager::Instance();
        battle->DebugSetLevel(3);
        battle->MaxAttackSpeedBuff();
        driver.Run(12.0);
    });
}

}  // namespace

void RegisterGameScreens() {
    RegisterBattleScreens();
    // The whole game a few seconds after a first start on the desktop build.
    engine::testing::RegisterScreen("main_screen", [](engine::testing::Driver& driver) {
        PlatformSDK::SetBuild(EditorPlatformBuild());
        Game& game = BuildGameScene(driver.GetScene());
        driver.Run(3.0);
        return game.CurrentGameState() == GameState::Playing;
    });
    engine::testing::RegisterScreen("overlay_loading", [](engine::testing::Driver& driver) {
        auto* overlay = MakeOverlay(driver);
        if (!overlay) {
            return false;
        }
        overlay->ShowBootstrapLoading("启动中...", 0.6f);
        driver.Run(0.5);
        return true;
    });
    engine::testing::RegisterScreen("overlay_error", [](engine::testing::Driver& driver) {
        auto* overlay = MakeOverlay(driver);
        if (!overlay) {
            return false;
        }
        overlay->ShowBootstrapBlockingError("网络连接失败，请检查网络后重试");
        driver.Run(0.5);
        return true;
    });
    engine::testing::RegisterScreen("title_panel", [](engine::testing::Driver& driver) {
        if (!MakeOverlay(driver)) {
            return false;
        }
        auto* entry = UIManager::Instance()->Show(PanelID::UIEntry);
        driver.Run(0.3);
        return entry != nullptr;
    });
    // The art sheet: every picture of the game's art folders, one page per group, and a composed
    // battle stage.
    struct ArtPage {
        const char* screen;
        const char* scene;
    };
    for (const ArtPage page : {ArtPage{"art_sheet_battle", "dev/ArtSheetBattle"},
                               ArtPage{"art_sheet_enemies", "dev/ArtSheetEnemies"},
                               ArtPage{"art_sheet_items", "dev/ArtSheetItems"},
                               ArtPage{"art_sheet_interface", "dev/ArtSheetInterface"},
                               ArtPage{"art_sheet_mock", "dev/ArtSheetMock"}}) {
        engine::testing::RegisterScreen(page.screen,
                                        [scene = page.scene](engine::testing::Driver& driver) {
                                            if (!driver.GetScene().Instantiate(scene)) {
                                                return false;
                                            }
                                            driver.Run(0.1);
                                            return true;
                                        });
    }
    engine::testing::RegisterScreen("overlay_dialog", [](engine::testing::Driver& driver) {
        auto* overlay = MakeOverlay(driver);
        if (!overlay) {
            return false;
        }
        overlay->ShowMessageBox("销毁物品",
                                "确定要销毁<color=#B5392A>玄铁重剑</color>吗？\n销毁后无法找回。",
                                nullptr, true);
        overlay->ShowPopupTips("背包已满，无法获得新物品");
        overlay->ShowPopupTips("获得 <color=#E0C47F>金币 ×1200</color>");
        overlay->ShowVignette(0);
        driver.Run(0.4);
        return true;
    });
}

}  // namespace Tolvo
