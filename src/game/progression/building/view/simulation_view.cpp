/*
 * Runs a page with a pannable map of buildings and a sliding list that has one row per building.
 * OnCreate binds the nodes and records in mBound whether that worked; most methods touching the
 * map or the rows return early without it. Dragging and Focus both move the same content node, and
 * both go through ClampToMap, so neither can pull the map's edge into view. Refresh connects the
 * map views and the list rows to SimulationManager's buildings, and rows call back into Focus and
 * GetBuildingView. While the page is visible, OnFrame times the production tips.
 */
#include "game/progression/building/view/simulation_view.h"

#include <algorithm>
#include <cmath>

#include "base/text_format.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "game/core/game_utils.h"
#include "game/core/tables/table_manager.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/building/view/building_view.h"
#include "game/progression/building/view/sim_asset_entry_view.h"
#include "game/progression/relic/relic_manager.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/text_localization_adapter.h"
#include "game/ui/popups/template_values.h"

namespace Tolvo {

void SimulationView::OnCreate() {
    engine::Binder binder(GetNode());
    Bind(binder);
    // mBound keeps the result of the binding. Methods that use required nodes without null checks
    // test it first, so new code that touches those nodes should do the same.
    mBound = binder.ReportErrors();
    if (btnOverviewToggle) {
        // The weak reference lets a click that arrives after the page is gone do nothing.
        auto weak = WeakAs<SimulationView>();
        mToggle = btnOverviewToggle->AddCallback([weak] {
            if (auto self = weak.lock()) {
                self->OnClickOverviewToggle();
            }
        });
    }
}

void SimulationView::Bind(engine::Binder& b) {
    b.Required(mapRoot, "mapRoot");
    b.Required(mapViewport, "mapViewport");
    b.Required(mapContent, "mapContent");
    b.Required(mapScaling, "mapScaling");
    b.Required(mapBackground, "mapBackground");
    // Cleared so that binding again does not list a building kind twice.
    buildings.clear();
    const std::pair<BuildingType, const char*> kinds[] = {
        {BuildingType::Tavern, "buildingTavern"},
        {BuildingType::Exchange, "buildingExchange"},
        {BuildingType::Club, "buildingClub"}};
    for (const auto& [type, id] : kinds) {
        BuildingView* view = nullptr;
        // A map without one of these buildings still binds. Its entry stays in the list with a
        // null view, so every loop over the entries has to check the view.
        b.Optional(view, id);
        buildings.push_back({type, view});
    }
    b.Required(overviewRoot, "overviewRoot");
    if (overviewRoot) {
        // The sheet's own measures: how far it folds away and where it rests when open.
        overviewWidth =
            static_cast<float>(TemplateValues::Number(*overviewRoot, "foldWidth", overviewWidth));
        overviewExpandX =
            static_cast<float>(TemplateValues::Number(*overviewRoot, "openX", overviewExpandX));
    }
    b.Required(btnOverviewToggle, "btnOverviewToggle");
    b.Required(toggleDirection, "toggleDirection");
    b.Required(bonusLabel, "bonusLabel");
    b.Required(bonusDesc, "bonusDesc");
    b.Required(assetListRoot, "assetListRoot");
    engine::Template row;
    b.Required(row, "assetTemplate");
    assetPool.SetTemplate(row);
    assetPool.SetRoot(assetListRoot);
    // The map pans from anywhere on it, the buildings included.
    mDrags.clear();
    auto weak = WeakAs<SimulationView>();
    // This helper takes the weak pointer by reference, which is fine because it runs only inside
    // Bind. The connected handlers outlive Bind, so they must capture their own copy by value.
    const auto panFrom = [this, &weak](engine::Node* node) {
        if (!node) {
            return;
        }
        auto& target = node->GetOrAddComponent<engine::PointerTarget>();
        mDrags.push_back(target.onBeginDrag.Connect([weak](const engine::PointerEvent&) {
            if (auto self = weak.lock(); self && self->mBound) {
                // A running Focus tween would keep writing the position and fight the finger, so
                // it ends here. The origin is read after that and stays fixed for the whole drag.
                engine::KillTweens(*self->mapContent);
                self->mDragOrigin = self->mapContent->LocalPosition();
            }
        }));
        mDrags.push_back(target.onDrag.Connect([weak](const engine::PointerEvent& event) {
            if (auto self = weak.lock()) {
                self->OnDragMap(event);
            }
        }));
    };
    // Runs after the building views are bound, because their buttons need drag handlers of their
    // own for a drag that starts on a building.
    panFrom(mapRoot);
    for (const auto& entry : buildings) {
        if (entry.view && entry.view->btnMain) {
            panFrom(&entry.view->btnMain->GetNode());
        }
    }
}

// Puts the page in its starting state without animation: map centred, list open, tick timer at
// zero. The arrow scale of -1 means open and has to agree with OnClickOverviewToggle.
void SimulationView::Init() {
    InitMapSize();
    mIsOverviewOpen = true;
    if (toggleDirection) {
        toggleDirection->SetLocalScale({-1, 1});
    }
    if (overviewRoot) {
        engine::KillTweens(*overviewRoot);
        overviewRoot->SetLocalPosition({overviewExpandX, overviewRoot->LocalPosition().y});
    }
    mTickTimer = 0;
}

void SimulationView::OnShow() {
    // Active first, so that rows made or refreshed below are bound.
    GetNode().SetActive(true);
    // Measured again on each show, so a changed viewport size is picked up; this also puts the map
    // back to the centre.
    InitMapSize();
    Refresh(nullptr);
    UINavigationPage::OnShow();
}

void SimulationView::InitMapSize() {
    if (!mBound) {
        return;
    }
    const auto picture = TemplateValues::Ints(*mapBackground, "pictureSize");
    // A missing or non-positive picture size leaves the layout untouched and keeps the divisions
    // below away from zero.
    if (picture.size() < 2 || picture[0] <= 0 || picture[1] <= 0) {
        return;
    }
    const base::Vec2 viewport = mapViewport->Size();
    const float sw = static_cast<float>(picture[0]);
    const float sh = static_cast<float>(picture[1]);
    const float ratio = sw / sh;
    const float width = viewport.x * bufferScale;
    const float height = viewport.y * bufferScale;
    // Picks the smallest size with the picture's proportions that covers the viewport times
    // bufferScale. With a 1000x500 viewport, scale 1.2 and a 1600x1000 picture, the area to cover
    // is 1200x600; width 1200 gives height 750, which is enough, so the content is 1200x750. With
    // a 1000x1000 viewport, 750 is less than 1200, so the height leads and the content becomes
    // 1920x1200.
    const base::Vec2 content = width / ratio < height ? base::Vec2{height * ratio, height}
                                                      : base::Vec2{width, width / ratio};
    mapContent->SetSize(content);
    engine::KillTweens(*mapContent);
    mapContent->SetLocalPosition({0, 0});
    // mapScaling works in picture pixels, so it shrinks or grows by the same factor as the
    // content: 1200 / 1600 gives 0.75.
    mapScaling->SetLocalScale(content.x / sw);
}

// A null argument refreshes every row, while a building limits the work to its own row. The map
// views are refreshed in both cases.
void SimulationView::Refresh(const Building* updatedBuilding) {
    if (!mBound) {
        return;
    }
    const auto* manager = SimulationManager::Instance();
    for (auto& entry : buildings) {
        if (!entry.view) {
            continue;
        }
        // Filled in only while empty, so a view that was refreshed before the manager existed gets
        // its building on a later call.
        if (!entry.view->BindingData && manager) {
            entry.view->BindingData = manager->GetBuildingByType(entry.type);
        }
        entry.view->Refresh();
    }
    const std::vector<BuildingPtr> empty;
    const auto& all = manager ? manager->Buildings() : empty;
    // Rows are rebuilt only when the number of buildings differs from the number of rows. If the
    // pool runs out below, the list stays short, the counts still differ and the next refresh
    // tries again.
    if (mAssetEntries.size() != all.size()) {
        assetPool.ReleaseAll();
        mAssetEntries.clear();
        for (const auto& building : all) {
            engine::Node* node = assetPool.Get();
            if (!node) {
                break;
            }
            node->SetParent(*assetListRoot);
            node->SetLocalScale(1.f);
            LocalizationSystem::TextLocalizationAdapter::AttachAll(*node);
            // A pooled node may already carry the row component from earlier use, so it is reused
            // and Init overwrites its building and parent.
            auto& row = node->GetOrAddComponent<SimAssetEntryView>();
            row.Init(building, this);
            mAssetEntries.push_back(&row);
        }
    } else {
        for (auto* row : mAssetEntries) {
            if (!updatedBuilding || row->BindingData.get() == updatedBuilding) {
                row->Refresh();
            }
        }
    }
    RefreshBonusLine();
}

void SimulationView::RefreshBonusLine() {
    // Hidden first, so each early return below leaves no outdated bonus on screen. It comes back
    // only when a relic with this effect has been found.
    bonusLabel->SetActive(false);
    const auto* relics = RelicManager::Instance();
    if (!relics || !relics->HasEffect(RelicEffectID::SimIncomeBonus)) {
        return;
    }
    const RelicItem* relic = relics->GetRelicByEffect(RelicEffectID::SimIncomeBonus);
    if (!relic) {
        return;
    }
    const auto effect =
        std::find_if(relic->effects.begin(), relic->effects.end(),
                     [](const auto& e) { return e.id == RelicEffectID::SimIncomeBonus; });
    if (effect == relic->effects.end()) {
        return;
    }
    bonusLabel->SetActive(true);
    bonusLabel->SetAsFirstSibling();
    // The effect value is a fraction shown as a percentage: 0.25 becomes 25.
    bonusDesc->SetText(Localization::Get(
        "code_simulation_view_000", GameUtils::ColorByTag(relic->GetName(), "red"),
        GameUtils::ColorByTag(base::FormatFixed(static_cast<double>(effect->value) * 100, 0),
                              "green")));
}

// The timer stands still while the page is hidden and goes on from where it was when the page
// returns. Reaching the interval resets it to zero, so a long frame pops one round of tips and not
// several.
void SimulationView::OnFrame(double dt) {
    if (!mBound || !GetNode().ActiveInHierarchy()) {
        return;
    }
    const auto* tables = TableManager::Instance();
    if (!tables) {
        return;
    }
    mTickTimer += dt;
    if (mTickTimer >= tables->table_simulation.productionInterval) {
        mTickTimer = 0;
        for (auto& entry : buildings) {
            if (entry.view) {
                entry.view->PopProductionTips();
            }
        }
    }
}

base::Vec2 SimulationView::ClampToMap(base::Vec2 offset) const {
    const base::Vec2 content = mapContent->Size();
    const base::Vec2 viewport = mapViewport->Size();
    const auto clampAxis = [](float value, float c, float v) {
        const float low = (v - c) / 2;
        const float high = (c - v) / 2;
        // With content 1200 and viewport 1000 the range is -100 to 100, so an offset of 150
        // becomes 100. Content smaller than the viewport turns the range around, which std::clamp
        // does not allow, so that axis is centred at 0 instead.
        return low > high ? 0.f : std::clamp(value, low, high);
    };
    return {clampAxis(offset.x, content.x, viewport.x), clampAxis(offset.y, content.y, viewport.y)};
}

void SimulationView::OnDragMap(const engine::PointerEvent& event) {
    if (!mBound) {
        return;
    }
    // The map follows the finger from where it went down, so the slop before a drag is not lost.
    mapContent->SetLocalPosition(ClampToMap(mDragOrigin + (event.position - event.pressPosition)));
}

void SimulationView::Focus(const BuildingPtr& building) {
    if (!mBound || !building) {
        return;
    }
    const auto it = std::find_if(buildings.begin(), buildings.end(),
                                 [&](const auto& entry) { return entry.type == building->Type(); });
    if (it == buildings.end() || !it->view) {
        return;
    }
    // The content is laid out centred in the viewport, so an offset of -p centres the point p.
    const base::Vec2 current = mapContent->LocalPosition();
    const base::Vec2 p = mapContent->SceneToLocal(it->view->GetNode().WorldPosition());
    // Clamping means a building near the edge comes only as close to the centre as the map allows:
    // with a range of -100 to 100, a building at x 300 asks for -300 and gets -100.
    const base::Vec2 target = ClampToMap({-p.x, -p.y});
    const base::Vec2 diff = target - current;
    // Skips the tween when the map is already within a few units of its target, so repeated clicks
    // on one row do not make it twitch.
    if (std::hypot(diff.x, diff.y) < kFocusTolerance) {
        return;
    }
    engine::KillTweens(*mapContent);
    engine::MoveTo(*mapContent, target, kFocusTime).SetEase(engine::Ease::OutCubic);
}

// Compares the building pointers themselves, so a view is found only after Refresh has given it
// its building. Returns null for a building that has no view here.
BuildingView* SimulationView::GetBuildingView(const BuildingPtr& building) const {
    for (const auto& entry : buildings) {
        if (entry.view && entry.view->BindingData == building) {
            return entry.view;
        }
    }
    return nullptr;
}

void SimulationView::OnClickOverviewToggle() {
    if (!overviewRoot) {
        return;
    }
    // The flag flips at once, not when the slide ends. A second click during the slide therefore
    // stops the tween and sends the panel back from where it is.
    mIsOverviewOpen = !mIsOverviewOpen;
    const float x = mIsOverviewOpen ? overviewExpandX : -overviewWidth;
    if (toggleDirection) {
        toggleDirection->SetLocalScale({mIsOverviewOpen ? -1.f : 1.f, 1.f});
    }
    engine::KillTweens(*overviewRoot);
    engine::MoveTo(*overviewRoot, {x, overviewRoot->LocalPosition().y}, overviewToggleTime)
        .SetEase(engine::Ease::OutCirc);
}

}  // namespace Tolvo
