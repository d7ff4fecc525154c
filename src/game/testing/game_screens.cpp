#include "game/testing/game_screens.h"

#include <any>
#include <string>
#include <utility>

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
#include "game/ui/setting/ui_setting.h"
#include "game/ui/setting/ui_spec_book.h"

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

// The art sheet: every picture of the game's art folders, one page per group, and the battle
// stage composed from them.
struct ArtPage {
    const char* screen;
    const char* scene;
};
constexpr ArtPage kArtPages[] = {
    {"art_sheet_battle", "dev/ArtSheetBattle"}, {"art_sheet_enemies", "dev/ArtSheetEnemies"},
    {"art_sheet_items", "dev/ArtSheetItems"},   {"art_sheet_interface", "dev/ArtSheetInterface"},
    {"art_sheet_mock", "dev/ArtSheetMock"},
};

bool ShowTemplate(engine::testing::Driver& driver, const char* scene) {
    if (!driver.GetScene().Instantiate(scene)) {
        return false;
    }
    driver.Run(0.1);
    return true;
}

// A panel shown over the running game in one of the two languages.
bool ShowOver(engine::testing::Driver& driver, PanelID id, const std::any& args, Language lang) {
    PlatformSDK::SetBuild(EditorPlatformBuild());
    Game& game = BuildGameScene(driver.GetScene());
    driver.Run(3.0);
    if (game.CurrentGameState() != GameState::Playing) {
        return false;
    }
    LocalizationSystem::LocalizationManager::Instance()->SetLanguage(lang);
    auto* panel = UIManager::Instance()->Show(id, args);
    driver.Run(0.4);
    return panel != nullptr;
}

void RegisterSettingScreens() {
    for (const auto& [suffix, lang] :
         {std::pair{"", Language::ZhCN}, std::pair{"_hant", Language::ZhHant}}) {
        const Language language = lang;
        engine::testing::RegisterScreen(
            std::string("setting_panel") + suffix, [language](engine::testing::Driver& driver) {
                return ShowOver(driver, PanelID::UISetting, {}, language);
            });
        engine::testing::RegisterScreen(
            std::string("setting_feedback") + suffix, [language](engine::testing::Driver& driver) {
                return ShowOver(driver, PanelID::UISetting, UISetting::ShowArgs{true}, language);
            });
        engine::testing::RegisterScreen(
            std::string("setting_delete_prompt") + suffix,
            [language](engine::testing::Driver& driver) {
                if (!ShowOver(driver, PanelID::UISetting, {}, language)) {
                    return false;
                }
                dynamic_cast<UISetting*>(UIManager::Instance()->Get(PanelID::UISetting))
                    ->DeleteAccount();
                driver.Run(0.3);
                return true;
            });
        for (int tab = 0; tab < 5; ++tab) {
            engine::testing::RegisterScreen(
                std::string("spec_book_") + std::to_string(tab) + suffix,
                [language, tab](engine::testing::Driver& driver) {
                    return ShowOver(driver, PanelID::UISpecBook, UISpecBook::ShowArgs{tab},
                                    language);
                });
        }
    }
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
    RegisterSettingScreens();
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
    for (const auto& page : kArtPages) {
        const char* scene = page.scene;
        engine::testing::RegisterScreen(
            page.screen, [scene](auto& driver) { return ShowTemplate(driver, scene); });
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
