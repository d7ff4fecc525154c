#include "game/testing/game_screens.h"

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization_manager.h"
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

}  // namespace

void RegisterGameScreens() {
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
