/*
 * Finds talents by id through a lazily built index and rarities by a linear search. Init forces a
 * rebuild, while GetTalent builds the index only when there is none, so changed rows need another
 * Init.
 */
#include "game/progression/talent/talent_table.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/log.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

std::string TalentIdName(TalentID id) {
    const std::string_view name = base::EnumName(id);
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

std::string TalentEntry::GetName() const {
    return Localization::Get(name);
}

std::string TalentEntry::GetDesc() const {
    return Localization::Get(desc);
}

std::string TalentEntry::GetStory() const {
    return Localization::Get(story);
}

void TalentTable::Init() const {
    BuildLookup();
}

void TalentTable::BuildLookup() const {
    std::map<TalentID, std::size_t> lookup;
    for (std::size_t i = 0; i < talentPool.size(); ++i) {
        const TalentID id = talentPool[i].id;
        if (id == TalentID::None) {
            continue;
        }
        // emplace leaves an existing entry alone, so the first row stays and a repeat is only
        // logged.
        if (!lookup.emplace(id, i).second) {
            base::LogError("[TalentTable] Duplicate talent id found: {}", TalentIdName(id));
        }
    }
    // Replaced as a whole, so ids removed from the rows do not linger from an earlier build.
    mLookup = std::move(lookup);
}

const TalentEntry* TalentTable::GetTalent(TalentID id) const {
    if (id == TalentID::None) {
        return nullptr;
    }
    if (!mLookup) {
        BuildLookup();
    }
    const auto it = mLookup->find(id);
    // The pointer leads into talentPool and lasts only until its rows are changed or moved within
    // the vector; callers that keep a talent need a copy.
    return it == mLookup->end() ? nullptr : &talentPool[it->second];
}

float TalentTable::GetRarityWeight(TalentRarity rarity) const {
    const TalentRarityMeta* meta = GetRarityMeta(rarity);
    return meta ? std::max(meta->weight, 0.f) : 1.f;
}

const TalentRarityMeta* TalentTable::GetRarityMeta(TalentRarity rarity) const {
    const auto it = std::find_if(rarityMetas.begin(), rarityMetas.end(),
                                 [rarity](const auto& meta) { return meta.rarity == rarity; });
    return it == rarityMetas.end() ? nullptr : &*it;
}

}  // namespace Tolvo
