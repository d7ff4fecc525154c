/*
 * Loads the shipped assets through the SDK's own loaders and checks that the values the code
 * depends on are there, then checks two selection rules on hand-made objects. Building an SdkWorld
 * is what makes the Instance() calls return loaded configurations. The world is not started, so no
 * remote file has replaced the asset values when they are read.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/resources/assets.h"
#include "sdk/abtest/experiment_client_config.h"
#include "sdk/config/ab_test_config.h"
#include "sdk/config/iap_config.h"
#include "sdk/config/native_config.h"
#include "sdk/config/remote_config.h"
#include "sdk/support/sdk_world.h"

namespace {

using Veltra::RemoteConfig;

// The shipped configuration, read by the SDK's own loaders: a file that does not read, a key
// that is misspelt or a value the code needs and does not find fails here.
TEST(ConfigAssetsTest, TheShippedAssetsReadAndCarryWhatTheSdkNeeds) {
    sdktest::SdkWorld world({.http = std::make_shared<sdktest::ScriptedHttp>()});

    const RemoteConfig* remote = RemoteConfig::Instance();
    ASSERT_NE(remote, nullptr);
    // ParseProjectGroup throws on a name it does not know, so a misspelt group fails here.
    EXPECT_NO_THROW(RemoteConfig::ParseProjectGroup(remote->projectGroup));
    std::set<std::string> keys;
    for (const auto& entry : remote->customData) {
        // insert reports false in second when the key is already in the set. A remote file with a
        // repeated custom key is refused, so the asset must not have one either.
        EXPECT_TRUE(keys.insert(entry.key).second) << "custom key twice: " << entry.key;
    }
    // It must also pass the checks a remote file passes (units and analytics settings present).
    const auto text = engine::ReadAsset("sdk/RemoteConfig.json");
    ASSERT_TRUE(text);
    EXPECT_TRUE(RemoteConfig::ReadRemoteFile(*text));

    const Veltra::NativeConfig* native = Veltra::NativeConfig::Instance();
    ASSERT_NE(native, nullptr);
    const auto& android = native->nativeData();
    EXPECT_TRUE(Veltra::NativeConfig::HasMaxSdkKey(&android));
    EXPECT_FALSE(android.appsFlyerDevkey.empty());
    EXPECT_FALSE(android.appsFlyerAppId.empty());
    EXPECT_FALSE(android.thinkingDataAppId.empty());
    EXPECT_FALSE(android.thinkingDataServer.empty());
    // Stops the test if the units are absent, as the next line dereferences them.
    ASSERT_TRUE(native->adIdConfig());
    EXPECT_FALSE(native->adIdConfig()->rewardedVideoAdIds.empty());

    const Veltra::ABTestConfig* abTest = Veltra::ABTestConfig::Instance();
    ASSERT_NE(abTest, nullptr);
    EXPECT_TRUE(abTest->GetConfig().enabled);
    EXPECT_FALSE(abTest->GetConfig().keyList.empty());

    const Veltra::IAPConfig* iap = Veltra::IAPConfig::Instance();
    ASSERT_NE(iap, nullptr);
    EXPECT_EQ(iap->WechatSecretKey + iap->StarkSecretKey + iap->KwaiSecretKey, "")
        << "secrets come with a build, never with the sources";
    const Veltra::ExperimentClientConfig* experiment = Veltra::ExperimentClientConfig::Instance();
    ASSERT_NE(experiment, nullptr);
    EXPECT_EQ(experiment->apiKey, "");

    const auto served = engine::ReadAsset("standins/RemoteConfig.json");
    ASSERT_TRUE(served);
    const auto file = RemoteConfig::ReadRemoteFile(*served);
    ASSERT_TRUE(file) << "the stand-in serves a file that applies";
    // The app ids must agree, so that applying the served file does not switch the SDK to another
    // app.
    EXPECT_EQ(file->appId, remote->appId);
}

// A null pointer, an unset key and a key of spaces alone all count as no key. Spaces around real
// text do not matter: " k " counts.
TEST(ConfigAssetsTest, OnlyAMediationKeyThatIsNotBlankCounts) {
    Veltra::NativeData data;
    EXPECT_FALSE(Veltra::NativeConfig::HasMaxSdkKey(nullptr));
    data.appLovinSdkKey = "   ";
    EXPECT_FALSE(Veltra::NativeConfig::HasMaxSdkKey(&data));
    data.appLovinSdkKey = " k ";
    EXPECT_TRUE(Veltra::NativeConfig::HasMaxSdkKey(&data));
}

// The enabled WeChat entry has no effect: GetConfig still reports disabled, and once the iOS entry
// has a key list, that is the list returned.
TEST(ConfigAssetsTest, TheGroupQueryUsesTheIosEntryWhateverElseIsOn) {
    Veltra::ABTestConfig config;
    config.wechat.enabled = true;
    config.wechat.keyList = {"w"};
    EXPECT_FALSE(config.GetConfig().enabled);
    config.ios.keyList = {"i"};
    EXPECT_EQ(config.GetConfig().keyList, (std::vector<std::string>{"i"}));
}

}  // namespace
