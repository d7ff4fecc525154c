/*
 * Draws one row of the buildings list and turns its buttons into actions on the building it holds.
 * Init ties the row to a building and to the page that owns it, and Refresh then shows the one
 * layout that fits the building's state. The click handlers first pan the page's map to the
 * building, except that an upgrade waits for a cost dialog and pans only once it is confirmed.
 * Purchases and upgrades go through SimulationManager, and PlayBuildingFeedback reaches back
 * through the parent page to the building's view on the map.
 */
#include "game/progression/building/view/sim_asset_entry_view.h"

#include "base/text_format.h"
#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/core/game_utils.h"
#include "game/core/tables/table_manager.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/building/view/building_view.h"
#include "game/progression/building/view/simulation_view.h"
#include "game/ui/alerts/alert_define.h"
#include "game/ui/alerts/alert_view_ui.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/popups/common_cost_confirm_panel.h"

namespace Tolvo {

namespace {

// Without a UI manager or an overlay the tip is dropped silently, so callers need no check of
// their own.
void Tip(const std::string& key) {
    if (auto* ui = UIManager::Instance(); ui && ui->Overlay()) {
        ui->Overlay()->ShowPopupTips(Localization::Get(key), -1);
    }
}

// The default branch gives every other code the common message, so a newly added response still
// shows some text. Success would land there too, which is why OnConfirmUpgrade handles it before
// asking for a key.
const char* UpgradeErrorKey(BuildingUpgradeRsp rsp) {
    switch (rsp) {
        case BuildingUpgradeRsp::InvalidBuilding:
            return "building_upgrade_err_invalid_building";
        case BuildingUpgradeRsp::NotAffordable:
            return "building_upgrade_err_not_affordable";
        case BuildingUpgradeRsp::MaxLevel:
            return "building_upgrade_err_max_level";
        default:
            return "building_upgrade_err_common";
    }
}

std::string Green(double value) {
    return GameUtils::ColorByTag(base::FormatFixed(value, 0), "green");
}

}  // namespace

// Refresh uses the required widgets without null checks once Bound() holds. The three badges are
// optional and may stay null, so each use of them needs its own check, as in Init.
void SimAssetEntryView::Bind(engine::Binder& b) {
    b.Required(assetName, "assetName");
    b.Required(assetLevel, "assetLevel");
    b.Required(workingRoot, "workingRoot");
    b.Required(production, "production");
    b.Required(upgradeBonus, "upgradeBonus");
    b.Required(btnUpgrade, "btnUpgrade");
    b.Required(btnEnter, "btnEnter");
    b.Required(lockingRoot, "lockingRoot");
    b.Required(readyRoot, "readyRoot");
    b.Required(btnOpen, "btnOpen");
    b.Optional(upgradeAlert, "upgradeAlert");
    b.Optional(openAlert, "openAlert");
    b.Optional(enterAlert, "enterAlert");
}

// The returned connections are kept in members, so the handlers stay tied to this row and are not
// left to the buttons alone.
void SimAssetEntryView::OnBound() {
    const auto wire = [this](UIButton* button, void (SimAssetEntryView::*handler)()) {
        return button->AddCallback(*this, handler);
    };
    mEnter = wire(btnEnter, &SimAssetEntryView::OnClickEnter);
    mUpgrade = wire(btnUpgrade, &SimAssetEntryView::OnClickUpgrade);
    mOpen = wire(btnOpen, &SimAssetEntryView::OnClickOpen);
}

// Can run again on a row taken back from the pool: it replaces the building, the parent and the
// badge paths, then redraws. The badge paths carry the building's ID, so each badge follows this
// one building. With a null building the paths stay as they were and Refresh leaves every state
// root hidden.
void SimAssetEntryView::Init(BuildingPtr building, SimulationView* parent) {
    BindingData = std::move(building);
    Parent = parent;
    if (BindingData) {
        const int id = BindingData->ID();
        if (upgradeAlert) {
            upgradeAlert->SetPath(AlertDefine::GetSimAssetUpgradePath(id));
        }
        if (openAlert) {
            openAlert->SetPath(AlertDefine::GetSimAssetOpenPath(id));
        }
        if (enterAlert) {
            enterAlert->SetPath(AlertDefine::GetSimAssetEnterPath(id));
        }
    }
    Refresh();
}

void SimAssetEntryView::Refresh() {
    if (!Bound()) {
        return;
    }
    // Everything that depends on the state goes off first, and each case below turns on only its
    // own part. A row that changes from Ready to Working therefore cannot keep the open button's
    // root, and a row without a building or prototype shows none of them.
    workingRoot->SetActive(false);
    lockingRoot->SetActive(false);
    readyRoot->SetActive(false);
    assetLevel->GetNode().SetActive(false);
    if (!BindingData || !BindingData->Prototype) {
        return;
    }
    const Building& building = *BindingData;
    switch (building.State()) {
        case BuildingState::Locked:
            lockingRoot->SetActive(true);
            assetName->SetText("???");
            return;
        case BuildingState::Ready:
            readyRoot->SetActive(true);
            return;
        // Only a working building goes on to the code after the switch; the other two states have
        // returned by then.
        case BuildingState::Working:
            break;
    }
    const auto* tables = TableManager::Instance();
    // Without tables the cap is 0, so a level of 0 or more takes the MAX branch and no upgrade is
    // offered. With a cap of 10, level 9 still shows the upgrade button and level 10 shows MAX.
    const int cap = tables ? tables->table_simulation.maxBuildingLevel : 0;
    workingRoot->SetActive(true);
    assetLevel->GetNode().SetActive(true);
    assetName->SetText(building.Prototype->GetDisplayName());
    if (building.Level() < cap) {
        assetLevel->SetText(Localization::Get("shop_level_count", building.Level()));
        production->SetText(
            Localization::Get("sim_product_count", Green(building.TotalProduction())));
        // The bonus line and the button are switched back on explicitly, because the MAX branch
        // may have hidden them when this row last showed another building.
        upgradeBonus->GetNode().SetActive(true);
        upgradeBonus->SetText(
            Localization::Get("sim_add_pop", Green(building.UpgradeProduction())));
        btnUpgrade->GetNode().SetActive(true);
    } else {
        assetLevel->SetText("MAX");
        production->SetText(Localization::Get("building_max_tips"));
        upgradeBonus->GetNode().SetActive(false);
        btnUpgrade->GetNode().SetActive(false);
    }
}

void SimAssetEntryView::FocusMap() {
    if (Parent && BindingData) {
        Parent->Focus(BindingData);
    }
}

void SimAssetEntryView::OnClickEnter() {
    if (!BindingData) {
        return;
    }
    FocusMap();
    // Only the tavern and the exchange lead somewhere through EnterBuilding. A new building type
    // falls to the default and shows the two tips until it gets a case here.
    switch (BindingData->Type()) {
        case BuildingType::Tavern:
        case BuildingType::Exchange:
            EnterBuilding(*BindingData);
            break;
        default:
            Tip("sim_indoor_develop");
            Tip("common_coming_soon");
            break;
    }
}

void SimAssetEntryView::OnClickUpgrade() {
    auto* ui = UIManager::Instance();
    UIGame* game = ui ? ui->GameUI() : nullptr;
    if (!BindingData || !game || !game->costConfirmPop) {
        return;
    }
    // The dialog can outlive this row, so its callback holds a weak reference. If the row is gone
    // by the time the player confirms, the callback returns false and nothing is bought.
    auto weak = WeakAs<SimAssetEntryView>();
    game->costConfirmPop->Show(
        Localization::Get("sim_upgrade_name", BindingData->Prototype->GetDisplayName()),
        Localization::Get("sim_product_speed_count", BindingData->UpgradeProduction()),
        BindingData->GetUpgradeCosts(), [weak] {
            auto self = weak.lock();
            return self && self->OnConfirmUpgrade();
        });
}

// Runs from the dialog's confirm callback and checks the building and the manager again, since
// time has passed since the click. UpgradeBuilding has the final word: only Success plays the
// feedback and returns true, while any other answer shows its tip and returns false to the dialog.
bool SimAssetEntryView::OnConfirmUpgrade() {
    auto* buildings = SimulationManager::Instance();
    if (!BindingData || !buildings) {
        return false;
    }
    FocusMap();
    const BuildingUpgradeRsp rsp = buildings->UpgradeBuilding(BindingData->ID());
    if (rsp == BuildingUpgradeRsp::Success) {
        PlayBuildingFeedback();
        return true;
    }
    Tip(UpgradeErrorKey(rsp));
    return false;
}

void SimAssetEntryView::OnClickOpen() {
    auto* buildings = SimulationManager::Instance();
    if (!BindingData || !buildings) {
        return;
    }
    // The pan is a timed tween, so the purchase and the effect below start while the map is still
    // moving towards the building.
    FocusMap();
    buildings->PurchaseBuilding(BindingData->ID());
    PlayBuildingFeedback();
}

// Sound and effect do not depend on each other. A building whose type has no view on the map still
// gets the sound, and a missing sound manager does not stop the effect.
void SimAssetEntryView::PlayBuildingFeedback() {
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip("sfx_building", 1.f);
    }
    if (Parent && BindingData) {
        if (BuildingView* view = Parent->GetBuildingView(BindingData)) {
            view->PlayFx();
        }
    }
}

}  // namespace Tolvo
