#pragma once
// The SDK's main configuration: an asset built into the app (resource "RemoteConfig") whose
// values a JSON file on the maker's content-delivery hosts can replace at start-up. It names the
// project group (which picks the service hosts), the app id, the advertisement units, the
// analytics level, a few switches and free key-value pairs ("custom data") that modules read
// with defaults. Start-up loads the remote file once, after the network is reachable and before
// any module starts; every module afterwards reads the one live object. Main thread only.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/task.h"
#include "sdk/config/ad_id_config.h"
#include "sdk/core/vlt_types.h"

namespace Veltra {

struct GravityEngineConfig {
    std::string appId;
    std::string accessToken;
    bool autoTrack = true;
    bool debug = false;
};
BOOST_DESCRIBE_STRUCT(GravityEngineConfig, (), (appId, accessToken, autoTrack, debug))

struct CustomData {
    std::string key;
    std::string value;
    std::string remark;  // a note for people
};
BOOST_DESCRIBE_STRUCT(CustomData, (), (key, value, remark))

class RemoteConfig {
public:
    using AdIdConfig = Veltra::AdIdConfig;
    using RewardedVideoAdConfig = Veltra::RewardedVideoAdConfig;
    using CustomAdIdConfig = Veltra::CustomAdIdConfig;
    using CustomAdType = Veltra::CustomAdType;
    using MultipleCustomAdDirection = Veltra::MultipleCustomAdDirection;
    using GravityEngineConfig = Veltra::GravityEngineConfig;
    using CustomData = Veltra::CustomData;

    static constexpr std::string_view DefaultProjectGroup = "OverSea";
    static constexpr std::string_view LegacyOverSeaProjectGroup = "VeltraGl";
    // The asset's resource name.
    static constexpr std::string_view kResource = "RemoteConfig";

    // Fields of the file and the asset, with the class defaults a new object starts from.
    std::string projectGroup{DefaultProjectGroup};  // empty switches the remote load off
    std::string appId = "VeltraDebug";
    std::string appName;
    std::string fallbackAppVersion;
    std::string reviewAppVersion;
    AdIdConfigRef adIdConfig;
    bool isUnderReview = false;
    bool forceLogin = false;
    bool disableDebuggingFeatures = true;
    float bannerAdDelay = 0;
    float customAdDelay = 0;
    std::int32_t logLevel = 0;
    bool enableAliyunTrack = true;
    bool enableGravityTrack = true;
    std::string offerId;
    std::string paymentImageUrl;
    std::int32_t exchangeRate = 100;  // cents of yuan per payment token
    float trackRate = 1;
    bool enableClientTracking = true;
    bool enableStarkMiniPayTrack = true;
    std::string corpId;
    std::string customerServiceUrl;
    bool forceTrueShare = false;
    float pullBackDelay = 40;
    std::optional<std::vector<std::string>> shareTemplateIds;
    std::optional<std::vector<std::string>> shareTitles;
    std::optional<std::vector<std::string>> shareImageUrls;
    GravityEngineConfig gravity;
    bool forceLoadRemote = false;  // the load retries until it succeeds
    std::int32_t autoRetryCount = 3;
    std::vector<CustomData> customData;

    // Run-time state, not in the file.
    bool ReLoadRemoteContinue = false;
    std::map<std::string, std::string> customDataMap;

    // The live object: loads the asset on first use (and whenever there is none); null when the
    // asset is missing or unreadable, which every build must avoid.
    static RemoteConfig* Instance();
    // A hook for a forced load that keeps failing; it gets the live object. Nothing sets it.
    static void SetLoadFailSuspend(std::function<void(RemoteConfig&)> hook);

    // "VeltraGl" is OverSea; any other text must name a group exactly (std::invalid_argument
    // otherwise: a configuration error).
    static ProjectGroup ParseProjectGroup(std::string_view text);

    // The project group's log store address; empty without a project group.
    std::string LogStoreUrl() const;
    std::string CdnUrl() const;

    bool HasCustomData(const std::string& key) const;
    std::string GetCustomString(const std::string& key, std::string defaultVal) const;
    std::int32_t GetCustomInt(const std::string& key, std::int32_t defaultVal) const;
    std::int64_t GetCustomLong(const std::string& key, std::int64_t defaultVal) const;
    float GetCustomFloat(const std::string& key, float defaultVal) const;
    // True exactly for "1" and "true" in any case.
    bool GetCustomBool(const std::string& key, bool defaultVal) const;

    // The remote load; see the .cpp for its retry rules. A failed load keeps the asset's values.
    base::Task<> Load();
    // Load on the main loop; nothing calls it.
    base::Task<> LoadAsync();
    // Lets a suspended forced load go on.
    void ContinueReLoadRemoteConfig() { ReLoadRemoteContinue = true; }
    // Takes a loaded configuration's values (not its project group, retry settings or the
    // mini-pay switch).
    void Copy(const RemoteConfig& src);
    void RebuildCustomDataMap();

    // Reads a remote file's text into a new object from the class defaults; none when the text
    // does not apply (not an object, no adIdConfig or gravity object, a custom key twice).
    static std::optional<RemoteConfig> ReadRemoteFile(std::string_view body);
};

BOOST_DESCRIBE_STRUCT(RemoteConfig, (),
                      (projectGroup, appId, appName, fallbackAppVersion, reviewAppVersion,
                       adIdConfig, isUnderReview, forceLogin, disableDebuggingFeatures,
                       bannerAdDelay, customAdDelay, logLevel, enableAliyunTrack,
                       enableGravityTrack, offerId, paymentImageUrl, exchangeRate, trackRate,
                       enableClientTracking, enableStarkMiniPayTrack, corpId, customerServiceUrl,
                       forceTrueShare, pullBackDelay, shareTemplateIds, shareTitles, shareImageUrls,
                       gravity, forceLoadRemote, autoRetryCount, customData))

}  // namespace Veltra
