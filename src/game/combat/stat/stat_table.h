#pragma once
// The stat table: the power coefficients, the crit-growth curve, the attack-speed levels, the stat
// display rows and the hero's initial stats.

#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "game/combat/stat/stat.h"

namespace Tolvo {

// How a stat is shown.
struct StatMetaData {
    StatID id = StatID::None;
    std::string displayName;  // localisation key
    std::string description;  // localisation key
    std::string icon;         // resource path of the picture

    std::string GetDisplayName() const;
    std::string GetDesc() const;
};
BOOST_DESCRIBE_STRUCT(StatMetaData, (), (id, displayName, description, icon))

// One attack-speed level: the experience that leaves it and the speed it grants.
struct AtkSpeedConfig {
    int level = 0;
    double exp = 0;
    double atkSpeed = 0;
};
BOOST_DESCRIBE_STRUCT(AtkSpeedConfig, (), (level, exp, atkSpeed))

struct StatTable {
    double coef_mastery_for_atk = 0.00155;
    double coef_in2_for_atk = 0.00072;
    double coef_in2_for_ex = 0.0002;
    double coef_ex2_for_ex = 0.0028;
    double coef_in2_for_in = 0.0037;
    double critLimit = 0.5;
    double critK = 2500;  // minutes of use at which the rate is half the limit
    double critP = 1;
    double critGrowMinStep = 0.001;
    double maxAtkSpeed = 0;
    float focusDuration = 60;  // seconds of the maximum-speed buff
    std::vector<AtkSpeedConfig> atkSpeedLookup;
    std::vector<StatMetaData> metadata;
    StatList characterInitialStats;

    // The speed of a level; 0 for a gap in the rows, the last row's speed above them.
    double GetAttackSpeedByLevel(int level) const;
    // The first row with that id, or null.
    const StatMetaData* GetStatMetaData(StatID id) const;
};
BOOST_DESCRIBE_STRUCT(StatTable, (),
                      (coef_mastery_for_atk, coef_in2_for_atk, coef_in2_for_ex, coef_ex2_for_ex,
                       coef_in2_for_in, critLimit, critK, critP, critGrowMinStep, maxAtkSpeed,
                       focusDuration, atkSpeedLookup, metadata, characterInitialStats))

}  // namespace Tolvo
