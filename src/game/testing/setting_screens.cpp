/*
 * Builds each picture on the game that BootGame hands back and reports failure by returning false.
 * Panels go through ShowOver, which boots, redraws the main screen and then opens the panel; the
 * delete prompt carries on from there. The save-conflict pictures take another path: a made-up
 * cloud response is fed to the sync manager first, and the overlay then draws the dialog.
 */
#include "game/testing/setting_screens.h"

#include <any>
#include <string>
#include <vector>

#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/online/cloud/cloud_sync_manager.h"
#include "game/online/cloud/view/conflict_query_view.h"
#include "game/online/network_manager.h"
#include "game/save/save_text.h"
#include "game/testing/boot_game.h"
#include "game/testing/screen_language.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/panels.h"
#include "game/ui/setting/ui_setting.h"
#include "game/ui/setting/ui_spec_book.h"

namespace Tolvo {

namespace {

// A panel shown over the running game in one of the two languages.
bool ShowOver(engine::testing::Driver& driver, PanelID id, const std::any& args, Language lang) {
    UIGame* main = BootGame(driver, {.guideDone = false, .language = lang});
    if (!main) {
        return false;
    }
    // The game changes language through a restart; here the screen below is redrawn instead.
    main->RefreshData();
    // The panel gets 0.4 seconds to settle before the picture; a null result from Show is reported
    // only after that run.
    auto* panel = UIManager::Instance()->Show(id, args);
    driver.Run(0.4);
    return panel != nullptr;
}

// The save-conflict dialog over a running game, with a cloud save from another device.
bool ShowSaveConflict(engine::testing::Driver& driver, Language lang, bool overLoading) {
    const bool playing = BootGame(driver, {.guideDone = false, .language = lang}) != nullptr;
    auto* cloud = CloudSyncManager::Instance();
    if (!playing || !cloud) {
        return false;
    }
    cloud->Init();
    GameSave other;
    // Counted back from the server's clock, so the cloud save is three hours old whenever the
    // picture is taken.
    other.last_save_time = NetworkManager::ServerTime() - 3 * base::kTicksPerHour;
    other.level->current_level = 18;
    other.ng->ng_count = 3;
    other.wallet->currencies = std::vector<CurrencySave>{{1, std::string("1284500")}};
    CloudSavePullRsp rsp;
    rsp.code = 0;
    rsp.revision = 6;
    rsp.save_time = other.last_save_time;
    // The save is turned into text here, so its fields have to be filled in above this line; a
    // later change to it would not reach the response.
    rsp.game_save = WriteSaveText(other);
    rsp.device_info = "Pixel 8 / Android 14";
    // The decision is passed in ready-made, so the dialog does not hang on a comparison of two
    // saves. It comes before the box is shown, as that call is handed no save data itself.
    cloud->ExecuteSyncDecision(CloudSyncDecisionID::NeedConflict, CloudSyncSenario::AutoSync, rsp);
    auto* overlay = UIManager::Instance()->Overlay();
    // Only save_conflict_hant asks for this, so the two conflict pictures differ in backdrop as
    // well as in script.
    if (overLoading) {
        overlay->ShowBootstrapLoading(Localization::Get("bootstrap_stage_4"), 1.0f);
    }
    overlay->ShowConflictQueryBox(nullptr, nullptr);
    driver.Run(0.4);
    return overlay->ConflictView() && overlay->ConflictView()->IsShown();
}

}  // namespace

void RegisterSettingScreens() {
    RegisterInBothLanguages("setting_panel", [](engine::testing::Driver& driver, Language lang) {
        return ShowOver(driver, PanelID::UISetting, {}, lang);
    });
    RegisterInBothLanguages("setting_feedback", [](engine::testing::Driver& driver, Language lang) {
        return ShowOver(driver, PanelID::UISetting, UISetting::ShowArgs{true}, lang);
    });
    RegisterInBothLanguages("setting_delete_prompt", [](engine::testing::Driver& driver,
                                                        Language lang) {
        // This return also guards the cast below, whose result is used at once and needs the panel
        // to be open.
        if (!ShowOver(driver, PanelID::UISetting, {}, lang)) {
            return false;
        }
        dynamic_cast<UISetting*>(UIManager::Instance()->Get(PanelID::UISetting))->DeleteAccount();
        driver.Run(0.3);
        return true;
    });
    // Five tabs in two languages make ten screens, from spec_book_0 to spec_book_4_hant. The tab
    // is captured by value because the loop is over when a screen runs.
    for (int tab = 0; tab < 5; ++tab) {
        RegisterInBothLanguages("spec_book_" + std::to_string(tab),
                                [tab](engine::testing::Driver& driver, Language lang) {
                                    return ShowOver(driver, PanelID::UISpecBook,
                                                    UISpecBook::ShowArgs{tab}, lang);
                                });
    }
    // The two conflict screens are registered singly because their last argument differs, so the
    // "_hant" suffix is written by hand.
    engine::testing::RegisterScreen("save_conflict", [](engine::testing::Driver& driver) {
        return ShowSaveConflict(driver, Language::ZhCN, false);
    });
    engine::testing::RegisterScreen("save_conflict_hant", [](engine::testing::Driver& driver) {
        return ShowSaveConflict(driver, Language::ZhHant, true);
    });
}

}  // namespace Tolvo
