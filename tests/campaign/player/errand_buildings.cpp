// The buildings page: every building ready to open is opened; a working one is upgraded while
// the quest asks for its level, or, on a visit now and then, while the upgrade costs little of
// the coin (a building pays its coin back).

#include <vector>

#include "campaign/player/errands.h"
#include "campaign/player/habits.h"
#include "campaign/player/player.h"
#include "game/progression/building/building.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/building/simulation_table.h"
#include "game/progression/building/view/sim_asset_entry_view.h"
#include "game/progression/building/view/simulation_view.h"
#include "game/progression/quest/quest_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/popups/common_cost_confirm_panel.h"
#include "game/ui/subui/navigation.h"

namespace campaign {

using namespace Tolvo;

namespace {

constexpr double kBuildingsEvery = 600;
// An upgrade is made while it costs at most this share of the coin.
constexpr double kBuildingSpendShare = 4;
constexpr int kMostUpgradesAVisit = 30;

bool WantsBuildingLevel(const Building& building) {
    const QuestConfig* quest = Quests().CurrentQuest();
    if (QuestAsks() != QuestType::BuildingState) {
        return false;
    }
    const BuildingData* row =
        SimulationManager::Instance()->Table()->GetBuildingConfig(quest->targetID);
    return row && row == building.Prototype && building.Level() < quest->targetValue.ToDouble();
}

bool CheapUpgrade(const Building& building) {
    double cost = 0;
    for (const ResourceEntry& entry : building.GetUpgradeCosts()) {
        cost += entry.amount.ToDouble();
    }
    return cost * kBuildingSpendShare <= Coin();
}

bool Wanted(const Player& player) {
    auto* buildings = SimulationManager::Instance();
    bool wanted = player.Now() >= player.next.buildings;
    for (const BuildingPtr& building : buildings->Buildings()) {
        wanted = wanted || buildings->IsBuildingOpenable(building->ID()) ||
                 (WantsBuildingLevel(*building) && buildings->IsBuildingUpgradable(building->ID()));
    }
    return wanted;
}

// Upgrades the row's building while it is wanted; true when any upgrade was made.
bool Upgrade(Player& player, SimAssetEntryView& row, const Building& building) {
    auto* buildings = SimulationManager::Instance();
    bool acted = false;
    for (int i = 0;
         i < kMostUpgradesAVisit && buildings->IsBuildingUpgradable(building.ID()) &&
         (WantsBuildingLevel(building) || CheapUpgrade(building)) && Shown(row.btnUpgrade);
         ++i) {
        const int level = building.Level();
        player.hands.Press(*row.btnUpgrade, 0.3);
        if (!Shown(player.ui->costConfirmPop.Get()) ||
            !player.hands.Press(*player.ui->costConfirmPop->btnConfirm, 0.3) ||
            building.Level() == level) {
            break;
        }
        acted = true;
    }
    return acted;
}

}  // namespace

bool TendBuildings(Player& player) {
    Hands& hands = player.hands;
    if (!hands.Visible("tabBuildings") || !hands.Lit("tabBuildingsAlert") || !Wanted(player)) {
        return false;
    }
    player.next.buildings = player.Now() + kBuildingsEvery;
    hands.Press("tabBuildings", 0.5);
    SimulationView* page = player.ui->simulation;
    if (!page || !player.ui->navigation->IsPageActive(page)) {
        return false;
    }
    bool acted = false;
    for (SimAssetEntryView* row : std::vector<SimAssetEntryView*>(page->mAssetEntries)) {
        const BuildingPtr building = row ? row->BindingData : nullptr;
        if (!building) {
            continue;
        }
        if (Shown(row->btnOpen) && hands.Press(*row->btnOpen, 0.3)) {
            acted = true;
        }
        acted = Upgrade(player, *row, *building) || acted;
    }
    ClearTheScreen(player);
    return acted;
}

}  // namespace campaign
