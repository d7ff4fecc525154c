#include "game/testing/relic_screens.h"

#include <string>
#include <utility>

#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/progression/rebirth/ng_record_view.h"
#include "game/progression/rebirth/rebirth_confirm_panel.h"
#include "game/progression/rebirth/rebirth_cut_scene_view.h"
#include "game/progression/relic/relic_manager.h"
#include "game/progression/relic/view/relic_item_view.h"
#include "game/progression/relic/view/relic_view.h"
#include "game/testing/late_game.h"
#include "game/testing/screen_language.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

using LocalizationSystem::Language;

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

// A later run with some relics owned and tokens to spend.
bool LaterRunWithRelics(engine::testing::Driver& driver, Language language) {
    if (!ClearedFirstRun(driver, language)) {
        return false;
    }
    auto* relics = RelicManager::Instance();
    for (int id : {6001, 6004, 6006, 6009, 6010}) {
        relics->DebugAddRelic(id);
    }
    WalletManager::Instance()->AddCurrency(CurrencyID::NgToken, 7, "shots", false);
    driver.Run(3.0);  // the toasts of the stats the relics raise go by first
    return true;
}

void RegisterForLanguages(const std::string& name,
                          bool (*prepare)(engine::testing::Driver&, Language),
                          bool (*open)(engine::testing::Driver&)) {
    for (const auto& [suffix, lang] :
         {std::pair{"", Language::ZhCN}, std::pair{"_hant", Language::ZhHant}}) {
        const Language language = lang;
        engine::testing::RegisterScreen(name + suffix,
                                        [language, prepare, open](engine::testing::Driver& driver) {
                                            return prepare(driver, language) && open(driver);
                                        });
    }
}

}  // namespace

void RegisterRelicScreens() {
    RegisterForLanguages("relic_board_free", &ClearedFirstRun, [](engine::testing::Driver& d) {
        if (!d.Tap("btnRelics")) {
            return false;
        }
        d.Run(0.3);
        auto* view = MainScreen()->relics;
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
        auto* view = MainScreen()->relics;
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
