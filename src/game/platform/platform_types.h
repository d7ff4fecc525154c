/*
 * Pairs each scoped enum with a BOOST_DESCRIBE_ENUM list, from which Boost.Describe supplies the
 * enumerator names at compile time. The list is written separately from the enum, so a new
 * enumerator has to go into both; one left out of the list still compiles but stays invisible to
 * code that walks the description. The macro must stand in the same namespace as its enum.
 */
#pragma once
// The platform layer's shared enumerations. Their numbers are fixed; their names are printed as
// text in logs and analytics events.

#include <boost/describe/enum.hpp>

#include <string>

namespace Tolvo {

// A new host also needs its cases in platform_table.cpp: without them GetMacro falls through to no
// value unless the table has an entry, and GetExtraPaths gives none.
enum class PlatformID {
    None = 0,
    Editor = 1,
    Wechat = 2,
    Douyin = 3,
    Kuaishou = 4,
    Alipay = 5,
    BiliB = 6,
    Browser = 7,
    Taptap = 8,
    AndroidNative = 9,
    IOSNative = 10,
};
BOOST_DESCRIBE_ENUM(PlatformID, None, Editor, Wechat, Douyin, Kuaishou, Alipay, BiliB, Browser,
                    Taptap, AndroidNative, IOSNative)

enum class PlatformLaunchMode { None = 0, Full = 1, PreLoad = 2, PostLoad = 3 };
BOOST_DESCRIBE_ENUM(PlatformLaunchMode, None, Full, PreLoad, PostLoad)

enum class AdPlayStage { None = 0, Requested = 1, Show = 2, Cancel = 3, Complete = 4, Error = 5 };
// The numbers are not a scale of progress: a test for Show or later would also take in Cancel and
// Error, so compare with single stages.
BOOST_DESCRIBE_ENUM(AdPlayStage, None, Requested, Show, Cancel, Complete, Error)

enum class ShareSource {
    Undefined = 0,
    DailyShare = 1,
    SharePoster = 2,
    Tournament = 3,
    Inviter = 4
};
// Tournament is 3 here but 2 in EntrySource, so a number cast from one enum to the other changes
// its meaning.
BOOST_DESCRIBE_ENUM(ShareSource, Undefined, DailyShare, SharePoster, Tournament, Inviter)

enum class EntrySource {
    // Zero is an ordinary entry here, not a missing one.
    Normal = 0,
    QuickAccess = 1,
    Tournament = 2,
    Desktop = 3,
    FeedGame = 4,
    MiniProgram = 5,
    ShareLink = 6,
};
BOOST_DESCRIBE_ENUM(EntrySource, Normal, QuickAccess, Tournament, Desktop, FeedGame, MiniProgram,
                    ShareLink)

enum class PlatformFunctionID {
    None = 0,
    RewardVideoAd = 1,
    InterstitialAd = 2,
    Comment = 3,
    WX_Club = 4,
    WX_Tournament = 5,
    WX_DirectPlay = 6,
    DY_Club = 7,
};
BOOST_DESCRIBE_ENUM(PlatformFunctionID, None, RewardVideoAd, InterstitialAd, Comment, WX_Club,
                    WX_Tournament, WX_DirectPlay, DY_Club)

enum class PushNotificationID { None = 0, OfflineRewardFull = 1, ReturnReminder = 2 };
BOOST_DESCRIBE_ENUM(PushNotificationID, None, OfflineRewardFull, ReturnReminder)

enum class DataEventID {
    None = 0,
    RewardAd = 1,
    Share = 2,
    Guide = 3,
    LevelStart = 4,
    LevelResult = 5,
    AdAppear = 6,
};
BOOST_DESCRIBE_ENUM(DataEventID, None, RewardAd, Share, Guide, LevelStart, LevelResult, AdAppear)

enum class DeviceBenchmarkTier { None = 0, Desktop = 1, High = 2, Medium = 3, Low = 4 };
// A larger number means a weaker tier among High, Medium and Low (2, 3, 4), so a greater-than test
// reads the opposite way from what one might expect.
BOOST_DESCRIBE_ENUM(DeviceBenchmarkTier, None, Desktop, High, Medium, Low)

enum class DeviceSystemType { iOS = 0, Android = 1, Desktop = 2, DevTool = 3 };
// There is no None: a zero-initialised value reads as iOS.
BOOST_DESCRIBE_ENUM(DeviceSystemType, iOS, Android, Desktop, DevTool)

// The scenario that every rewarded-advertisement button passes.
enum class RewardSenario {
    None = 0,
    Revive = 1,
    AddSkill = 2,
    BuyQuickCurrency = 3,
    BuyShopItem = 4,
    ShopRefresh = 5,
    OfflineReward = 6,
    UnlockAutoAtk = 7,
    AtkApeedBuff = 8,
    KeepMerchant = 9,
    CallMerchant = 10,
    DailyGetCoin = 11,
    DailyCoinDouble = 12,
    CVPremiumUpgrade = 13,
    TreasureDouble = 14,
    SubGame_GP_Revive = 15,
    SubGame_GP_DoubleCollect = 16,
};
// A new scenario goes in three places: the enum, this list and the switch in ToChineseName.
BOOST_DESCRIBE_ENUM(RewardSenario, None, Revive, AddSkill, BuyQuickCurrency, BuyShopItem,
                    ShopRefresh, OfflineReward, UnlockAutoAtk, AtkApeedBuff, KeepMerchant,
                    CallMerchant, DailyGetCoin, DailyCoinDouble, CVPremiumUpgrade, TreasureDouble,
                    SubGame_GP_Revive, SubGame_GP_DoubleCollect)

// The display name of a scenario, the value of the analytics parameter Ad_Senario; a number
// outside the table gives the number as text.
std::string ToChineseName(RewardSenario senario);

}  // namespace Tolvo
