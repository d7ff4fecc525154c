/*
 * Gives each achievement a number for use in code and, through Boost.Describe, a name that generic
 * code can look up.
 */
#pragma once
// Achievements, stored by the name of their value.

#include <boost/describe/enum.hpp>

namespace Tolvo {

// The numbers are set explicitly, so inserting a value does not shift the others. Because saves
// hold names, renaming a value cuts it off from the progress already stored under the old name.
enum class AchievementID {
    None = 0,
    BOSS_1 = 100,
    BOSS_6 = 101,
    BOSS_11 = 102,
    BOSS_18 = 103,
    BOSS_Final = 104,
    First_Reborn = 105,
    Relic_3 = 106,
    Relic_8 = 107,
    Relic_All = 108,
    Coin_1M = 200,
    Coin_10M = 201,
    Coin_100M = 202,
    Coin_Spend_10M = 203,
    Coin_Spend_100M = 204,
    Equip_Forge_Fail = 300,
    Equip_Forge_5 = 301,
    Equip_Forge_10 = 302,
    Good_Deal = 303,
    Book_Merged = 304,
    Equip_Blue = 305,
    Equip_Orange = 306,
    Inventory_Upgrade_Max = 307,
    Shop_Upgrade_Max = 308,
    Shop_VIP_Max = 309,
    Skill_Orange = 400,
    Skill_Level_80 = 401,
    Skill_Level_125 = 402,
    Skill_Level_250 = 403,
    Skill_Style_Full = 404,
    Power_1W = 405,
    Power_10W = 406,
    Power_50W = 407,
    Sim_Open = 500,
    Sim_Level_25 = 501,
    Sim_All_Level_25 = 502,
    RVAD_Count_100 = 600,
    GP_Score_1W = 601,
};
// Repeats the enum by hand. A value added above but not here still compiles, yet name lookup
// through the description cannot find it.
BOOST_DESCRIBE_ENUM(AchievementID, None, BOSS_1, BOSS_6, BOSS_11, BOSS_18, BOSS_Final, First_Reborn,
                    Relic_3, Relic_8, Relic_All, Coin_1M, Coin_10M, Coin_100M, Coin_Spend_10M,
                    Coin_Spend_100M, Equip_Forge_Fail, Equip_Forge_5, Equip_Forge_10, Good_Deal,
                    Book_Merged, Equip_Blue, Equip_Orange, Inventory_Upgrade_Max, Shop_Upgrade_Max,
                    Shop_VIP_Max, Skill_Orange, Skill_Level_80, Skill_Level_125, Skill_Level_250,
                    Skill_Style_Full, Power_1W, Power_10W, Power_50W, Sim_Open, Sim_Level_25,
                    Sim_All_Level_25, RVAD_Count_100, GP_Score_1W)

}  // namespace Tolvo
