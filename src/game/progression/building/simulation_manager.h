#pragma once
// The buildings: a fixed list from the design table that the quest line unlocks one by one. The
// player opens a ready building for free; a working one produces coin every interval while the
// game runs, a share of that while it is closed, and can be upgraded with resources up to the
// cap. The tavern leads to the skins, the exchange to the merchants. A rebirth locks them all
// again at level 1. Main thread only.

#include <vector>

#include "base/big_double.h"
#include "game/core/event_arg.h"
#include "game/core/game_modules.h"
#include "game/core/scene_singleton.h"
#include "game/progression/building/building.h"

namespace Tolvo {

struct SimulationSave;
struct BuildingSave;
struct ItemData;

class SimulationManager : public SceneSingleton<SimulationManager>,
                          public IOfflineModule,
                          public IRebirthModule {
public:
    const SimulationTable* Table() const;
    const std::vector<BuildingPtr>& Buildings() const { return mBuildings; }

    void Init();
    void UnInit();
    void OnUpdate(float dt);

    base::BigDouble CurrentOfflineEarnings() const override { return mOfflineEarnings; }
    base::BigDouble CalculateOfflineEarnings(double seconds) override;
    ResourceEntry ClaimOfflineEarnings() override;

    void OnRebirthPrepare() override {}
    void OnRebirthReset() override;
    void OnRebirthRenew() override {}

    BuildingPurchaseRsp PurchaseBuilding(int buildingId);
    BuildingUpgradeRsp UpgradeBuilding(int buildingId);

    BuildingPtr GetBuilding(int id) const;
    BuildingPtr GetBuildingByType(BuildingType type) const;
    bool IsBuildingWorking(BuildingType type) const;
    bool IsBuildingOpenable(int id) const;
    bool IsBuildingOpenable(BuildingType type) const;
    bool IsBuildingUpgradable(int id) const;
    bool IsBuildingUpgradable(BuildingType type) const;
    bool ShouldBuildingEntranceAlert(int id) const;
    // 0 when the building can be entered; -1 missing, not working or without an interior; -2
    // the exchange while the back end keeps the merchants closed.
    int CanEnterBuilding(int id) const;
    int CanEnterBuilding(BuildingType type) const;
    int GetUpgradableBuildingCount() const;
    bool HasBuildingLevelAtLeast(int level) const;
    bool HasAllBuildingsLevelAtLeast(int level) const;
    // Whether the working buildings' next upgrades need more of this item than the bag holds.
    bool IsItemDemanded(const ItemData* item) const;

    // Every locked building whose unlock quest the line has reached becomes ready.
    void CheckUnlockConditions();

    void DebugLockAllBuilding();
    bool DebugSetBuildingLevel(int id, int level);

    // The production tick's timer, in seconds since the last tick.
    double Timer() const { return mTimer; }

private:
    SimulationSave* Save() const;
    BuildingSave* GetBuildingSave(int id) const;
    void LoadFromSave();
    void SyncSave(bool immediate);
    void InternalTick();
    double IncomeBonus() const;
    static bool IsUpgradable(const Building& building, int cap);
    // 0 when the building can be entered; -1 when missing, not working or without an interior.
    static int EnterState(const Building* building);
    void HandleQuestChange(EventArg arg);

    mutable const SimulationTable* mTable = nullptr;
    std::vector<BuildingPtr> mBuildings;
    double mTimer = 0;
    base::BigDouble mOfflineEarnings;
    bool mListening = false;
};

}  // namespace Tolvo
