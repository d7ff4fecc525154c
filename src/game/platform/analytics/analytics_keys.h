#pragma once
// The keys of analytics events and their parameters. The parameter names are also the names a
// tracker sends by default, so they are spelt exactly as the back ends expect.

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Tolvo::Analytics {

enum class AnalyticsEventKey : std::int32_t {
    None = 0,
    Level = 1,
    GuideStep = 2,
    Ad_RV = 3,
    Ad_RV_First = 4,
    Quest = 5,
    Sim_Bd_Upgrade = 6,
    Shop_Upgrade = 7,
    Inventory_Upgrade = 8,
    Minigame = 9,
    Skill_Upgrade = 10,
    Currency_Change = 11,
    UserParams_Update = 12,
    Cultivation = 13,
};
BOOST_DESCRIBE_ENUM(AnalyticsEventKey, None, Level, GuideStep, Ad_RV, Ad_RV_First, Quest,
                    Sim_Bd_Upgrade, Shop_Upgrade, Inventory_Upgrade, Minigame, Skill_Upgrade,
                    Currency_Change, UserParams_Update, Cultivation)

// Numbered from 0 in this order; MaxCount is the number of usable keys, not a key.
enum class AnalyticsParamKey : std::int32_t {
    None,
    Level_ID,
    Level_Type,
    Level_Result,
    Guide_Step_Info,
    Ad_Action,
    Ad_Senario,
    Session_Play_Time,
    Quest_ID,
    Quest_Name,
    Quest_Reward,
    Sim_Bd_Level,
    Sim_Bd_Name,
    Shop_Level,
    Shop_VIP_Level,
    Inventory_Level,
    Inventory_Capacity,
    Minigame_Name,
    Minigame_Action,
    Minigame_Score,
    Skill_Type,
    Skill_Name,
    Skill_Level,
    Currency_Type,
    Currency_Reason,
    Currency_Change_Value,
    Coin_Amount,
    NG_Token_Amount,
    Shop_Refresh_Amount,
    Battle_Exp,
    Shop_Vip_Exp,
    NG_Count,
    Player_Power,
    Player_Crit,
    Player_Atk_Speed,
    Level_Stay_Time,
    Total_Login_Days,
    Total_Quest_Done,
    Total_RVAd_Watch,
    Total_Boss_Try,
    Total_Levels,
    Cultivation_Change_Type,
    Cultivation_Milestone_ID,
    Cultivation_Is_Premium,
    Cultivation_Name,
    MaxCount,
};
BOOST_DESCRIBE_ENUM(AnalyticsParamKey, None, Level_ID, Level_Type, Level_Result, Guide_Step_Info,
                    Ad_Action, Ad_Senario, Session_Play_Time, Quest_ID, Quest_Name, Quest_Reward,
                    Sim_Bd_Level, Sim_Bd_Name, Shop_Level, Shop_VIP_Level, Inventory_Level,
                    Inventory_Capacity, Minigame_Name, Minigame_Action, Minigame_Score, Skill_Type,
                    Skill_Name, Skill_Level, Currency_Type, Currency_Reason, Currency_Change_Value,
                    Coin_Amount, NG_Token_Amount, Shop_Refresh_Amount, Battle_Exp, Shop_Vip_Exp,
                    NG_Count, Player_Power, Player_Crit, Player_Atk_Speed, Level_Stay_Time,
                    Total_Login_Days, Total_Quest_Done, Total_RVAd_Watch, Total_Boss_Try,
                    Total_Levels, Cultivation_Change_Type, Cultivation_Milestone_ID,
                    Cultivation_Is_Premium, Cultivation_Name, MaxCount)

// The kind of value a parameter slot or a provider holds.
enum class ParamType : std::uint8_t {
    None = 0,
    Int = 1,
    Float = 2,
    Double = 3,
    Long = 4,
    String = 5,
    Bool = 6,
};
BOOST_DESCRIBE_ENUM(ParamType, None, Int, Float, Double, Long, String, Bool)

// The number of parameter slots in every store: keys 0 to 44.
inline constexpr int kMaxParams = static_cast<int>(AnalyticsParamKey::MaxCount);
static_assert(kMaxParams == 45);

// The slot of a key, or -1 for a key outside 0 to 44.
constexpr int ParamSlot(AnalyticsParamKey key) {
    const int slot = static_cast<int>(key);
    return slot >= 0 && slot < kMaxParams ? slot : -1;
}

}  // namespace Tolvo::Analytics
