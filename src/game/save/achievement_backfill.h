#pragma once
// What earns an achievement in a save written before the achievement was tracked: the store's
// post-init walks these rows once per tree, in order, and unlocks each row whose condition holds.

#include <span>

#include "game/save/achievement_id.h"
#include "game/save/game_save.h"

namespace Tolvo {

struct AchievementBackfillRow {
    AchievementID id;
    // False when what it reads does not exist.
    bool (*holds)(const GameSave& save);
};

std::span<const AchievementBackfillRow> AchievementBackfillRows();

}  // namespace Tolvo
