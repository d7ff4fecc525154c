#include "game/testing/relic_screens.h"

#include <string>
#include <utility>

#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/progression/rebirth/ng_record_view.h"
#include "game/progression/rebirth/rebirth_confirm_panel.h"
#include "game/progression/rebirth/rebirth_cut_scene_view.h"
#include "game/progression/relic/relic_manager.h"
#include "game/progression/relic/view/relic_item_view.h"
#include "game/progression/relic/view/relic_view.h"
#include "game/progression/talent/talent_manager.h"
#include "game/progression/talent/view/talent_view.h"
#include "game/testing/late_game.h"
#include "game/testing/screen_language.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

using LocalizationSystem::Language;

// Bought with the ten tokens of the first run's reward: four and five of them.
constexpr int kBoughtInTheSecondRun[] = {6002, 6009};

UIGame* MainScreen() {
    return UIManager::Instance() ? UIManager::Instance()->GameUI() : nullptr;
}

// A first run whose last boss has just fallen: the relic button open and one relic free.
bool ClearedFirstRun(engine::testing::Driver& driver, Language language) {
    if (!StartLateGame(driver) || !MainScreen()) {
        return false;
    }
    UseScreenLanguage(language);
    // The game changes language through a restart; here the screen below is redrawn instead.
    MainScreen()->RefreshData();
    driver.Run(0.1);
    return true;
}

// A second run, its talent chosen on the pop-up the rebirth opened, with what one rebirth brings:
// the free relic of the first, and two more bought with the run's reward on the board.
bool LaterRunWithRelics(engine::testing::Driver& driver, Language language) {
    UIGame* ui = StartSecondRun(driver) ? MainScreen() : nullptr;
    auto* talents = TalentManager::Instance();
    auto* relics = RelicManager::Instance();
    if (!ui || !talents || !relics) {
        return false;
    }
    UseScreenLanguage(language);
    ui->RefreshData();
    if (ui->talentPop && ui->talentPop->GetNode().ActiveSelf()) {
        ui->talentPop->OnClickConfirm();
    }
    for (int id : kBoughtInTheSecondRun) {
        if (relics->TryPurchase(id) != RelicPurchaseRsp::Success) {
            return false;
        }
    }
    driver.Run(3.0);  // the toasts of the talent and of the stats the relics raise go by first
    return !talents->HasPendingSelection();
}

void RegisterForLanguages(const std::string& name,
                          bool (*prepare)(engine::testing::Driver&, Language),
                          bool (*open)(engine::testing::Driver&)) {
    RegisterInBothLanguages(name, [prepare, open](engine::testing::Driver& driver, Language lang) {
        return prepare(driver, lang) && open(driver);
    });
}

}  // namespace

void RegisterRelicScreens() {
    RegisterForLanguages("relic_board_free", &ClearedFirstRun, [](engine::testing::Driver& d) {
        if (!d.Tap("btnRelics")) {
            return false;
        }
        d.Run(0.3);
        auto* view = MainScreen()->relics.Get();
        if (view->BoardItems().size() < 12) {
            return false;
        }
        view->SelectRelic(view->BoardItems()[2]->BindingData);
        d.Run(1.0);
        return true;
    });
    RegisterForLanguages("relic_board", &LaterRunWithRelics, [](engine::testing::Driver& d) {
        if (!MainScreen()->ToggleRelicView(true)) {
            return false;
        }
        d.Run(0.3);
        auto* view = MainScreen()->relics.Get();
        if (view->BoardItems().size() < 12) {
            return false;
        }
        view->SelectRelic(view->BoardItems()[11]->BindingData);
        d.Run(1.0);
        return true;
    });
    RegisterForLanguages("relic_effects", &LaterRunWithRelics, [](engine::testing::Driver& d) {
        if (!MainScreen()->ToggleRelicView(true)) {
            return false;
        }
        d.Run(0.3);
        if (!d.Tap("btnEffectList")) {
            return false;
        }
        d.Run(0.3);
        return true;
    });
    RegisterForLanguages("rebirth_pop", &ClearedFirstRun, [](engine::testing::Driver& d) {
        if (!d.Tap("btnRebirth")) {
            return false;
        }
        d.Run(0.6);
        return true;
    });
    RegisterForLanguages("ng_record", &LaterRunWithRelics, [](engine::testing::Driver& d) {
        if (!MainScreen()->ToggleNgRecordView(true)) {
            return false;
        }
        d.Run(0.5);
        return true;
    });
    engine::testing::RegisterScreen("rebirth_cut_scene", [](engine::testing::Driver& d) {
        if (!ClearedFirstRun(d, Language::ZhCN)) {
            return false;
        }
        MainScreen()->rebirthCutScene->PlayBegin();
        d.Run(2.0);
        return true;
    });
}

}  // namespace Tolvo
