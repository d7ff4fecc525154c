/*
 * Answers lookups on the skill table by id, quality and style, and turns localisation keys into
 * text. SkillData reaches its quality row and colour through the global table holder, so those
 * calls have fallbacks for when it is absent.
 */
#include "game/progression/skill/skill_database.h"

#include "base/log.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

std::string SkillStyleMetadata::GetName() const {
    return Localization::Get(name);
}

std::string SkillData::GetName() const {
    return Localization::Get(name);
}

std::string SkillData::GetDesc() const {
    return Localization::Get(description);
}

base::Color SkillData::QualityColor() const {
    const auto* tables = TableManager::Instance();
    if (!Game::Instance() || !tables) {
        return {1, 1, 1, 1};
    }
    return tables->table_skill.GetQualityColor(quality, false);
}

const QualityConstant* SkillData::Constants() const {
    const auto* tables = TableManager::Instance();
    return tables ? tables->table_skill.GetQualityConstant(quality) : nullptr;
}

// Starts from an empty map, and on a duplicate id the first row stays while the later one is
// logged and makes the result false. The map points into skills, so adding or removing rows
// afterwards would leave it stale.
bool SkillDatabase::BuildLookup() const {
    mLookup.byId.emplace();
    bool unique = true;
    for (const auto& skill : skills) {
        if (!mLookup.byId->emplace(skill.ID, &skill).second) {
            base::LogError("[SkillDatabase] Duplicate skill ID {} ({}): skill ids must be unique",
                           skill.ID, skill.name);
            unique = false;
        }
    }
    return unique;
}

// Builds the map on first use, for instance in a copied table, so this const call can write to
// mLookup.
const SkillData* SkillDatabase::GetSkillByID(int id) const {
    if (!mLookup.byId) {
        BuildLookup();
    }
    const auto it = mLookup.byId->find(id);
    return it == mLookup.byId->end() ? nullptr : it->second;
}

const QualityConstant* SkillDatabase::GetQualityConstant(SkillQuality quality) const {
    for (const auto& row : qualityConstants) {
        if (row.quality == quality) {
            return &row;
        }
    }
    return nullptr;
}

// The dark white override needs neither a row nor the game, so it is tested first. A quality
// without a row uses ColorID::None; without a game the colour is white.
base::Color SkillDatabase::GetQualityColor(SkillQuality quality, bool useDarkWhite) const {
    if (useDarkWhite && (quality == SkillQuality::White || quality == SkillQuality::WhiteEx)) {
        return darkWhite;
    }
    const auto* row = GetQualityConstant(quality);
    const auto* game = Game::Instance();
    if (!game) {
        return {1, 1, 1, 1};
    }
    return game->GetColor(row ? row->colorId : ColorID::None);
}

// Gives an empty string for an unlisted style or an empty name, which is never passed to
// localisation.
std::string SkillDatabase::GetStyleName(SkillStyle style) const {
    for (const auto& entry : styleConfigs) {
        if (entry.style == style) {
            return entry.name.empty() ? std::string() : entry.GetName();
        }
    }
    return {};
}

}  // namespace Tolvo
