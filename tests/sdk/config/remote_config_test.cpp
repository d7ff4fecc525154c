/*
 * Checks how the remote configuration is fetched, when a fetched file applies, and how its values
 * merge into the live object. Load asks a primary host and then a fallback; a usable file is
 * copied over the asset values, otherwise those stay. Tests adjust the live object and set the
 * scripted answers before start-up, because the load during start-up reads both. Forced loads do
 * not finish while the hosts fail, so those tests keep the InitAsync task and step the world
 * themselves. The last group works on plain objects without a world.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "sdk/config/remote_config.h"
#include "sdk/core/vlt.h"
#include "sdk/support/sdk_world.h"

namespace {

using Veltra::RemoteConfig;
using Veltra::Vlt;

constexpr const char* kPrimary = "https://cdn.example.com/RemoteConfig/moxian.json";
constexpr const char* kFallback = "https://cdn-backup.example.net/RemoteConfig/moxian.json";

// Answers the primary and the fallback host each its own way; everything else 404.
sdktest::ScriptedHttp::Answer Hosts(engine::HttpResponse primary, engine::HttpResponse fallback) {
    // Captures both responses by value, since the returned function outlives this call. URLs are
    // compared whole, so a request with a wrong app id or path falls through to the 404.
    return [primary, fallback](const engine::HttpRequest& request) {
        if (request.url == kPrimary) {
            return std::optional(primary);
        }
        if (request.url == kFallback) {
            return std::optional(fallback);
        }
        return std::optional(sdktest::Reply(404));
    };
}

class RemoteConfigLoadTest : public testing::Test {
protected:
    RemoteConfig& Live() { return *RemoteConfig::Instance(); }

    std::shared_ptr<sdktest::ScriptedHttp> http = std::make_shared<sdktest::ScriptedHttp>();
    sdktest::SdkWorld world{{.http = http}};
};

TEST_F(RemoteConfigLoadTest, TheFallbackHostAppliesWhenThePrimaryFails) {
    // The fallback body starts with a UTF-8 byte order mark and has blank space around the object;
    // the reader has to accept both.
    http->SetAnswer(
        Hosts(sdktest::Reply(404, "missing"),
              sdktest::Reply(200,
                             "\xEF\xBB\xBF\n {\"appId\":\"moxian\",\"appName\":\"远方\","
                             "\"adIdConfig\":{},\"gravity\":{}} \r\n")));
    ASSERT_TRUE(world.Start());
    EXPECT_EQ(Live().appName, "远方");
    auto requests = http->Requests();
    // Start-up sends other requests too, so the copied log is cut down to the configuration
    // requests before their order is checked.
    std::erase_if(requests,
                  [](const auto& r) { return r.url.find("/RemoteConfig/") == std::string::npos; });
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].url, kPrimary);
    EXPECT_EQ(requests[0].timeout.count(), 5000);
    EXPECT_EQ(requests[0].headers, (engine::HttpHeaders{{"cache-control", "no-cache"}}));
    EXPECT_EQ(requests[1].url, kFallback);
}

// Both hosts send the same body, so the fallback cannot make up for a refused primary. Besides
// text that is not a JSON object, the cases include a repeated custom key and an appName of the
// wrong type; each refuses the file as a whole.
TEST(RemoteConfigRepliesTest, RepliesThatDoNotApplyKeepTheAssetValues) {
    const char* bodies[] = {
        "[]",
        "",
        "   ",
        "{\"appName\":\"x\",\"gravity\":{}}",     // no advertisement units
        "{\"appName\":\"x\",\"adIdConfig\":{}}",  // no analytics settings
        ("{\"appName\":\"x\",\"adIdConfig\":{},\"gravity\":{},"
         "\"customData\":[{\"key\":\"a\",\"value\":\"1\"},{\"key\":\"a\",\"value\":\"2\"}]}"),
        "{\"appName\":7,\"adIdConfig\":{},\"gravity\":{}}",
        "<html>oops</html>",
    };
    for (const char* body : bodies) {
        auto http = std::make_shared<sdktest::ScriptedHttp>();
        // A new world for each body, so that every case starts from the asset's values and not
        // from those of the case before.
        sdktest::SdkWorld world({.http = http});
        http->SetAnswer(Hosts(sdktest::Reply(200, body), sdktest::Reply(200, body)));
        ASSERT_TRUE(world.Start()) << "a failed load is not a failed start";
        EXPECT_EQ(RemoteConfig::Instance()->appName, "墨仙录") << body;
    }
}

// A file that applies does not leave every absent key alone: appId falls back to the class
// default, not to the asset's "moxian", and the custom data is emptied, so GetCustomInt returns
// the default passed in. Only the optional share titles survive their absence.
TEST_F(RemoteConfigLoadTest, KeysMissingFromTheFileTakeTheClassDefaults) {
    http->SetAnswer(
        Hosts(sdktest::Reply(200, R"({"adIdConfig":{},"gravity":{}})"), sdktest::Reply(404)));
    ASSERT_TRUE(world.Start());
    EXPECT_EQ(Live().appId, "VeltraDebug");
    EXPECT_EQ(Vlt::AppId(), "moxian") << "the facade took the asset's id before the load";
    EXPECT_TRUE(Live().customData.empty());
    EXPECT_EQ(Live().GetCustomInt("SaveCloudCooldown", 180), 180);
    ASSERT_TRUE(Live().shareTitles) << "a list the file leaves out stays";
    EXPECT_EQ(Live().shareTitles->size(), 1u);
}

TEST_F(RemoteConfigLoadTest, WithoutAProjectGroupNothingIsAsked) {
    // Set before start-up, as the group decides which hosts the load asks; with none there is no
    // address to ask.
    Live().projectGroup = "";
    ASSERT_TRUE(world.Start());
    EXPECT_EQ(http->Count("/RemoteConfig/"), 0u);
    EXPECT_EQ(Live().LogStoreUrl(), "");
}

TEST_F(RemoteConfigLoadTest, ALoadBeforeStartUpAsksForTheAssetsOwnApp) {
    http->SetAnswer(Hosts(sdktest::Reply(200, R"({"appId":"moxian","appName":"早到",)"
                                              R"("adIdConfig":{},"gravity":{}})"),
                          sdktest::Reply(404)));
    // Called without start-up, so the facade has no app id yet. The load has to take the id from
    // the asset, or it would ask for "/RemoteConfig/.json".
    auto load = Live().Load();
    ASSERT_TRUE(world.StepUntil([&] { return load.IsCompleted(); }));
    EXPECT_EQ(http->Count("/RemoteConfig/moxian.json"), 1u);
    EXPECT_EQ(http->Count("/RemoteConfig/.json"), 0u);
    EXPECT_EQ(Live().appName, "早到");
}

TEST_F(RemoteConfigLoadTest, TheLegacyGroupNameUsesTheOverseasHosts) {
    Live().projectGroup = "VeltraGl";
    ASSERT_TRUE(world.Start());
    // Two requests for one address: for this group the primary and the fallback are the same.
    EXPECT_EQ(http->Count("https://global.example.net/RemoteConfig/moxian.json"), 2u);
    EXPECT_EQ(Live().LogStoreUrl(), "https://veltra.log.example.org/logstores/log/track");
}

TEST_F(RemoteConfigLoadTest, AForcedLoadRetriesInBurstsWithoutEnd) {
    Live().forceLoadRemote = true;
    Live().autoRetryCount = 0;  // three cycles
    http->SetAnswer(Hosts(sdktest::Unreachable(), sdktest::Reply(503)));
    // InitAsync is used directly because this start-up does not complete while the hosts keep
    // failing.
    auto start = Vlt::InitAsync();
    world.Run(3.0, 0.05);
    // The first pair, then three cycles of a pair and a second's pause each.
    EXPECT_EQ(http->Count("/RemoteConfig/"), 8u);
    world.Run(2.0, 0.05);
    EXPECT_GT(http->Count("/RemoteConfig/"), 8u) << "a new burst follows";
    EXPECT_FALSE(start.IsCompleted());
}

TEST_F(RemoteConfigLoadTest, TheSuspendHookHoldsAForcedLoadUntilItIsToldToGoOn) {
    Live().forceLoadRemote = true;
    // One retry cycle: the first pair of requests plus one more pair makes the 4 counted below.
    Live().autoRetryCount = 1;
    http->SetAnswer(Hosts(sdktest::Reply(500), sdktest::Reply(500)));
    int suspended = 0;
    // With a hook set, the load calls it once the cycles are used up and then waits, where the
    // test above goes on to a new burst by itself.
    RemoteConfig::SetLoadFailSuspend([&](RemoteConfig&) { ++suspended; });
    auto start = Vlt::InitAsync();
    world.Run(3.0, 0.05);
    EXPECT_EQ(suspended, 1);
    EXPECT_EQ(http->Count("/RemoteConfig/"), 4u) << "held after one cycle";
    // The answer is replaced before the load is told to go on, so that its next request finds a
    // file that applies.
    http->SetAnswer(Hosts(sdktest::Reply(200, R"({"appId":"moxian","appName":"再来",)"
                                              R"("adIdConfig":{},"gravity":{}})"),
                          sdktest::Reply(500)));
    Live().ContinueReLoadRemoteConfig();
    ASSERT_TRUE(world.StepUntil([&] { return start.IsCompleted(); }));
    EXPECT_EQ(Live().appName, "再来");
}

// Copy is a selective merge. Rewarded ids become units labelled by position, so index 2 gives
// "video2" with "r2". The native id already present is kept, while the banner id comes from the
// file. An exchange rate of 0 is replaced by 100, and the retry settings and project group in the
// file are ignored.
TEST(RemoteConfigFileTest, AFileReplacesTheUnitsAsTheSdkReadsThem) {
    RemoteConfig live;
    live.projectGroup = "Veltra";
    live.adIdConfig = std::make_shared<Veltra::AdIdConfig>();
    live.adIdConfig->nativeId = "native-kept";
    const auto file = RemoteConfig::ReadRemoteFile(
        R"({"appId":"a","exchangeRate":0,"adIdConfig":{"rewardedVideoAdIds":["r0","r1","r2"],)"
        R"("nativeId":"native-new","bannerId":"b"},"gravity":{"appId":"g","autoTrack":false},)"
        R"("forceLoadRemote":true,"projectGroup":"Lanting"})");
    ASSERT_TRUE(file);
    live.Copy(*file);
    const auto& units = live.adIdConfig->rewardedVideoAdConfigs;
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[2].label, "video2");
    EXPECT_EQ(units[2].adUnitId, "r2");
    EXPECT_EQ(live.adIdConfig->nativeId, "native-kept");
    EXPECT_EQ(live.adIdConfig->bannerId, "b");
    EXPECT_EQ(live.exchangeRate, 100);
    EXPECT_EQ(live.gravity.appId, "g");
    EXPECT_FALSE(live.gravity.autoTrack);
    EXPECT_FALSE(live.forceLoadRemote) << "retry settings are not the file's";
    EXPECT_EQ(live.projectGroup, "Veltra");
}

TEST(RemoteConfigFileTest, CustomValuesReadWithTheirDefaults) {
    RemoteConfig config;
    config.customData = {{"flag", "TRUE", ""}, {"word", "yes", ""}, {"n", "x1", ""},
                         {"n2", "12x", ""},    {"m", " 42 ", ""},   {"big", "9000000000", ""},
                         {"f", "2.5", ""}};
    // The getters look in the map, not in the list, so the map has to be rebuilt after the list is
    // changed.
    config.RebuildCustomDataMap();
    EXPECT_TRUE(config.GetCustomBool("flag", false));
    // The default covers absent keys only: "yes" is present but is not "true", so the result is
    // false even with a default of true.
    EXPECT_FALSE(config.GetCustomBool("word", true));
    EXPECT_TRUE(config.GetCustomBool("absent", true));
    EXPECT_EQ(config.GetCustomInt("n", 180), 180);
    EXPECT_EQ(config.GetCustomInt("n2", 180), 180) << "the whole text must be the number";
    // Spaces around a number are accepted, unlike the trailing letter in "12x".
    EXPECT_EQ(config.GetCustomInt("m", 0), 42);
    // 9000000000 exceeds the 32-bit maximum of 2147483647, so the default is returned instead of a
    // cut-off value; the long getter reads it in full.
    EXPECT_EQ(config.GetCustomInt("big", 7), 7) << "too big for 32 bits";
    EXPECT_EQ(config.GetCustomLong("big", 7), 9'000'000'000);
    EXPECT_FLOAT_EQ(config.GetCustomFloat("f", 0), 2.5f);
    EXPECT_EQ(config.GetCustomString("absent", "d"), "d");
    EXPECT_TRUE(config.HasCustomData("word"));
}

// Matching is case-sensitive, and an unknown name throws instead of falling back to some group.
// "VeltraGl" is an accepted older name for the overseas group.
TEST(RemoteConfigFileTest, GroupNamesMatchExactly) {
    EXPECT_EQ(RemoteConfig::ParseProjectGroup("VeltraGl"), Veltra::ProjectGroup::OverSea);
    EXPECT_EQ(RemoteConfig::ParseProjectGroup("Lanting"), Veltra::ProjectGroup::Lanting);
    EXPECT_THROW(RemoteConfig::ParseProjectGroup("lanting"), std::invalid_argument);
    EXPECT_THROW(RemoteConfig::ParseProjectGroup("veltragl"), std::invalid_argument);
}

}  // namespace
