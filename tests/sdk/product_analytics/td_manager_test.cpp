#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "base/json_document.h"

#include "sdk/config/native_config.h"
#include "sdk/core/vlt.h"
#include "sdk/product_analytics/gravity.h"
#include "sdk/product_analytics/td_manager.h"
#include "sdk/support/sdk_world.h"
#include "standins/product_analytics_standin.h"
#include "support/log_capture.h"

namespace {

using Veltra::TDManager;

class TDManagerTest : public testing::Test {
protected:
    // Declared before the world because the world's initializer uses it. The fixture keeps its own
    // reference, so the record can be read while the runtime uses the same object.
    std::shared_ptr<standins::ProductAnalyticsStandin> sdk =
        std::make_shared<standins::ProductAnalyticsStandin>();
    // No answer is set on the scripted server, so each request gets a plain 404; start-up has to
    // cope with that.
    sdktest::SdkWorld world{
        {.http = std::make_shared<sdktest::ScriptedHttp>(), .productAnalytics = sdk}};
};

TEST_F(TDManagerTest, StartUpStartsTheSdkAndLogsInWithTheOpenIdOnceItArrives) {
    ASSERT_TRUE(world.Start());
    const auto calls = sdk->Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0].op, "start");
    EXPECT_EQ(calls[0].name, "standin-analytics-app");
    EXPECT_EQ(calls[0].data, "https://analytics.example.org");
    EXPECT_EQ(calls[1].op, "autoTrack");
    EXPECT_EQ(calls[1].name, "35");
    // The open id is taken after the modules start: the login follows it.
    ASSERT_EQ(sdk->Calls("login").size(), 1u);
    EXPECT_EQ(sdk->Calls("login")[0].name, Veltra::Vlt::OpenId());
    // Start-up already logged in with this id, so the call adds nothing. The first "player-2" adds
    // a login and its repeat does not, which makes two in all.
    TDManager::SetUserId(Veltra::Vlt::OpenId());
    TDManager::SetUserId("player-2");
    TDManager::SetUserId("player-2");
    EXPECT_EQ(sdk->Calls("login").size(), 2u) << "the id already handed over is ignored";
    // Changing the open id in Vlt is enough to cause a login; TDManager is not called here.
    Veltra::Vlt::SetOpenId("player-3");
    EXPECT_EQ(sdk->Calls("login").back().name, "player-3");
}

TEST_F(TDManagerTest, CallsPassTheirPropertiesThroughInOrder) {
    ASSERT_TRUE(world.Start());
    TDManager::Track("plain");
    const base::Json props = {{"z", 1}, {"a", "仙"}};
    TDManager::Track("rich", &props);
    TDManager::TrackFirstEvent("Ad_RV_First", props);
    TDManager::TrackUpdatableEvent("up", props, "id-1");
    // Null properties become an empty object here, while Track without properties records an empty
    // string.
    TDManager::UserSet(nullptr);
    TDManager::UserAppend("skins", {"jade", "ink"});
    const auto tracks = sdk->Calls("track");
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[0].data, "") << "no properties at all";
    EXPECT_EQ(tracks[1].data, R"({"z":1,"a":"仙"})");
    EXPECT_EQ(sdk->Calls("trackFirst")[0].data, R"({"z":1,"a":"仙"})") << "no check id";
    EXPECT_EQ(sdk->Calls("trackUpdatable")[0].data, R"({"z":1,"a":"仙"} id-1)");
    EXPECT_EQ(sdk->Calls("userSet")[0].data, "{}");
    EXPECT_EQ(sdk->Calls("userAppend")[0].data, R"({"skins":["jade","ink"]})");
    TDManager::SetSuperProperties({{"layer", 2}});
    EXPECT_EQ(base::DumpJson(*TDManager::GetSuperProperties()), R"({"layer":2})");
    EXPECT_EQ(TDManager::GetDeviceId(), "standin-analytics-device");
}

TEST_F(TDManagerTest, WithoutSettingsEveryCallLogsAndSendsNothing) {
    // Cleared before the start, as start-up is when the server setting is looked at. The log
    // capture is also in place by then, so it sees the line start-up writes.
    Veltra::NativeConfig::Instance()->androidData.thinkingDataServer.clear();
    testsupport::LogCapture log;
    ASSERT_TRUE(world.Start());
    // Start-up has already failed to initialise it; the single null line counted below shows that
    // this second attempt does not run the check again.
    TDManager::Init();
    TDManager::Track("lost");
    EXPECT_FALSE(TDManager::GetSuperProperties());
    EXPECT_TRUE(sdk->Calls().empty());
    int nullLines = 0;
    int notInitialised = 0;
    for (const auto& line : log.Lines()) {
        // Each comparison adds 1 or 0, and the whole line must match.
        nullLines += line.text == "ThinkingData AppId or Server is null!";
        notInitialised += line.text == "ThinkingData is not initialized!";
    }
    EXPECT_EQ(nullLines, 1) << "a failed start-up is not tried again";
    EXPECT_EQ(notInitialised, 2);
}

TEST_F(TDManagerTest, ASdkThatCannotStartFailsTheSdksStartUp) {
    sdk->SetStartFails(true);
    EXPECT_FALSE(world.Start());
    // Start also returns false when start-up is merely unfinished after its frames. Completed and
    // faulted together show that it ended in an error.
    EXPECT_TRUE(world.StartTask().IsCompleted());
    EXPECT_TRUE(world.StartTask().IsFaulted());
}

TEST_F(TDManagerTest, TheFurtherEngineNeverAnswers) {
    bool called = false;
    // Both callbacks set the same flag, so an answer of either kind would be noticed.
    Veltra::GravityEngine::Gravity::Init(
        "open", "1", [&] { called = true; }, [&] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(Veltra::GravityEngine::Gravity::IsInitialized());
}

}  // namespace
