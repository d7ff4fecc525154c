/*
 * Turns the skin rows into lookups by id and into localised text. Init, or else the first GetSkin
 * call, builds a map from id to row index, and GetSkin resolves ids through it.
 */
#include "game/progression/skin/skin_table.h"

#include <fmt/format.h>

#include "base/enum_names.h"
#include "base/log.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

std::string SkinIdText(SkinID id) {
    const std::string_view name = base::EnumName(id);
    return name.empty() ? fmt::format("{}", static_cast<int>(id)) : std::string(name);
}

std::string SkinEffectEntry::GetDescription() const {
    return LocalizationSystem::Localization::Get(description);
}

std::string SkinEntry::GetName() const {
    return LocalizationSystem::Localization::Get(name);
}

std::string SkinEntry::GetDesc() const {
    return LocalizationSystem::Localization::Get(desc);
}

void SkinTable::Init() {
    BuildLookup();
}

void SkinTable::BuildLookup() const {
    // Starts from an empty map, so a second Init rebuilds it; call Init again after changing the
    // rows.
    mLookup.emplace();
    for (std::size_t i = 0; i < skins.size(); ++i) {
        const SkinEntry& row = skins[i];
        if (row.id == SkinID::None) {
            continue;
        }
        if (!mLookup->emplace(row.id, i).second) {
            base::LogError("[SkinTable] Duplicate skin id found: {}", SkinIdText(row.id));
        }
    }
}

const SkinEntry* SkinTable::GetSkin(SkinID id) const {
    if (id == SkinID::None) {
        return nullptr;
    }
    if (!mLookup) {
        BuildLookup();
    }
    const auto it = mLookup->find(id);
    // The size check covers rows removed after the map was built.
    return it == mLookup->end() || it->second >= skins.size() ? nullptr : &skins[it->second];
}

}  // namespace Tolvo
