/*
 * Shows one building on the map and reacts to taps on it. Init hands over the building and Refresh
 * draws it from its state: a construction picture until it works, then its own picture, name and
 * enter hint. A tap on a working building opens its screen through EnterBuilding.
 * PopProductionTips takes coin tips from a pool, and each goes back when its animation ends.
 */
#include "game/progression/building/view/building_view.h"

#include "base/text_format.h"
#include "engine/ui/label.h"
#include "game/core/tables/table_manager.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/building/view/building_production_tips.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

void EnterBuilding(const Building& building) {
    auto* ui = UIManager::Instance();
    UIGame* game = ui ? ui->GameUI() : nullptr;
    if (!game) {
        return;
    }
    switch (building.Type()) {
        case BuildingType::Tavern:
            game->ToggleSubUI(SUID::SkinView, true);
            break;
        case BuildingType::Exchange:
            game->ToggleMerchantView(true);
            break;
        default:
            break;
    }
}

void BuildingView::Bind(engine::Binder& b) {
    engine::Node* node = nullptr;
    b.Required(node, "mainTex");
    mainTex = node ? engine::Sprite::Of(*node) : engine::Sprite();
    b.Required(btnMain, "btnMain");
    b.Required(nameLabel, "nameLabel");
    b.Required(nameTxt, "nameTxt");
    b.Required(enterHintRoot, "enterHintRoot");
    b.Required(tipsPopRoot, "tipsPopRoot");
    engine::Template tip;
    b.Required(tip, "tipTemplate");
    productionTipsPool.SetTemplate(tip);
    productionTipsPool.SetRoot(tipsPopRoot);
    // Cleared so that the mainTex node can't be taken for the effect if the optional lookup leaves
    // the pointer alone.
    node = nullptr;
    b.Optional(node, "fxBuilding");
    fxBuilding = node ? engine::ParticleSystem::Of(*node) : engine::ParticleSystem();
}

void BuildingView::OnBound() {
    // The callback holds the view weakly, so the button doesn't keep it alive and a late click on
    // a destroyed view does nothing.
    auto weak = WeakAs<BuildingView>();
    mClick = btnMain->AddCallback([weak] {
        if (auto self = weak.lock()) {
            self->OnClickMain();
        }
    });
}

void BuildingView::Init(BuildingPtr building) {
    BindingData = std::move(building);
    Refresh();
}

void BuildingView::Refresh() {
    // Also covers a call made before the nodes are bound, when the pointers below are still null.
    if (!BindingData || !BindingData->Prototype || !Bound()) {
        return;
    }
    // Hidden first because the branch for a building not yet working returns early.
    enterHintRoot->SetActive(false);
    if (BindingData->State() != BuildingState::Working) {
        nameLabel->SetActive(false);
        const auto* tables = TableManager::Instance();
        mainTex.SetSource(tables ? tables->table_simulation.icon_constructing : std::string());
        return;
    }
    nameLabel->SetActive(true);
    nameTxt->SetText(BindingData->Prototype->GetDisplayName());
    mainTex.SetSource(BindingData->Prototype->texture);
    const auto* buildings = SimulationManager::Instance();
    // Only 0 shows the hint; -1 (no interior) and -2 (merchants closed) both leave it hidden.
    enterHintRoot->SetActive(buildings && buildings->CanEnterBuilding(BindingData->ID()) == 0);
}

void BuildingView::OnClickMain() {
    if (!BindingData || BindingData->State() != BuildingState::Working) {
        return;
    }
    EnterBuilding(*BindingData);
}

void BuildingView::PopProductionTips() {
    if (!BindingData || !Bound()) {
        return;
    }
    const double production = BindingData->FinalProduction();
    if (production <= 0) {
        return;
    }
    engine::Node* node = productionTipsPool.Get();
    if (!node) {
        return;
    }
    node->SetLocalPosition({0, 0});
    node->SetLocalScale(1.f);
    // The component is added the first time a pooled node is used and found again on later uses.
    auto* tip = node->GetComponent<BuildingProductionTips>();
    if (!tip) {
        tip = &node->AddComponent<BuildingProductionTips>();
    }
    // An unbound tip has no label to write to, so its node goes straight back to the pool.
    if (!tip->Bound()) {
        productionTipsPool.Release(node);
        return;
    }
    tip->tips->SetText(base::Format("+{0:F0}", production));
    // The view or the tip's node may be gone before the animation ends; the release runs only if
    // both still exist.
    auto weak = WeakAs<BuildingView>();
    engine::NodeRef ref = node->Ref();
    tip->PlayAnim([weak, ref] {
        auto self = weak.lock();
        auto item = ref.lock();
        if (self && item) {
            self->productionTipsPool.Release(item.get());
        }
    });
}

void BuildingView::PlayFx() {
    if (fxBuilding.IsValid()) {
        fxBuilding.Play();
    }
}

}  // namespace Tolvo
