/*
 * Checks which ids and reports the SDK's tracking produces, seen through the analytics base
 * parameters and the requests recorded by the scripted server. The ids are made during start-up
 * unless the debugging switch has set them beforehand, so that switch is thrown before Start. The
 * advertising milestones must leave the request count unchanged, while each purchase-side
 * registration must post its own report. The two helpers read the base parameters afresh on each
 * call, so they show the state at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sdk/analytics/analytics.h"
#include "sdk/core/vlt.h"
#include "sdk/debug/debugging_features.h"
#include "sdk/iaa/tracking.h"
#include "sdk/iap/tracking.h"
#include "sdk/support/sdk_world.h"

namespace {

using Veltra::Vlt;

// Keeps the parameters' order, which one test compares.
std::vector<std::string> BaseKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Veltra::Analytics::BaseParams()) {
        keys.push_back(key);
    }
    return keys;
}

// Returns the first match. The marker for a missing key differs from an empty string, so an absent
// parameter is told apart from a blank one.
std::string BaseValue(const std::string& key) {
    for (const auto& [name, value] : Veltra::Analytics::BaseParams()) {
        if (name == key) {
            return value;
        }
    }
    return "<absent>";
}

class TrackingTest : public testing::Test {
protected:
    std::shared_ptr<sdktest::ScriptedHttp> http = std::make_shared<sdktest::ScriptedHttp>();
    sdktest::SdkWorld world{{.http = http}};
};

TEST_F(TrackingTest, AStartWithoutTheSwitchMakesNewIdsThatJoinTheAnalyticsBase) {
    ASSERT_TRUE(world.Start());
    EXPECT_EQ(Vlt::ClickId().size(), 36u);
    EXPECT_EQ(Vlt::QyrId().size(), 36u);
    EXPECT_NE(Vlt::ClickId(), Vlt::QyrId());
    EXPECT_EQ(BaseValue("clickId"), Vlt::ClickId());
    // The same id is sent under two keys, channel and qyrId.
    EXPECT_EQ(BaseValue("channel"), Vlt::QyrId());
    EXPECT_EQ(BaseValue("qyrId"), Vlt::QyrId());
    EXPECT_EQ(BaseValue("engine"), "<absent>") << "the user source stays unknown";
}

TEST_F(TrackingTest, TheTrackingTestSetsItsIdsBeforeTheRemoteConfigurationLoads) {
    Veltra::DebuggingFeatures::DebugIaaTracking("qyr-under-test");
    std::string clickIdAtLoad = "<no load>";
    http->SetAnswer([&](const engine::HttpRequest& request) -> std::optional<engine::HttpResponse> {
        // The marker text lets only the first configuration request record the id; later ones do
        // not overwrite it. This shows what was set at that moment and not merely after start-up.
        if (request.url.find("/RemoteConfig/") != std::string::npos &&
            clickIdAtLoad == "<no load>") {
            clickIdAtLoad = Vlt::ClickId();
        }
        return sdktest::Reply(404);
    });
    ASSERT_TRUE(world.Start());
    EXPECT_EQ(clickIdAtLoad, "debugging-click-id");
    EXPECT_EQ(Vlt::ClickId(), "debugging-click-id") << "start-up keeps it";
    EXPECT_EQ(Vlt::QyrId(), "qyr-under-test");
    EXPECT_EQ(Vlt::UserSource(), Veltra::UserSourceEnum::Advertisement);
    const auto keys = BaseKeys();
    const auto loginDays = std::find(keys.begin(), keys.end(), "loginDays");
    ASSERT_NE(loginDays, keys.end());
    // The end of the range is exclusive, so +1 to +6 takes the five keys right after loginDays.
    // They must follow it in exactly this order.
    EXPECT_EQ(std::vector<std::string>(loginDays + 1, loginDays + 6),
              (std::vector<std::string>{"channel", "qyrId", "clickId", "os", "engine"}));
    EXPECT_EQ(BaseValue("engine"), "zt");
}

TEST_F(TrackingTest, AdvertisingMilestonesSendNothing) {
    ASSERT_TRUE(world.Start());
    // Lets requests left over from start-up go out before the count is taken, so they are not
    // blamed on the milestones.
    world.Run(1.0);
    const auto before = http->Requests().size();
    Veltra::IAA::Tracking::TrackKeyBehaviour();
    Veltra::IAA::Tracking::TrackActive();
    Veltra::IAA::Tracking::TrackRegister();
    world.Run(1.0);
    EXPECT_EQ(http->Requests().size(), before);
}

TEST_F(TrackingTest, EveryRegistrationCallPostsTheSameReport) {
    ASSERT_TRUE(world.Start());
    Veltra::IAP::Tracking::TrackRegister();
    Veltra::IAP::Tracking::TrackRegister();
    world.Step();
    std::vector<engine::HttpRequest> posts;
    // Requests returns a copy, so moving elements out of it leaves the server's record untouched.
    for (auto& request : http->Requests()) {
        if (request.url.find("/attribution/api/v1/tencent/register") != std::string::npos) {
            posts.push_back(std::move(request));
        }
    }
    // Two calls give two posts: the registration is not held back after the first.
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].url, "https://attribution.example.org/attribution/api/v1/tencent/register");
    // Compared as raw text, so key order and the absence of spaces count too.
    EXPECT_EQ(posts[0].body,
              R"({"appId":")" + Vlt::AppId() + R"(","openId":")" + Vlt::OpenId() + R"("})");
    EXPECT_EQ(posts[0].body, posts[1].body);
    EXPECT_EQ(posts[0].headers, posts[1].headers);
}

}  // namespace
