#pragma once
// The bridge from the game's data events to the user-action reporting SDK of one mini-game host.
// The native entry points are what a host build binds to that SDK; this build leaves logging
// placeholders in them. The wrapper checks its input, builds the JSON payloads, and logs and
// swallows every failure of an entry point. Identifiers of the player are never logged.
//
// Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "game/platform/data_event_property_pack.h"
#include "game/platform/platform_types.h"

namespace Tolvo::DataAnalysis {

class DNSDKHandler {
public:
    static constexpr const char* ActionReActive = "RE_ACTIVE";
    static constexpr const char* ActionAddToWishlist = "ADD_TO_WISHLIST";
    static constexpr const char* ActionShare = "SHARE";
    static constexpr const char* ActionUpdateLevel = "UPDATE_LEVEL";
    static constexpr const char* ActionViewContent = "VIEW_CONTENT";
    static constexpr const char* ActionLoadFinish = "LOAD_FINISH";
    static constexpr const char* ActionTutorialStart = "TUTORIAL_START";
    static constexpr const char* ActionAdClick = "AD_CLICK";
    static constexpr const char* ActionAdVideoFinish = "AD_VIDEO_FINISH";
    static constexpr const char* ActionAdImpression = "AD_IMPRESSION";
    static constexpr const char* ActionLevelEnter = "LEVEL_ENTER";
    static constexpr const char* ActionLevelExit = "LEVEL_EXIT";
    static constexpr const char* ActionLevelLose = "LEVEL_LOSE";
    static constexpr const char* ActionLevelPass = "LEVEL_PASS";
    static constexpr int DnSdkAdTypeRewardVideo = 1;
    static constexpr int kTutorialFinishStep = 11000;

    // The host SDK's entry points; a host build replaces them. They may throw.
    struct Native {
        std::function<int()> IsAvailable;
        std::function<void(const std::string&)> SetOpenId, SetUnionId, SetUserUniqueId;
        std::function<void(double)> OnPurchase;
        std::function<void()> OnRegister, OnTutorialFinish, Flush;
        std::function<void(const std::string&)> OnCreateRole;
        std::function<void(const std::string&, const std::string&)> Track;
    };
    static Native& Entry();
    // The placeholders this build carries.
    static Native Placeholders();

    static bool IsAvailable();
    static void SetOpenId(std::string_view openid);
    static void SetUnionId(std::string_view unionid);
    static void SetUserUniqueId(std::string_view userUniqueId);
    static void OnPurchase(double purchaseValue);
    static void OnRegister();
    static void OnCreateRole(std::string_view roleName);
    static void OnTutorialFinish();
    // `actionParamJson` is a JSON object's text; an empty text sends "{}".
    static void Track(std::string_view actionType, std::string_view actionParamJson);
    static void Flush();

    static void TrackReActive(int backFlowDay);
    static void TrackAddToWishlist(std::string_view type);
    static void TrackShare(std::string_view target);
    static void TrackUpdateLevel(int level, double power);
    static void TrackViewContent(std::string_view item);
    static void TrackLoadFinish();
    static void TrackTutorialStart();
    static void TrackAdClick(RewardSenario senario);
    static void TrackAdVideoFinish(RewardSenario senario);
    static void TrackRewardVideoAdImpression();

    // -1 for a scenario without a placement code.
    static int MapDnSdkAdPlacementName(RewardSenario senario);
    static void ReportDataEvent(DataEventID evt, const DataEventPropertyPack* properties);
};

}  // namespace Tolvo::DataAnalysis
