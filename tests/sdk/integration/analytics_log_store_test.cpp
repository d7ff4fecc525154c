// Analytics against the log store of the loopback stand-in, through the real HTTP client.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/http/http_client.h"
#include "engine/scene/scene.h"
#include "sdk/analytics/analytics.h"
#include "sdk/core/vlt.h"
#include "sdk/support/sdk_world.h"
#include "standins/publisher_standin.h"
#include "support/temp_dir.h"

namespace {

using Veltra::Analytics;
using Names = std::vector<std::string>;

class AnalyticsLogStoreTest : public testing::Test {
protected:
    AnalyticsLogStoreTest() { publisher.Start(); }

    // Every world uses the same data directory, so a second call acts as the next run of the same
    // install. The hosts are mapped before the caller starts the world, because start-up already
    // sends events.
    std::unique_ptr<sdktest::SdkWorld> World() {
        auto world =
            std::make_unique<sdktest::SdkWorld>(sdktest::SdkOptions{.dataDir = install.Path()});
        publisher.MapInto(world->Scene().Http().Hosts());
        return world;
    }

    bool WaitForEvents(sdktest::SdkWorld& world, std::size_t count) {
        // Waits for at least this many events; the exact names are compared by the tests.
        return world.PumpUntil([&] { return publisher.LogStore().Events().size() >= count; });
    }

    testsupport::TempDir install;
    standins::PublisherStandin publisher{Veltra::ProjectGroup::Veltra};
};

TEST_F(AnalyticsLogStoreTest, LaunchEventsReachTheLogStoreInOrderWithWholeData) {
    auto world = World();
    ASSERT_TRUE(world->Start());
    // Unescaped, the & and # would cut the query short, and the last character checks text beyond
    // ASCII.
    Analytics::LogUIClick("a&b=c#d 仙");
    ASSERT_TRUE(WaitForEvents(*world, 4));
    EXPECT_EQ(publisher.LogStore().EventNames(), (Names{"首场景启动", "激活", "活跃", "功能点击"}));
    const auto events = publisher.LogStore().Events();
    EXPECT_EQ(events[0].host, "veltra.log.example.org");
    EXPECT_EQ(events[0].store, "log");
    EXPECT_EQ(events[3].params.at("data"), R"({"label":"a&b=c#d 仙"})");
    EXPECT_EQ(events[3].params.at("openId"), Veltra::Vlt::OpenId());
    EXPECT_EQ(events[3].params.at("sdkVer"), "1.1.1");
}

TEST_F(AnalyticsLogStoreTest, EventsKeptWhileTheLogStoreFailsGoOutOnTheNextRun) {
    publisher.Server().SetFault("veltra.log.example.org", "",
                                {.kind = standins::Fault::Kind::Status, .status = 502});
    {
        // This world is destroyed at the end of the block, which ends the first run with its
        // events still unsent.
        auto world = World();
        ASSERT_TRUE(world->Start());
        world->PumpUntil(
            [&] { return publisher.Server().CountRequests("/logstores/log/track") >= 2; });
    }
    EXPECT_TRUE(publisher.LogStore().Events().empty());
    publisher.Server().ClearFaults();
    auto world = World();
    ASSERT_TRUE(world->Start());
    // Three events kept from the first run come before two new ones. 激活 appears once only, since
    // the second run finds the install already activated.
    ASSERT_TRUE(WaitForEvents(*world, 5));
    EXPECT_EQ(publisher.LogStore().EventNames(),
              (Names{"首场景启动", "激活", "活跃", "首场景启动", "活跃"}));
}

}  // namespace
