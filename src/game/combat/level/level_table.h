#pragma once
// The level table: per level the enemies' hit points and rewards (piecewise curves: a list for the
// first levels, then geometric growth), the names, pictures and time limit of each level, and the
// rebirth (NG) scaling of the enemies' hit points.

#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "base/big_double.h"
#include "base/math.h"
#include "game/progression/skill/skill_style.h"

namespace Tolvo {

struct LvPiecewiseConfig {
    std::vector<base::BigDouble> explicitList;  // levels 1, 2, 3, ...
    base::BigDouble expoBase;                   // growth per level past the list

    // Levels past the list grow from its last entry; levels 0 and below give the first entry.
    base::BigDouble Get(int level) const;
};
BOOST_DESCRIBE_STRUCT(LvPiecewiseConfig, (), (explicitList, expoBase))

struct MinionModelConfig {
    std::string model;  // picture
    base::Vec3 position;
    base::Vec3 shadow_position;
    base::Vec3 shadow_scale;
    float shadow_rotation = 0;  // degrees
    base::Vec3 pivot;
};
BOOST_DESCRIBE_STRUCT(MinionModelConfig, (),
                      (model, position, shadow_position, shadow_scale, shadow_rotation, pivot))

struct BossModelConfig {
    std::string model;
    base::Vec3 position;
    base::Vec3 shadow_position;
    base::Vec3 shadow_scale;
    float shadow_rotation = 0;
    base::Vec3 pivot;
    float ui_y = 0;
    float ui_height = 0;
    float ui_fill = 0;
};
BOOST_DESCRIBE_STRUCT(BossModelConfig, (),
                      (model, position, shadow_position, shadow_scale, shadow_rotation, pivot, ui_y,
                       ui_height, ui_fill))

// A percentage: 30 takes 30 % less damage from that style, 100 or more none at all.
struct BossResist {
    SkillStyle type = SkillStyle::Default;
    double resistant = 0;
};
BOOST_DESCRIBE_STRUCT(BossResist, (), (type, resistant))

struct LevelConfig {
    int ID = 0;
    std::string levelName;
    std::string levelDesc;
    std::string minionName;
    MinionModelConfig minionModel;
    std::string bossName;
    BossModelConfig bossModel;
    std::string bossInitDesc;
    std::string bossNextDesc;
    float bossBattleTime = 0;  // seconds; 30 when 0 or below
    std::vector<BossResist> bossResistances;

    std::string GetLevelName() const;
    std::string GetLevelDesc() const;
    std::string GetMinionName() const;
    std::string GetBossName() const;
    std::string GetBossInitDesc() const;
    std::string GetBossNextDesc() const;
};
BOOST_DESCRIBE_STRUCT(LevelConfig, (),
                      (ID, levelName, levelDesc, minionName, minionModel, bossName, bossModel,
                       bossInitDesc, bossNextDesc, bossBattleTime, bossResistances))

// One step of rebirth scaling, applying from NG count `ng` on.
struct NGConfig {
    int ng = 0;
    float minionEnhanceHP = 0;
    float bossEnhanceHP = 0;
};
BOOST_DESCRIBE_STRUCT(NGConfig, (), (ng, minionEnhanceHP, bossEnhanceHP))

struct LevelTable {
    int maxLevel = 0;
    int autoAtkUnlock = 3;
    double offlineRatio = 0.45;
    float respawnInterval = 0.8f;
    LvPiecewiseConfig minionHPs;
    LvPiecewiseConfig minionRewards;
    LvPiecewiseConfig minionGroupRewards;
    LvPiecewiseConfig bossHPs;
    LvPiecewiseConfig bossRewards;
    LvPiecewiseConfig bossSpecialRewards;  // battle experience of a boss win
    int minionGroupSize = 0;
    std::vector<LevelConfig> levelConfigs;
    std::vector<NGConfig> ngConfigs;  // ascending by ng

    const LevelConfig* GetLevelConfig(int level) const;
    // The step with the largest ng not above the count (for an ascending list); null for none.
    const NGConfig* GetNGConfig(int ng) const;
    base::BigDouble GetMinionHP(int level, int ngCount) const;
    base::BigDouble GetBossHP(int level, int ngCount) const;
    base::BigDouble GetMinionReward(int level) const { return minionRewards.Get(level); }
    base::BigDouble GetMinionGroupReward(int level) const { return minionGroupRewards.Get(level); }
    base::BigDouble GetBossCoinReward(int level) const { return bossRewards.Get(level); }
    base::BigDouble GetBossExpReward(int level) const { return bossSpecialRewards.Get(level); }
    // The power at which the expected damage at the maximum rate empties the boss in time.
    base::BigDouble CalculatePowerNeededForLevelBoss(int level, int ngCount, double critRate,
                                                     double critDmg, SkillStyle skill,
                                                     double maxAPS) const;
};
BOOST_DESCRIBE_STRUCT(LevelTable, (),
                      (maxLevel, autoAtkUnlock, offlineRatio, respawnInterval, minionHPs,
                       minionRewards, minionGroupRewards, bossHPs, bossRewards, bossSpecialRewards,
                       minionGroupSize, levelConfigs, ngConfigs))

}  // namespace Tolvo
