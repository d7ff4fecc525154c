// The battle's tables: the levels of a run with their curves and bosses, and the skills with
// their stats.

#include <map>
#include <string>
#include <utility>

#include "content/checks/topics.h"
#include "content/content_checker.h"
#include "game/core/tables/table_manager.h"

namespace content {

using namespace Tolvo;

namespace {

// Tests the level table in three passes and the skill table in two. The level passes take the
// run's overall limits first, then each row by itself and against earlier rows, then the boss
// figures against the minions of the whole run. The skill checks resolve ids and stats, then look
// for shared icons. Duplicates are found with maps from a value to the first row that used it, so
// a report can name both rows.
constexpr int kAchievementLastLevel = 18;  // an achievement is granted on the 18th boss

// The run as a whole: its length, its curves, its rebirth steps and its hardest boss.
void CheckLevelRules(Checker& check, const LevelTable& levels) {
    // The bound is strict: a maxLevel of 18 fails and 19 passes.
    if (levels.maxLevel <= kAchievementLastLevel) {
        check.Fail("LevelTable.json: maxLevel {} leaves the achievement of level {} out of reach",
                   levels.maxLevel, kAchievementLastLevel);
    }
    if (levels.autoAtkUnlock < 1 || levels.autoAtkUnlock > levels.maxLevel) {
        check.Fail("LevelTable.json: autoAtkUnlock {} is no level of the run",
                   levels.autoAtkUnlock);
    }
    // Each curve is paired with its field name so that one loop can test them and still say which
    // is empty. The pointers avoid copying the curves.
    const std::pair<const char*, const LvPiecewiseConfig*> curves[] = {
        {"minionHPs", &levels.minionHPs},
        {"minionRewards", &levels.minionRewards},
        {"minionGroupRewards", &levels.minionGroupRewards},
        {"bossHPs", &levels.bossHPs},
        {"bossRewards", &levels.bossRewards},
        {"bossSpecialRewards", &levels.bossSpecialRewards}};
    for (const auto& [name, curve] : curves) {
        if (curve->explicitList.empty()) {
            check.Fail("LevelTable.json: the curve {} has no values", name);
        }
    }
    // Starting at 1 gives each row a predecessor and skips tables of no or one row. Equal steps
    // fail too: for ng values 0, 2, 2 the report names row 3, counted from one.
    for (std::size_t i = 1; i < levels.ngConfigs.size(); ++i) {
        if (levels.ngConfigs[i].ng <= levels.ngConfigs[i - 1].ng) {
            check.Fail("LevelTable.json: ngConfigs row {} does not ascend", i + 1);
        }
    }
    // Damage prints every digit and the largest unit is 1e8: keep the hardest boss readable.
    const int lastNg = levels.ngConfigs.empty() ? 0 : levels.ngConfigs.back().ng;
    // The last row stands for the highest rebirth step because the loop above demands ascending
    // order; without rows, step 0 is used. Exactly 1e12, which is 10000 of the largest unit,
    // already fails.
    if (!(levels.GetBossHP(levels.maxLevel, lastNg) < base::BigDouble(1e12))) {
        check.Fail("LevelTable.json: the last boss of the last rebirth step has {} hit points",
                   levels.GetBossHP(levels.maxLevel, lastNg).ToString());
    }
    // Together with the id test in CheckLevelRows this makes the ids run exactly from 1 to
    // maxLevel.
    if (static_cast<int>(levels.levelConfigs.size()) != levels.maxLevel) {
        check.Fail("LevelTable.json: {} level rows for maxLevel {}", levels.levelConfigs.size(),
                   levels.maxLevel);
    }
}

void CheckLevelRows(Checker& check, const LevelTable& levels) {
    // emplace never overwrites, so both maps keep the first level that used a value. If levels 3,
    // 7 and 9 share a boss name, 7 and 9 are each reported against 3.
    std::map<std::string, int> bossNames;
    std::map<std::string, int> bossModels;
    for (std::size_t i = 0; i < levels.levelConfigs.size(); ++i) {
        const LevelConfig& level = levels.levelConfigs[i];
        const std::string where = fmt::format("LevelTable.json level {}", level.ID);
        // The index counts from zero and ids from one: the row at index 4 must have ID 5. A gap, a
        // swap or a repeated id shows up here.
        if (level.ID != static_cast<int>(i) + 1) {
            check.Fail("{}: row {} should be level {}", where, i + 1, i + 1);
        }
        check.Key(where, "levelName", level.levelName);
        check.Key(where, "levelDesc", level.levelDesc);
        check.Key(where, "minionName", level.minionName);
        check.Key(where, "bossName", level.bossName);
        check.Key(where, "bossInitDesc", level.bossInitDesc);
        check.Key(where, "bossNextDesc", level.bossNextDesc);
        check.Picture(where, "minionModel.model", level.minionModel.model);
        check.Picture(where, "bossModel.model", level.bossModel.model);
        if (level.bossBattleTime <= 0) {
            check.Fail("{}: bossBattleTime {} falls back to the default", where,
                       level.bossBattleTime);
        }
        for (const auto& resist : level.bossResistances) {
            // One message covers three faults: no definite style, a negative value, or 100 and
            // above. A resistance of 0 passes.
            if (resist.type == SkillStyle::Default || resist.resistant < 0 ||
                resist.resistant >= 100) {
                check.Fail("{}: a resistance must name a style and stay below 100 %", where);
            }
        }
        // Each level has a boss of its own: a name and a figure no other level uses.
        if (auto [it, fresh] = bossNames.emplace(level.bossName, level.ID); !fresh) {
            check.Fail("{}: the boss '{}' is level {}'s already", where, level.bossName,
                       it->second);
        }
        if (auto [it, fresh] = bossModels.emplace(level.bossModel.model, level.ID); !fresh) {
            check.Fail("{}: the boss figure '{}' is level {}'s already", where,
                       level.bossModel.model, it->second);
        }
    }
}

// Neighbouring levels may send the same minions, but a boss never looks like one.
void CheckBossesUnlikeMinions(Checker& check, const LevelTable& levels) {
    // The minions of the whole run are gathered before the first boss is tested, so a boss of
    // level 2 that looks like the minion of level 5 is caught as well. Levels sharing a minion are
    // no fault; the first one is kept for the message.
    std::map<std::string, int> minionModels;
    for (const LevelConfig& level : levels.levelConfigs) {
        minionModels.emplace(level.minionModel.model, level.ID);
    }
    for (const LevelConfig& level : levels.levelConfigs) {
        if (auto it = minionModels.find(level.bossModel.model); it != minionModels.end()) {
            check.Fail("LevelTable.json level {}: the boss figure '{}' is the minion of level {}",
                       level.ID, level.bossModel.model, it->second);
        }
    }
}

}  // namespace

void CheckLevels(Checker& check) {
    const LevelTable& levels = check.Tables().table_level;
    CheckLevelRules(check, levels);
    CheckLevelRows(check, levels);
    CheckBossesUnlikeMinions(check, levels);
}

void CheckSkills(Checker& check) {
    const SkillDatabase& skills = check.Tables().table_skill;
    // The default is looked up by id like any other skill, so removing or renumbering its row
    // fails here.
    if (!skills.GetSkillByID(skills.defaultSkillID)) {
        check.Fail("SkillDatabase.json: the default skill {} is no row", skills.defaultSkillID);
    }
    for (const auto& skill : skills.skills) {
        const std::string where = fmt::format("SkillDatabase.json skill {}", skill.ID);
        check.Key(where, "name", skill.name);
        check.Key(where, "description", skill.description);
        check.Picture(where, "icon", skill.icon);
        if (!skills.GetQualityConstant(skill.quality)) {
            check.Fail("{}: its quality {} has no quality row", where,
                       static_cast<int>(skill.quality));
        }
        // A skill without a main stat is accepted; the id is tested when one is present.
        if (skill.mainStat) {
            check.HeroStat(where, "mainStat.id", skill.mainStat->id);
        }
        for (const auto& stat : skill.subStats) {
            // Entries of the list may be empty and are passed over, so a gap among the sub stats
            // is no fault.
            if (stat) {
                check.HeroStat(where, "subStats.id", stat->id);
            }
        }
        // An id of None lets anyone learn the skill.
        if (skill.learnRequirement && skill.learnRequirement->id != StatID::None) {
            check.HeroStat(where, "learnRequirement.id", skill.learnRequirement->id);
        }
    }
    for (const auto& style : skills.styleConfigs) {
        check.Key(fmt::format("SkillDatabase.json style {}", static_cast<int>(style.style)), "name",
                  style.name);
    }
}

// A skill is told apart by its icon: styles share a seal, but no two skills share a picture.
void CheckDistinctSkillIcons(Checker& check) {
    // The key is the icon alone, without the quality, so the same picture at two qualities still
    // counts as a clash.
    std::map<std::string, int> owners;
    for (const auto& skill : check.Tables().table_skill.skills) {
        const auto [owner, fresh] = owners.emplace(skill.icon, skill.ID);
        if (!fresh) {
            check.Fail("SkillDatabase.json skill {}: icon '{}' looks like skill {}", skill.ID,
                       skill.icon, owner->second);
        }
    }
}

}  // namespace content
