/*
 * Answers lookups on the treasure configuration and turns its keys into display text. Treasures
 * are found through an index that BuildLookup makes and the getters build on first use if it is
 * absent, while the short lists are scanned in order and have a fallback for values they lack.
 */
#include "game/economy/treasure/treasure_table.h"

#include "base/enum_names.h"
#include "base/log.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

std::string TreasureConfig::GetName() const {
    return Localization::Get(name);
}

std::string TreasureConfig::GetDesc() const {
    return Localization::Get(description);
}

std::string TreasureRawConfig::GetName() const {
    return Localization::Get(name);
}

std::string TreasureRawConfig::GetDesc() const {
    return Localization::Get(desc);
}

// Const because it fills only the mutable cache. The getters do not notice later edits to tsItems,
// so a changed list needs another call.
void TreasureTable::BuildLookup() const {
    Lookups lookups;
    for (std::size_t i = 0; i < tsItems.size(); ++i) {
        const auto& row = tsItems[i];
        // emplace leaves an existing key alone, so the first row with a given id stays the one
        // GetTreasure returns.
        if (!lookups.ids.emplace(row.id, i).second) {
            base::LogError("[TreasureTable] Duplicate ID found: {} ({})", row.id, row.name);
        }
        if (row.tag == TreasureTag::HighValue) {
            lookups.highValues.push_back(i);
        }
        if (row.tag == TreasureTag::LevelStandard &&
            !lookups.levelStandards.emplace(row.unlockLevel, i).second) {
            base::LogWarning(
                "[TreasureTable] Multiple LevelStandard items found for level {}. Only the first "
                "one is recorded in lookup.",
                row.unlockLevel);
        }
    }
    // Replaces the old index in one step, once the new one is complete.
    mLookups = std::move(lookups);
}

// The pointer leads into tsItems and is good until that vector changes; an unknown id gives null.
const TreasureConfig* TreasureTable::GetTreasure(int id) const {
    if (!mLookups) {
        BuildLookup();
    }
    const auto it = mLookups->ids.find(id);
    return it == mLookups->ids.end() ? nullptr : &tsItems[it->second];
}

const TreasureConfig* TreasureTable::GetLevelStandard(int level) const {
    if (!mLookups) {
        BuildLookup();
    }
    const auto it = mLookups->levelStandards.find(level);
    return it == mLookups->levelStandards.end() ? nullptr : &tsItems[it->second];
}

const TreasureRawConfig* TreasureTable::GetTreasureRaw(int id) const {
    for (const auto& raw : raws) {
        if (raw.id == id) {
            return &raw;
        }
    }
    return nullptr;
}

std::string TreasureTable::GetMatName(TreasureCategory mat) const {
    for (const auto& entry : matNames) {
        if (entry.mat == mat) {
            return Localization::Get(entry.name);
        }
    }
    // A category without an entry shows its enumerator name, untranslated.
    return std::string(base::EnumName(mat));
}

base::Color TreasureTable::GetQualityColor(TreasureQuality quality) const {
    for (const auto& entry : qcMaps) {
        if (entry.quality == quality) {
            return entry.col;
        }
    }
    // White for a quality without an entry.
    return {1, 1, 1, 1};
}

// Takes the first threshold the grade reaches, which is why the list must run from high to low.
// With thresholds 0.9, 0.6 and 0.3, a grade of 0.7 gets the 0.6 name, and 0.1 reaches none and
// gets the last.
std::string TreasureTable::GetGradeName(float grade) const {
    if (gradeNames.empty()) {
        return {};
    }
    for (const auto& entry : gradeNames) {
        if (entry.threshold <= grade) {
            return Localization::Get(entry.name);
        }
    }
    return Localization::Get(gradeNames.back().name);
}

}  // namespace Tolvo
