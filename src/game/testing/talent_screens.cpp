/*
 * Takes its pictures from two starting points: a second run begun by a rebirth, for the talent
 * choice and the attribute summary, and a plain booted game for the offline earnings. RebornGame
 * sets up the first, and ShowChoice and WithTalent build on it, the one leaving the choice open
 * and the other making it. Missing managers or views end a build with false or null before they
 * are used.
 */
#include "game/testing/talent_screens.h"

#include <string>
#include <utility>

#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/view/attribute_summary_view.h"
#include "game/core/game.h"
#include "game/progression/offline/view/offline_reward_panel.h"
#include "game/progression/talent/talent_manager.h"
#include "game/progression/talent/view/talent_view.h"
#include "game/testing/boot_game.h"
#include "game/testing/late_game.h"
#include "game/testing/screen_language.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

// The running game of a player just reborn into the second life, in one of the two languages.
UIGame* RebornGame(engine::testing::Driver& driver, Language lang) {
    // The UI manager is asked for only once the second run has started, so a failed start and a
    // missing manager both end in the null return below.
    auto* ui = StartSecondRun(driver) ? UIManager::Instance() : nullptr;
    if (!ui || !ui->GameUI()) {
        return nullptr;
    }
    // StartSecondRun is not told the language, so it is set afterwards, and the main screen is
    // then refreshed to redraw in it.
    UseScreenLanguage(lang);
    ui->GameUI()->RefreshData();
    return ui->GameUI();
}

// Shows the open talent choice after the given number of redraws, and succeeds only if the pop-up
// is still active at the end.
bool ShowChoice(engine::testing::Driver& driver, Language lang, int redraws) {
    UIGame* ui = RebornGame(driver, lang);
    auto* talents = TalentManager::Instance();
    if (!ui || !ui->talentPop || !talents) {
        return false;
    }
    // The rebirth opens the choice itself; a pop-up closed before choosing opens it again.
    if (!ui->talentPop->GetNode().ActiveSelf()) {
        if (!talents->TryBeginBackfillSelection()) {
            return false;
        }
        ui->talentPop->Show();
    }
    // No time runs between the clicks, so the half second below serves to settle the last redraw.
    for (int i = 0; i < redraws; ++i) {
        ui->talentPop->OnClickRoll();
    }
    driver.Run(0.5);
    return ui->talentPop->GetNode().ActiveSelf();
}

// A talent chosen: the one the pop-up offers first.
UIGame* WithTalent(engine::testing::Driver& driver, Language lang) {
    UIGame* ui = RebornGame(driver, lang);
    auto* talents = TalentManager::Instance();
    if (!ui || !talents) {
        return nullptr;
    }
    // The rebirth has rolled the choice already when its pop-up opened.
    talents->TryBeginBackfillSelection();
    // Rolls only when no candidates are held, which keeps the ones the pop-up may already be
    // showing.
    if (!talents->HasRolledCandidates()) {
        talents->TryEnsureInitialRoll();
    }
    // The fallback below takes element 0, so an empty list has to end here.
    if (talents->PendingCandidates().empty()) {
        return nullptr;
    }
    // Chosen on the pop-up the rebirth opened, by its confirm button.
    if (ui->talentPop && ui->talentPop->GetNode().ActiveSelf()) {
        ui->talentPop->OnClickConfirm();
    } else {
        // With the pop-up closed there is no confirm button to press, so the first candidate is
        // chosen through the manager.
        talents->TrySelectTalent(talents->PendingCandidates()[0].id);
    }
    driver.Run(3.0);  // the choice's toasts go by first
    return ui;
}

// Opens the offline earnings by hand, without a real absence; twoWay picks which form of the panel
// is drawn.
bool ShowOffline(engine::testing::Driver& driver, Language lang, bool twoWay) {
    UIGame* ui = BootGame(driver, {.language = lang});
    if (!ui || !ui->offlineRewardPop) {
        return false;
    }
    // 95 * 60 is 5700 seconds, or one hour and 35 minutes away. It is set before the panel is
    // shown.
    Game::Instance()->OfflineTimeSeconds = 95 * 60;
    // Emptying the collection leaves no platform in two-way mode. With twoWay true it stays as it
    // is, so that picture depends on the panel's own setting.
    if (!twoWay) {
        ui->offlineRewardPop->platformUsingTwoWayMode.clear();
    }
    ui->offlineRewardPop->Show();
    driver.Run(0.5);
    return true;
}

}  // namespace

void RegisterTalentScreens() {
    RegisterInBothLanguages("talent_select", [](engine::testing::Driver& driver, Language lang) {
        return ShowChoice(driver, lang, 0);
    });
    RegisterInBothLanguages("offline_reward", [](engine::testing::Driver& driver, Language lang) {
        return ShowOffline(driver, lang, true);
    });
    RegisterInBothLanguages("attribute_talent", [](engine::testing::Driver& driver, Language lang) {
        UIGame* ui = WithTalent(driver, lang);
        if (!ui || !ui->attributes) {
            return false;
        }
        ui->attributes->Show();
        driver.Run(0.5);
        return true;
    });
    // The same picture as talent_select but with every allowed redraw used, so it follows
    // MAX_ROLL_COUNT if that changes.
    engine::testing::RegisterScreen("talent_select_spent", [](engine::testing::Driver& driver) {
        return ShowChoice(driver, Language::ZhCN, TalentManager::MAX_ROLL_COUNT);
    });
    engine::testing::RegisterScreen("talent_current", [](engine::testing::Driver& driver) {
        UIGame* ui = WithTalent(driver, Language::ZhCN);
        if (!ui || !ui->talentPop) {
            return false;
        }
        // WithTalent has made the choice and let its toasts pass, so the pop-up is opened again
        // here to show the talent held.
        ui->talentPop->ShowCurrentTalent();
        driver.Run(0.5);
        return true;
    });
    engine::testing::RegisterScreen("attribute_reselect", [](engine::testing::Driver& driver) {
        // RebornGame is used instead of WithTalent, so the summary is drawn while no talent has
        // been chosen.
        UIGame* ui = RebornGame(driver, Language::ZhCN);
        if (!ui || !ui->attributes) {
            return false;
        }
        ui->attributes->Show();
        driver.Run(0.5);
        return true;
    });
    engine::testing::RegisterScreen("offline_reward_one_way", [](engine::testing::Driver& driver) {
        return ShowOffline(driver, Language::ZhCN, false);
    });
}

}  // namespace Tolvo
