/*
 * Looks up localized texts, attack speeds and metadata for stats by scanning table rows.
 */
#include "game/combat/stat/stat_table.h"

#include "game/ui/localization/localization.h"

namespace Tolvo {

std::string StatMetaData::GetDisplayName() const {
    return Localization::Get(displayName);
}

std::string StatMetaData::GetDesc() const {
    return Localization::Get(description);
}

double StatTable::GetAttackSpeedByLevel(int level) const {
    for (const auto& row : atkSpeedLookup) {
        if (row.level == level) {
            return row.atkSpeed;
        }
    }
    // Expects the highest level in the last row. With rows for 1, 2 and 4, level 9 gets row 4's
    // speed, while the gap at 3 gives 0.
    if (atkSpeedLookup.empty() || level <= atkSpeedLookup.back().level) {
        return 0;
    }
    return atkSpeedLookup.back().atkSpeed;
}

const StatMetaData* StatTable::GetStatMetaData(StatID id) const {
    for (const auto& row : metadata) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace Tolvo
