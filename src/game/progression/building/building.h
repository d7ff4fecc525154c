#pragma once
// One building of the table as the player holds it: its level, its state and the production
// that follows from them. Owned by the simulation manager; screens keep shared handles.

#include <memory>
#include <vector>

#include <boost/describe/enum.hpp>

#include "game/economy/resource_entry.h"
#include "game/progression/building/simulation_table.h"

namespace Tolvo {

enum class BuildingState { Locked = 0, Ready = 1, Working = 2 };
BOOST_DESCRIBE_ENUM(BuildingState, Locked, Ready, Working)

enum class BuildingUpgradeRsp {
    Success = 0,
    UnknownFail = 1,
    InvalidBuilding = 2,
    NotAffordable = 3,
    MaxLevel = 4
};
BOOST_DESCRIBE_ENUM(BuildingUpgradeRsp, Success, UnknownFail, InvalidBuilding, NotAffordable,
                    MaxLevel)

enum class BuildingPurchaseRsp { Success = 0, Locked = 1, AlreadyOwned = 2, NotAffordable = 3 };
BOOST_DESCRIBE_ENUM(BuildingPurchaseRsp, Success, Locked, AlreadyOwned, NotAffordable)

// Coin per interval of a row at a level: the initial production plus two arithmetic series, one
// for the steps from odd levels and one for the steps from even levels.
double CalculateLevelTotalProduction(const BuildingData& data, int level);
// What the step from this level to the next adds.
double CalculateLevelUpgradeProduction(const BuildingData& data, int level);

class Building {
public:
    Building(const BuildingData* prototype, int level, BuildingState state);

    const BuildingData* Prototype = nullptr;
    int Level() const { return mLevel; }
    BuildingState State() const { return mState; }
    int ID() const { return Prototype ? Prototype->ID : 0; }
    BuildingType Type() const { return Prototype ? Prototype->type : BuildingType::Undefined; }

    void SetLevel(int level);
    void Upgrade();
    void SetState(BuildingState state) { mState = state; }

    // 0 unless working; cached until the level changes.
    double TotalProduction() const;
    // With the relics' and skins' building income bonus.
    double FinalProduction() const;
    double UpgradeProduction() const;
    std::vector<ResourceEntry> GetUpgradeCosts() const;

private:
    int mLevel = 1;
    BuildingState mState = BuildingState::Locked;
    mutable double mCachedTotalProduction = -1;
};

using BuildingPtr = std::shared_ptr<Building>;

}  // namespace Tolvo
