/*
 * Times levels by watching the level number change between calls, so BeginRun must come first and
 * a level's time is only as fine as the calls to Note are frequent.
 */
#include "campaign/player/pace_record.h"

#include "campaign/player_bot.h"
#include "game/combat/level/level_manager.h"

namespace campaign {

namespace {
Tolvo::LevelManager& Levels() {
    return *Tolvo::LevelManager::Instance();
}
}  // namespace

void PaceRecord::BeginRun(double now) {
    mRunStart = now;
    mLevelStart = now;
    mLevel = Levels().CurrentLevel();
}

bool PaceRecord::Note(double now) {
    const int level = Levels().CurrentLevel();
    if (level == mLevel) {
        return false;
    }
    // Without a list the time is dropped, but the level is still followed.
    if (mLevels) {
        mLevels->push_back(now - mLevelStart);
    }
    if (mReport.firstBossSeconds == 0 && Levels().NGCount() == 1) {
        mReport.firstBossSeconds = now;
    }
    mLevel = level;
    mLevelStart = now;
    return true;
}

// Needs a list set by CountInto, and the next run needs a new one.
void PaceRecord::EndRun(double now) {
    mLevels->push_back(now - mLevelStart);
    mLevels = nullptr;
}

}  // namespace campaign
