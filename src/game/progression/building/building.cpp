/*
 * Works out what one building produces and what its next upgrade costs, from a table row, a level
 * and a state. The free functions hold the level arithmetic. The class caches the total until
 * SetLevel runs, and the relic bonus is applied on top of that cached figure at each call.
 */
#include "game/progression/building/building.h"

#include <algorithm>
#include <cstdint>

#include "game/combat/attribute/attribute_manager.h"

namespace Tolvo {

double CalculateLevelTotalProduction(const BuildingData& data, int level) {
    if (level < 2) {
        return data.initialProduction;
    }
    // h counts the odd-level steps already taken and a the even ones. The first h odd numbers sum
    // to h * h, the first a even ones to a * (a + 1). At level 5 both are 2: odd steps 1 + 3 = 4,
    // even steps 2 + 4 = 6.
    const int h = level / 2;
    const int a = (level - 1) / 2;
    // The square stays a 32-bit integer, as stored tables were tuned against it.
    const auto h2 =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(h) * static_cast<std::uint32_t>(h));
    return data.initialProduction + data.oddDiff * static_cast<double>(h2) +
           data.evenDiff * static_cast<double>(a) * static_cast<double>(a + 1);
}

double CalculateLevelUpgradeProduction(const BuildingData& data, int level) {
    if (level < 1) {
        return 0;
    }
    return level % 2 == 0 ? level * data.evenDiff : level * data.oddDiff;
}

Building::Building(const BuildingData* prototype, int level, BuildingState state)
    : Prototype(prototype), mLevel(level < 2 ? 1 : level), mState(state) {}

void Building::SetLevel(int level) {
    mLevel = std::max(level, 0);
    mCachedTotalProduction = -1;
}

void Building::Upgrade() {
    SetLevel(mLevel + 1);
}

double Building::TotalProduction() const {
    if (mState != BuildingState::Working || !Prototype) {
        return 0;
    }
    if (mCachedTotalProduction < 0) {
        mCachedTotalProduction = CalculateLevelTotalProduction(*Prototype, mLevel);
    }
    return mCachedTotalProduction;
}

double Building::FinalProduction() const {
    const double total = TotalProduction();
    if (const auto* attributes = AttributeManager::Instance()) {
        const float bonus = attributes->GetTotalPassiveEffectValue(RelicEffectID::SimIncomeBonus);
        if (bonus > 0) {
            return total * (1 + static_cast<double>(bonus));
        }
    }
    return total;
}

double Building::UpgradeProduction() const {
    return Prototype ? CalculateLevelUpgradeProduction(*Prototype, mLevel) : 0;
}

std::vector<ResourceEntry> Building::GetUpgradeCosts() const {
    if (!Prototype || Prototype->upgradeRequirements.empty()) {
        return {};
    }
    // Relies on ascending thresholds: with 10 and 20, level 10 pays the first entry, 11 the
    // second, and 25 falls through to the last.
    for (const auto& requirement : Prototype->upgradeRequirements) {
        if (requirement.levelThreshold >= mLevel) {
            return requirement.costs;
        }
    }
    return Prototype->upgradeRequirements.back().costs;
}

}  // namespace Tolvo
