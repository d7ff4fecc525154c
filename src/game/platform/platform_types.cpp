/*
 * Turns a rewarded scenario into its Chinese display name through a single switch, with the number
 * as text when no case matches.
 */
#include "game/platform/platform_types.h"

namespace Tolvo {

std::string ToChineseName(RewardSenario senario) {
    // Without a default label, a compiler that checks enum switches can report a scenario added
    // without a name. These strings are also reported values, so rewording one changes what
    // analytics receives.
    switch (senario) {
        case RewardSenario::None:
            return "默认";
        case RewardSenario::Revive:
            return "战斗复活";
        case RewardSenario::AddSkill:
            return "技能直升";
        case RewardSenario::BuyQuickCurrency:
            return "快捷货币";
        case RewardSenario::BuyShopItem:
            return "商店购买";
        case RewardSenario::ShopRefresh:
            return "商店刷新";
        case RewardSenario::OfflineReward:
            return "离线奖励";
        case RewardSenario::UnlockAutoAtk:
            return "提前解锁自动挂机";
        case RewardSenario::AtkApeedBuff:
            return "攻速BUFF";
        case RewardSenario::KeepMerchant:
            return "留住商人";
        case RewardSenario::CallMerchant:
            return "召唤商人";
        case RewardSenario::DailyGetCoin:
            return "每日金币";
        case RewardSenario::DailyCoinDouble:
            return "每日金币翻倍";
        case RewardSenario::CVPremiumUpgrade:
            return "修仙进阶升级";
        case RewardSenario::TreasureDouble:
            return "鉴宝卖价翻倍";
        case RewardSenario::SubGame_GP_Revive:
            return "画符接招复活";
        case RewardSenario::SubGame_GP_DoubleCollect:
            return "画符接招二次奖励";
    }
    // Reached by a number cast from outside the enum: 17 gives "17".
    return std::to_string(static_cast<int>(senario));
}

}  // namespace Tolvo
