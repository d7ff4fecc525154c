#pragma once
// The buildings' design table: the production interval and offline share, the level cap, the
// map picture of a building under construction, and one row per building in display order.

#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "game/economy/resource_entry.h"

namespace Tolvo {

enum class BuildingType { Undefined = 0, Tavern = 1, Exchange = 2, Club = 3 };
BOOST_DESCRIBE_ENUM(BuildingType, Undefined, Tavern, Exchange, Club)

// The costs of every upgrade from a level up to and including the threshold.
struct BuildingUpgradeRequirement {
    int levelThreshold = 0;
    std::vector<ResourceEntry> costs;
};
BOOST_DESCRIBE_STRUCT(BuildingUpgradeRequirement, (), (levelThreshold, costs))

struct BuildingData {
    int ID = 0;
    int unlockQuestID = 0;  // the building becomes openable once the quest line reaches it
    BuildingType type = BuildingType::Undefined;
    std::string displayName;  // localisation keys
    std::string description;
    std::string texture;  // the building's picture on the map
    std::vector<BuildingUpgradeRequirement> upgradeRequirements;
    double initialProduction = 0;  // coin per interval at level 1
    double evenDiff = 0;           // added per level step from an even level
    double oddDiff = 0;            // added per level step from an odd level

    std::string GetDisplayName() const;
    std::string GetDesc() const;
};
BOOST_DESCRIBE_STRUCT(BuildingData, (),
                      (ID, unlockQuestID, type, displayName, description, texture,
                       upgradeRequirements, initialProduction, evenDiff, oddDiff))

struct SimulationTable {
    double productionInterval = 1;  // seconds between two production ticks
    double offlineRatio = 0.3;      // share of the running production paid for offline time
    int maxBuildingLevel = 500;
    std::string icon_constructing;  // the map picture of a building that is not working
    std::vector<BuildingData> buildings;

    void Init() {}
    const BuildingData* GetBuildingConfig(int id) const;
    const BuildingData* GetBuildingConfig(BuildingType type) const;
};
BOOST_DESCRIBE_STRUCT(SimulationTable, (),
                      (productionInterval, offlineRatio, maxBuildingLevel, icon_constructing,
                       buildings))

}  // namespace Tolvo
