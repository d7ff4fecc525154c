#pragma once
// One row of the buildings overview: name, level and production of a building with the button
// its state allows (open, upgrade, enter), each with its badge.

#include "engine/ui/view.h"
#include "game/progression/building/building.h"
#include "game/ui/framework/ui_button.h"

namespace engine {
class Label;
}

namespace Tolvo {

class AlertViewUI;
class SimulationView;

class SimAssetEntryView : public engine::View {
public:
    engine::Label* assetName = nullptr;
    engine::Label* assetLevel = nullptr;
    engine::Node* workingRoot = nullptr;
    engine::Label* production = nullptr;
    engine::Label* upgradeBonus = nullptr;
    UIButton* btnUpgrade = nullptr;
    UIButton* btnEnter = nullptr;
    engine::Node* lockingRoot = nullptr;
    engine::Node* readyRoot = nullptr;
    UIButton* btnOpen = nullptr;
    AlertViewUI* upgradeAlert = nullptr;  // optional
    AlertViewUI* openAlert = nullptr;     // optional
    AlertViewUI* enterAlert = nullptr;    // optional
    BuildingPtr BindingData;
    SimulationView* Parent = nullptr;

    void Init(BuildingPtr building, SimulationView* parent);
    void Refresh();
    void OnClickEnter();
    void OnClickUpgrade();
    bool OnConfirmUpgrade();
    void OnClickOpen();

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    void FocusMap();
    void PlayBuildingFeedback();

    base::ScopedConnection mEnter;
    base::ScopedConnection mUpgrade;
    base::ScopedConnection mOpen;
};

}  // namespace Tolvo
