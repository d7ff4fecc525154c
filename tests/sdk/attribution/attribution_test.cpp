/*
 * Checks the activation report that the attribution code posts to its server. Ids come either from
 * the facade through AutoSetup or straight from Init, and a report leaves only when the values it
 * needs are present. Requests go to a scripted HTTP object, which the tests search for the
 * report's path. A debug switch in the remote config can replace the ids before that decision is
 * made.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/preference_store.h"
#include "sdk/attribution/attribution.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/vlt.h"
#include "sdk/support/sdk_world.h"

namespace {

using Veltra::MediaAttribution::Attribution;

class AttributionTest : public testing::Test {
protected:
    // Runs after the world is built but before a test calls Start, so the answers are in place by
    // then. Remote config requests get a 404, which leaves custom data to the tests, and all other
    // requests get a success reply.
    AttributionTest() {
        http->SetAnswer(
            [](const engine::HttpRequest& request) -> std::optional<engine::HttpResponse> {
                if (request.url.find("/RemoteConfig/") != std::string::npos) {
                    return sdktest::Reply(404);
                }
                return sdktest::Reply(200, R"({"errCode":0,"errMsg":""})");
            });
    }

    // Picks reports out by path, because the same HTTP object also receives other requests, such
    // as the one for the remote config.
    std::vector<engine::HttpRequest> Reports() const {
        std::vector<engine::HttpRequest> reports;
        for (auto& request : http->Requests()) {
            if (request.url.find("/api/douyin/trackActive") != std::string::npos) {
                reports.push_back(std::move(request));
            }
        }
        return reports;
    }

    std::shared_ptr<sdktest::ScriptedHttp> http = std::make_shared<sdktest::ScriptedHttp>();
    sdktest::SdkWorld world{{.http = http}};
};

TEST_F(AttributionTest, AutoSetupTakesTheFacadesIdsAndReportsTheActivationAsJson) {
    ASSERT_TRUE(world.Start());
    ASSERT_FALSE(Veltra::Vlt::ClickId().empty());
    // Empty before AutoSetup, which shows that Start alone does not fill the new key.
    EXPECT_TRUE(world.Prefs().GetString(Attribution::KeyClickId).empty());
    Attribution::AutoSetup();
    world.Step();
    EXPECT_EQ(world.Prefs().GetString(Attribution::KeyClickId), Veltra::Vlt::ClickId())
        << "the facade's id is copied under the new key";
    EXPECT_EQ(world.Prefs().GetString(Attribution::KeyQyrId), Veltra::Vlt::QyrId());
    ASSERT_TRUE(Attribution::canReport());
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].url, "https://attribution.example.org/api/douyin/trackActive");
    EXPECT_EQ(reports[0].method, engine::HttpMethod::Post);
    // Compared as whole text, so the order of the fields matters as well as their values.
    EXPECT_EQ(reports[0].body, R"({"appId":")" + Veltra::Vlt::AppId() + R"(","openId":")" +
                                   Veltra::Vlt::OpenId() + R"(","os":"Android","qyrId":")" +
                                   Veltra::Vlt::QyrId() + R"(","clickId":")" +
                                   Veltra::Vlt::ClickId() + R"("})");
    bool json = false;
    for (const auto& [key, value] : reports[0].headers) {
        json = json || (key == "Content-Type" && value == "application/json");
    }
    EXPECT_TRUE(json);
    Attribution::AutoSetup();
    world.Step();
    EXPECT_EQ(Reports().size(), 2u) << "every call reports again";
}

TEST_F(AttributionTest, AMissingValueReportsNothing) {
    ASSERT_TRUE(world.Start());
    // The first call lacks the open id and the second the click id. Together they would make a
    // full set, so a value kept from the first call must not complete the second.
    Attribution::Init("app", "", "qyr", "click", "Android");
    Attribution::Init("app", "open", "qyr", "", "Android");
    world.Step();
    EXPECT_FALSE(Attribution::canReport());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(AttributionTest, TheDebugSwitchReplacesTheIdsOutsideARelease) {
    ASSERT_TRUE(world.Start());
    Veltra::RemoteConfig& config = *Veltra::RemoteConfig::Instance();
    config.customData = {{"DebugAttribution", "true", ""}, {"QyrIdForDebug", "debug-qyr", ""}};
    // customData was changed directly, so the map made from it has to be rebuilt before Init looks
    // up the switch.
    config.RebuildCustomDataMap();
    Attribution::Init("app", "open", "qyr", "click", "Android");
    EXPECT_EQ(Attribution::qyrId(), "debug-qyr");
    // The "click" passed to Init is not used as a fallback. With the switch on and no debug click
    // id the value is empty, and that alone blocks the report.
    EXPECT_EQ(Attribution::clickId(), "") << "an absent debug id is empty";
    EXPECT_FALSE(Attribution::canReport());
}

}  // namespace
