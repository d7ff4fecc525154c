#pragma once
// One building standing on the map: its picture (or scaffolding while it does not work), its
// name board, the hint that it can be entered, its rising coin tips and its opening effect.

#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/progression/building/building.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_item_pool.h"

namespace engine {
class Label;
}

namespace Tolvo {

class BuildingView : public engine::View {
public:
    engine::Sprite mainTex;
    UIButton* btnMain = nullptr;
    engine::Node* nameLabel = nullptr;
    engine::Label* nameTxt = nullptr;
    engine::Node* enterHintRoot = nullptr;
    engine::Node* tipsPopRoot = nullptr;
    UIItemPool productionTipsPool;
    engine::ParticleSystem fxBuilding;
    BuildingPtr BindingData;

    void Init(BuildingPtr building);
    void Refresh();
    void OnClickMain();
    void PopProductionTips();
    void PlayFx();

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    base::ScopedConnection mClick;
};

// Opens what a working building leads to: the tavern the skins, the exchange the merchants.
void EnterBuilding(const Building& building);

}  // namespace Tolvo
