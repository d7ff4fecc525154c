/*
 * Looks up building rows by id or type and resolves their localisation keys to text.
 */
#include "game/progression/building/simulation_table.h"

#include "game/ui/localization/localization.h"

namespace Tolvo {

std::string BuildingData::GetDisplayName() const {
    return Localization::Get(displayName);
}

std::string BuildingData::GetDesc() const {
    return Localization::Get(description);
}

// The pointer leads into the table's own vector, so it's valid only while buildings is left
// unchanged.
const BuildingData* SimulationTable::GetBuildingConfig(int id) const {
    for (const auto& row : buildings) {
        if (row.ID == id) {
            return &row;
        }
    }
    return nullptr;
}

// If rows share a type, the first wins.
const BuildingData* SimulationTable::GetBuildingConfig(BuildingType type) const {
    for (const auto& row : buildings) {
        if (row.type == type) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace Tolvo
