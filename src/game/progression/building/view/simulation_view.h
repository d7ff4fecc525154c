#pragma once
// The buildings page: a map the player pans, with every building kind at its own place, and an
// overview panel that slides in from the side with one row per building. While the page shows,
// each working building pops a rising coin tip once per production interval.

#include <vector>

#include "engine/ui/view.h"
#include "game/progression/building/building.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_item_pool.h"
#include "game/ui/subui/navigation.h"

namespace engine {
class Label;
}

namespace Tolvo {

class BuildingView;
class SimAssetEntryView;

class SimulationView : public UINavigationPage {
public:
    static constexpr float kFocusTime = 0.6f;
    static constexpr float kFocusTolerance = 10;

    struct BuildingViewEntry {
        BuildingType type = BuildingType::Undefined;
        BuildingView* view = nullptr;
    };

    engine::Node* mapRoot = nullptr;
    engine::Node* mapViewport = nullptr;
    engine::Node* mapContent = nullptr;
    engine::Node* mapScaling = nullptr;
    engine::Node* mapBackground = nullptr;
    float bufferScale = 1.2f;
    std::vector<BuildingViewEntry> buildings;
    engine::Node* overviewRoot = nullptr;
    float overviewWidth = 260;
    float overviewExpandX = -12;
    float overviewToggleTime = 0.3f;
    UIButton* btnOverviewToggle = nullptr;
    engine::Node* toggleDirection = nullptr;
    engine::Node* bonusLabel = nullptr;
    engine::Label* bonusDesc = nullptr;
    engine::Node* assetListRoot = nullptr;
    UIItemPool assetPool;
    std::vector<SimAssetEntryView*> mAssetEntries;

    void Init();
    void OnShow() override;
    void Refresh(const Building* updatedBuilding);
    void Focus(const BuildingPtr& building);
    BuildingView* GetBuildingView(const BuildingPtr& building) const;
    void OnClickOverviewToggle();
    void InitMapSize();

    bool IsOverviewOpen() const { return mIsOverviewOpen; }
    double TickTimer() const { return mTickTimer; }

protected:
    void OnCreate() override;
    void OnFrame(double dt) override;

private:
    void Bind(engine::Binder& b);
    void RefreshBonusLine();
    // The content offsets that keep the map over the whole viewport, per axis.
    base::Vec2 ClampToMap(base::Vec2 offset) const;
    void OnDragMap(const engine::PointerEvent& event);

    bool mIsOverviewOpen = true;
    double mTickTimer = 0;
    base::Vec2 mDragOrigin;
    bool mBound = false;
    base::ScopedConnection mToggle;
    std::vector<base::ScopedConnection> mDrags;
};

}  // namespace Tolvo
