/*
 * Answers a level's names, enemy hit points and boss power estimate from the design table. A
 * number is read off its curve first, and only hit points then take the NG scaling. The power
 * estimate builds on the scaled boss hit points together with the level's own row, its time limit
 * and resistances. All methods are const, so calls need no order once the table is filled.
 */
#include "game/combat/level/level_table.h"

#include <algorithm>

#include "base/log.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

base::BigDouble LvPiecewiseConfig::Get(int level) const {
    if (explicitList.empty()) {
        base::LogError("LvPiecewiseConfig explicitList is null");
        return 0;
    }
    const auto n = static_cast<int>(explicitList.size());
    // Level 1 sits at index 0. With a list of three, level 3 reads the last entry and level 5
    // gives that entry times expoBase squared.
    const int i = std::max(level - 1, 0);
    if (i < n) {
        return explicitList[static_cast<std::size_t>(i)];
    }
    return explicitList.back() * base::BigDouble::Pow(expoBase, level - n);
}

// The text fields hold localization keys. Each getter looks its key up at the call and caches
// nothing.
std::string LevelConfig::GetLevelName() const {
    return Localization::Get(levelName);
}
std::string LevelConfig::GetLevelDesc() const {
    return Localization::Get(levelDesc);
}
std::string LevelConfig::GetMinionName() const {
    return Localization::Get(minionName);
}
std::string LevelConfig::GetBossName() const {
    return Localization::Get(bossName);
}
std::string LevelConfig::GetBossInitDesc() const {
    return Localization::Get(bossInitDesc);
}
std::string LevelConfig::GetBossNextDesc() const {
    return Localization::Get(bossNextDesc);
}

// Matches by ID, not by position, so rows may stand in any order; of duplicate IDs the first wins.
// The pointer leads into levelConfigs and dies when that vector is changed.
const LevelConfig* LevelTable::GetLevelConfig(int level) const {
    for (const auto& config : levelConfigs) {
        if (config.ID == level) {
            return &config;
        }
    }
    return nullptr;
}

const NGConfig* LevelTable::GetNGConfig(int ng) const {
    if (ngConfigs.empty()) {
        return nullptr;
    }
    const NGConfig* previous = nullptr;
    for (const auto& config : ngConfigs) {
        // With steps at 2 and 5, count 1 gives null, 3 gives the step at 2, and 9 runs off the
        // loop to the last step.
        if (config.ng > ng) {
            return previous;
        }
        previous = &config;
    }
    return &ngConfigs.back();
}

base::BigDouble LevelTable::GetMinionHP(int level, int ngCount) const {
    base::BigDouble hp = minionHPs.Get(level);
    // A factor of 0, the field's default, leaves the curve value as it is instead of wiping out
    // the hit points.
    if (const auto* step = GetNGConfig(ngCount); step && step->minionEnhanceHP > 0) {
        hp *= step->minionEnhanceHP;
    }
    return hp;
}

base::BigDouble LevelTable::GetBossHP(int level, int ngCount) const {
    base::BigDouble hp = bossHPs.Get(level);
    if (const auto* step = GetNGConfig(ngCount); step && step->bossEnhanceHP > 0) {
        hp *= step->bossEnhanceHP;
    }
    return hp;
}

base::BigDouble LevelTable::CalculatePowerNeededForLevelBoss(int level, int ngCount,
                                                             double critRate, double critDmg,
                                                             SkillStyle skill,
                                                             double maxAPS) const {
    const auto* config = GetLevelConfig(level);
    if (!config || config->bossBattleTime <= 0 || maxAPS <= 0) {
        return 0;
    }
    const base::BigDouble hpPerSecond =
        GetBossHP(level, ngCount) / base::BigDouble(config->bossBattleTime);
    double resistFactor = 1;
    const auto& resists = config->bossResistances;
    if (!resists.empty()) {
        if (skill != SkillStyle::Default) {
            const auto it = std::find_if(resists.begin(), resists.end(),
                                         [skill](const BossResist& r) { return r.type == skill; });
            if (it != resists.end()) {
                resistFactor = std::max(0.0, (100 - it->resistant) / 100);
            }
        } else {
            // No particular style, so the listed resistances are averaged: 20 and 40 give 30, a
            // factor of 0.7. Styles without an entry don't enter the average.
            double sum = 0;
            for (const auto& resist : resists) {
                sum += resist.resistant;
            }
            const double average = sum / static_cast<double>(resists.size());
            resistFactor = std::max(0.0, (100 - average) / 100);
        }
    }
    // Expected damage per second for one point of power. A crit rate of 0.5, crit damage 2,
    // resistance factor 0.7 and rate 2 give 1.5 * 1.4 = 2.1. Crit damage below 1 counts as 1, so
    // crits never lower the result.
    double hitFactor = ((std::max(critDmg, 1.0) - 1) * critRate + 1) * (resistFactor * maxAPS);
    if (hitFactor <= 0) {
        // Full resistance would make the division below one by zero; this floor yields a huge but
        // finite power.
        hitFactor = 0.0001;
    }
    return hpPerSecond / base::BigDouble(hitFactor);
}

}  // namespace Tolvo
