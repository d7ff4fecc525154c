/*
 * Turns the main screen's navigation entries, its non-null buttons and three direct calls into one
 * list of named openers, then runs them in that order. For each opener it notes what is showing,
 * times the call and one frame, closes what was not showing before, and returns to the starting
 * tab. Comparing with a snapshot lets the closing step work without knowing which page belongs to
 * which opener.
 */
#include "perf_screens.h"

#include <chrono>
#include <set>
#include <utility>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_panel.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/subui/navigation.h"
#include "game/ui/subui/sub_ui.h"

namespace perf {

namespace {

using Tolvo::PanelID;
using Tolvo::UIManager;

// These are looked up by id, next to the scene search for SubUIBase pages. A panel that neither
// way finds is not closed again and stays open under the next opener.
constexpr PanelID kPanels[] = {PanelID::UISetting, PanelID::UISpecBook, PanelID::UICommonReward,
                               PanelID::UITutorial, PanelID::UITopBar};

// The pages and panels showing now.
std::set<const void*> Showing(engine::Scene& scene) {
    // The addresses serve only as identities and are never dereferenced, so pages and panels fit
    // in one set and an entry may outlive its page.
    std::set<const void*> showing;
    std::vector<Tolvo::SubUIBase*> pages;
    scene.Root().GetComponentsInChildren(pages, false);
    for (auto* page : pages) {
        showing.insert(page);
    }
    for (PanelID id : kPanels) {
        if (auto* panel = UIManager::Instance()->Get(id); panel && panel->IsShowing()) {
            showing.insert(panel);
        }
    }
    return showing;
}

// Closes what showed up since `before`, innermost pages last so a page closes its own children.
void CloseNew(engine::Scene& scene, const std::set<const void*>& before) {
    std::vector<Tolvo::SubUIBase*> pages;
    scene.Root().GetComponentsInChildren(pages, false);
    for (auto* page : pages) {
        // The list was gathered before anything closed, so closing an earlier page may already
        // have deactivated this one; such a page is skipped.
        if (!before.contains(page) && page->GetNode().ActiveInHierarchy()) {
            page->Close();
        }
    }
    for (PanelID id : kPanels) {
        if (auto* panel = UIManager::Instance()->Get(id);
            panel && panel->IsShowing() && !before.contains(panel)) {
            UIManager::Instance()->Hide(panel);
        }
    }
}

}  // namespace

std::vector<ScreenOpening> OpenEveryScreen(engine::Scene& scene, const std::function<void()>& frame,
                                           const std::function<void()>& settle) {
    std::vector<ScreenOpening> openings;
    auto* manager = UIManager::Instance();
    auto* ui = manager ? manager->GameUI() : nullptr;
    // Without a manager or a main screen there is nothing to open, and the caller gets an empty
    // list.
    if (!ui) {
        return openings;
    }
    std::vector<std::pair<std::string, std::function<void()>>> openers;
    if (ui->navigation) {
        for (int i = 0; i < static_cast<int>(ui->navigation->entries.size()); ++i) {
            openers.emplace_back("tab_" + std::to_string(i),
                                 [ui, i] { ui->navigation->SelectTab(i); });
        }
    }
    const std::pair<const char*, Tolvo::UIButton*> buttons[] = {
        {"avatar", ui->btnAvatar},
        {"offline_reward", ui->btnOfflineReward},
        {"minigames", ui->btnMinigames},
        {"setting", ui->btnSetting},
        {"daily_checkin", ui->btnDailyCheckin},
        {"rebirth", ui->btnRebirth},
        {"relics", ui->btnRelics},
        {"record", ui->btnRecord},
        {"email", ui->btnEmail},
        {"leaderboard", ui->btnLeaderboard},
        {"treasures", ui->btnTreasures},
        {"cultivation", ui->btnCultivation},
        {"skin", ui->btnSkin},
        {"inviter", ui->btnInviter},
        {"daily_entrance", ui->btnDailyEntrance},
        {"club", ui->btnClub},
    };
    for (const auto& [name, opener] : buttons) {
        if (auto* button = opener) {
            openers.emplace_back(name, [button] { button->InvokeClick(); });
        }
    }
    openers.emplace_back("merchant_street", [ui] { ui->ToggleMerchantView(true); });
    openers.emplace_back("add_coin", [ui] { ui->ToggleAddCoinPanel(true); });
    openers.emplace_back("spec_book", [manager] { manager->Show(PanelID::UISpecBook); });
    // Read before the first opener runs, since the tab openers change it; -1 means there is no
    // navigation to restore.
    const int initialTab = ui->navigation ? ui->navigation->CurrentIndex : -1;
    for (const auto& [name, open] : openers) {
        const auto before = Showing(scene);
        const auto start = std::chrono::steady_clock::now();
        open();
        // Both spans share one start: a call of 3 ms and a frame of 5 ms give callSeconds 0.003
        // and seconds 0.008. Closing and settling fall outside both.
        const std::chrono::duration<double> opened = std::chrono::steady_clock::now() - start;
        frame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        openings.push_back({name, took.count(), opened.count()});
        CloseNew(scene, before);
        if (ui->navigation && initialTab >= 0 && ui->navigation->CurrentIndex != initialTab) {
            ui->navigation->SelectTab(initialTab);
        }
        settle();
    }
    return openings;
}

}  // namespace perf
