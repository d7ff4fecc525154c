/*
 * Gathers every group's screens into one registration call and adds those that belong to no group:
 * the main screen early and late, the overlay boxes, the title panel and the art sheet by group.
 * Each screen is a function that receives a driver, builds its own state from nothing and returns
 * false when that state could not be reached. They start from one of four places: BootGame,
 * StartLateGame, BootOverlay or a bare template.
 */
#include "game/testing/game_screens.h"

#include "game/testing/activity_screens.h"
#include "game/testing/art_sheet_screens.h"
#include "game/testing/battle_screens.h"
#include "game/testing/boot_game.h"
#include "game/testing/cultivation_screens.h"
#include "game/testing/guide_screens.h"
#include "game/testing/late_game.h"
#include "game/testing/merchant_screens.h"
#include "game/testing/minigame_screens.h"
#include "game/testing/platform_screens.h"
#include "game/testing/progression_screens.h"
#include "game/testing/relic_screens.h"
#include "game/testing/skill_screens.h"
#include "game/testing/skin_screens.h"
#include "game/testing/talent_screens.h"

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/core/game_utils.h"
#include "game/platform/testing/sdk_screens.h"
#include "game/testing/item_screens.h"
#include "game/testing/phone_screens.h"
#include "game/testing/setting_screens.h"
#include "game/testing/stage_screens.h"
#include "game/testing/trading_screens.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/panels.h"

namespace Tolvo {

namespace {

// The art sheet by group: chosen pictures of each group at a size to judge them, icons on their
// frames as the bag shows them, and the battle stage composed from them with each weapon family.
// The complete sheet (art_sheet_all_N) shows every picture.
struct ArtPage {
    // The name the picture is registered under.
    const char* screen;
    // The template that ShowTemplate instantiates for it.
    const char* scene;
};
// A further page needs only a row here; the loop in RegisterGameScreens does the rest.
constexpr ArtPage kArtPages[] = {
    {"art_sheet_battle", "dev/ArtSheetBattle"},
    {"art_sheet_enemies", "dev/ArtSheetEnemies"},
    {"art_sheet_bosses", "dev/ArtSheetBosses"},
    {"art_sheet_items", "dev/ArtSheetItems"},
    {"art_sheet_skills", "dev/ArtSheetSkills"},
    {"art_sheet_books", "dev/ArtSheetBooks"},
    {"art_sheet_interface", "dev/ArtSheetInterface"},
    {"art_sheet_mock", "dev/ArtSheetMock"},
    {"art_sheet_boss_mock", "dev/ArtSheetBossMock"},
    {"art_sheet_spell_mock", "dev/ArtSheetSpellMock"},
    {"art_sheet_treasures", "dev/ArtSheetTreasures"},
};

// Shows a template by itself, with no game or UI manager booted around it.
bool ShowTemplate(engine::testing::Driver& driver, const char* scene) {
    // A template that cannot be instantiated fails the picture instead of leaving an empty one.
    if (!driver.GetScene().Instantiate(scene)) {
        return false;
    }
    driver.Run(0.1);
    return true;
}

}  // namespace

// A new group of screens needs its own call here to be registered along with the others.
void RegisterGameScreens() {
    RegisterArtSheetScreens();
    RegisterBattleScreens();
    RegisterProgressionScreens();
    RegisterRelicScreens();
    RegisterMerchantScreens();
    RegisterSkillScreens();
    RegisterSkinScreens();
    RegisterActivityScreens();
    RegisterPhoneScreens();
    RegisterSdkScreens();
    RegisterCultivationScreens();
    RegisterGuideScreens();
    RegisterMiniGameScreens();
    RegisterPlatformScreens();
    // The whole game a few seconds after a first start on the desktop build.
    engine::testing::RegisterScreen("main_screen", [](engine::testing::Driver& driver) {
        // The guide is left running, so this picture shows what a first-time player meets, unlike
        // the other boots that complete it by default.
        return BootGame(driver, {.guideDone = false}) != nullptr;
    });
    // Late in the run with every entry open: the right row folded, then unfolded by "more".
    engine::testing::RegisterScreen(
        "main_screen_late", [](engine::testing::Driver& driver) { return StartLateGame(driver); });
    engine::testing::RegisterScreen("main_screen_late_more", [](engine::testing::Driver& driver) {
        // StartLateGame plays the whole run again for this picture; nothing is carried over from
        // main_screen_late. The button is tapped only once that run has succeeded.
        if (!StartLateGame(driver) || !driver.Tap("btnRightMore")) {
            return false;
        }
        driver.Run(0.3);
        return true;
    });
    RegisterStageScreens();
    RegisterSettingScreens();
    RegisterItemScreens();
    RegisterTradingScreens();
    RegisterTalentScreens();
    engine::testing::RegisterScreen("overlay_loading", [](engine::testing::Driver& driver) {
        auto* overlay = BootOverlay(driver);
        if (!overlay) {
            return false;
        }
        // Localization::Get has texts to give although no game is running, because BootOverlay
        // creates the localization manager.
        overlay->ShowBootstrapLoading(Localization::Get("bootstrap_starting"), 0.6f);
        driver.Run(0.5);
        return true;
    });
    engine::testing::RegisterScreen("overlay_error", [](engine::testing::Driver& driver) {
        auto* overlay = BootOverlay(driver);
        if (!overlay) {
            return false;
        }
        // The error is raised by hand, as there is no start-up here that could fail.
        overlay->ShowBootstrapBlockingError(Localization::Get("common_network_error"));
        driver.Run(0.5);
        return true;
    });
    engine::testing::RegisterScreen("title_panel", [](engine::testing::Driver& driver) {
        // The overlay itself is not used. The call is made for the registered panels, the texts
        // and the UIManager it sets up, and its success is what allows Instance() to be used
        // unchecked below.
        if (!BootOverlay(driver)) {
            return false;
        }
        auto* entry = UIManager::Instance()->Show(PanelID::UIEntry);
        driver.Run(0.3);
        return entry != nullptr;
    });
    for (const auto& page : kArtPages) {
        // The closure keeps this pointer by value. It points to a string literal, so it stays
        // valid after the loop and this function have ended.
        const char* scene = page.scene;
        engine::testing::RegisterScreen(
            page.screen, [scene](auto& driver) { return ShowTemplate(driver, scene); });
    }
    engine::testing::RegisterScreen("overlay_dialog", [](engine::testing::Driver& driver) {
        auto* overlay = BootOverlay(driver);
        if (!overlay) {
            return false;
        }
        // The game's own texts, so that the picture reads in the language of the shot.
        overlay->ShowDestructiveBox(
            Localization::Get("item_destroy"),
            Localization::Get("code_itemdetailview_007",
                              "<color=#B5392A>" + Localization::Get("item_1010_name") + "</color>"),
            nullptr);
        // The box and both tips are raised before any time passes, so they start together and the
        // single run below brings them all in.
        overlay->ShowPopupTips(Localization::Get("inventory_full"));
        overlay->ShowPopupTips(
            Localization::Get("common_get") +
            GameUtils::FormatCount(
                "<color=#E0C47F>" + Localization::Get("currency_coin_name") + "</color>", "1200"));
        overlay->ShowVignette(0);
        driver.Run(0.4);
        return true;
    });
}

}  // namespace Tolvo
