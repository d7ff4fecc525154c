#include "game/save/achievement_backfill.h"

#include <algorithm>

#include "game/progression/relic/relic_manager.h"
#include "game/progression/skill/skill_manager.h"

namespace Tolvo {

namespace {

template <int kLevel>
bool LevelAbove(const GameSave& save) {
    return save.level && save.level->current_level > kLevel;
}

bool ClearedMaxLevel(const GameSave& save) {
    return save.level && save.level->has_cleared_max_level;
}

bool Reborn(const GameSave& save) {
    return save.ng && save.ng->ng_count > 1;
}

// The saved buildings as the simulation reads them: only working ones count, by their level.
constexpr int kWorkingState = 2;
constexpr int kSimLevel = 25;

bool AnyBuildingAt25(const GameSave& save) {
    if (!save.simulation || !save.simulation->buildings) {
        return false;
    }
    for (const auto& building : *save.simulation->buildings) {
        if (building.state == kWorkingState && building.level >= kSimLevel) {
            return true;
        }
    }
    return false;
}

bool AllWorkingBuildingsAt25(const GameSave& save) {
    if (!save.simulation || !save.simulation->buildings) {
        return false;
    }
    bool anyWorking = false;
    for (const auto& building : *save.simulation->buildings) {
        if (building.state != kWorkingState) {
            continue;
        }
        anyWorking = true;
        if (building.level < kSimLevel) {
            return false;
        }
    }
    return anyWorking;
}

template <int kLevel>
bool SkillLevelAtLeast(const GameSave& save) {
    if (!save.battle || !save.battle->skills) {
        return false;
    }
    const auto& skills = *save.battle->skills;
    return std::any_of(skills.begin(), skills.end(),
                       [](const SkillSave& skill) { return skill.level >= kLevel; });
}

bool SkillStyleFull(const GameSave& /*save*/) {
    const auto* skills = SkillManager::Instance();
    return skills && skills->HasFullStyleAny();
}

// The relic rows ask the relic manager, which has loaded the save by the time the back-fill runs.
template <int kCount>
bool OwnsRelicsAbove(const GameSave&) {
    const auto* relics = RelicManager::Instance();
    return relics && relics->GetOwnedRelicCount() > kCount;
}

bool OwnsAllRelics(const GameSave&) {
    const auto* relics = RelicManager::Instance();
    return relics && relics->HasOwnAllRelics();
}

constexpr AchievementBackfillRow kRows[] = {
    {AchievementID::BOSS_1, &LevelAbove<1>},
    {AchievementID::BOSS_6, &LevelAbove<6>},
    {AchievementID::BOSS_11, &LevelAbove<11>},
    {AchievementID::BOSS_18, &LevelAbove<18>},
    {AchievementID::BOSS_Final, &ClearedMaxLevel},
    {AchievementID::First_Reborn, &Reborn},
    {AchievementID::Relic_3, &OwnsRelicsAbove<2>},
    {AchievementID::Relic_8, &OwnsRelicsAbove<7>},
    {AchievementID::Relic_All, &OwnsAllRelics},
    {AchievementID::Sim_Level_25, &AnyBuildingAt25},
    {AchievementID::Sim_All_Level_25, &AllWorkingBuildingsAt25},
    {AchievementID::Skill_Level_80, &SkillLevelAtLeast<80>},
    {AchievementID::Skill_Level_125, &SkillLevelAtLeast<125>},
    {AchievementID::Skill_Level_250, &SkillLevelAtLeast<250>},
    {AchievementID::Skill_Style_Full, &SkillStyleFull},
};

}  // namespace

std::span<const AchievementBackfillRow> AchievementBackfillRows() {
    return kRows;
}

}  // namespace Tolvo
