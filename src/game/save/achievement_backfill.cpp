#include "game/save/achievement_backfill.h"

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

constexpr AchievementBackfillRow kRows[] = {
    {AchievementID::BOSS_1, &LevelAbove<1>},       {AchievementID::BOSS_6, &LevelAbove<6>},
    {AchievementID::BOSS_11, &LevelAbove<11>},     {AchievementID::BOSS_18, &LevelAbove<18>},
    {AchievementID::BOSS_Final, &ClearedMaxLevel}, {AchievementID::First_Reborn, &Reborn},
};

}  // namespace

std::span<const AchievementBackfillRow> AchievementBackfillRows() {
    return kRows;
}

}  // namespace Tolvo
