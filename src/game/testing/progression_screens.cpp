#include "game/testing/progression_screens.h"

#include <string>
#include <utility>

#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/building/view/sim_asset_entry_view.h"
#include "game/progression/building/view/simulation_view.h"
#include "game/progression/quest/quest_manager.h"
#include "game/progression/quest/view/quest_detail_view.h"
#include "game/testing/boot_game.h"
#include "game/testing/late_game.h"
#include "game/testing/screen_language.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

// The quests claimed at most after the ninth boss before the club opens.
constexpr int kQuestsToClub = 8;

// A town part-way through the line: the tavern working, the exchange open, and the club ready at
// the quest that asks to open it, after the ninth boss.
bool ShowTown(UIGame& ui, engine::testing::Driver& driver) {
    auto* quests = QuestManager::Instance();
    auto* buildings = SimulationManager::Instance();
    if (!quests || !buildings || !ui.simulation || !ReachLevel(driver, 9) || !WinBoss(driver)) {
        return false;
    }
    // On to the quest after the one that opens the club.
    for (int i = 0; i < kQuestsToClub; ++i) {
        const QuestConfig* quest = quests->CurrentQuest();
        const bool opensOne = quest && quest->functionUnlock.enable;
        CompleteQuest(driver);
        if (opensOne) {
            break;
        }
    }
    driver.Run(3.0);  // the claims' toasts go by first
    // The tavern was built past what the quests asked.
    buildings->DebugSetBuildingLevel(1, 12);
    buildings->DebugSetBuildingLevel(2, 3);
    WalletManager::Instance()->SetBalance(CurrencyID::Coin, base::BigDouble(5000));
    driver.Run(0.2);
    if (!driver.Tap("tabBuildings")) {
        return false;
    }
    driver.Run(1.3);  // one round of coin tips on the way up
    return true;
}

}  // namespace

void RegisterProgressionScreens() {
    const auto screen = [](const char* name, bool (*prepare)(UIGame&, engine::testing::Driver&)) {
        RegisterInBothLanguages(name, [prepare](engine::testing::Driver& driver, Language lang) {
            UIGame* ui = BootGame(driver, {.language = lang});
            return ui && prepare(*ui, driver);
        });
    };
    // The first boss beaten: its quest waits to be claimed.
    screen("quest_detail", [](UIGame& ui, engine::testing::Driver& driver) {
        if (!ReachLevel(driver, 1) || !WinBoss(driver)) {
            return false;
        }
        driver.Run(3.0);  // the completion's toast goes by first
        if (!driver.Tap("btnQuestDetail")) {
            return false;
        }
        driver.Run(0.5);
        return ui.questDetailPop->GetNode().ActiveSelf();
    });
    // The quest after the third boss's that opens the tavern.
    screen("quest_function", [](UIGame& ui, engine::testing::Driver& driver) {
        if (!ReachLevel(driver, 4)) {
            return false;
        }
        CompleteQuest(driver);
        driver.Run(2.5);  // the claim's toast goes by first
        ui.questDetailPop->Show();
        driver.Run(0.5);
        return true;
    });
    screen("buildings",
           [](UIGame& ui, engine::testing::Driver& driver) { return ShowTown(ui, driver); });
    screen("buildings_folded", [](UIGame& ui, engine::testing::Driver& driver) {
        if (!ShowTown(ui, driver) || !driver.Tap("btnOverviewToggle")) {
            return false;
        }
        driver.Run(0.5);
        return !ui.simulation->IsOverviewOpen();
    });
    screen("building_upgrade", [](UIGame& ui, engine::testing::Driver& driver) {
        if (!ShowTown(ui, driver) || !driver.Tap("btnUpgrade")) {
            return false;
        }
        driver.Run(0.5);
        return true;
    });
}

}  // namespace Tolvo
