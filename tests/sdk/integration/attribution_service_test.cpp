// The activation report and the purchase-tracking registration against the attribution host of
// the loopback stand-in, through the real HTTP client.

#include <gtest/gtest.h>

#include "engine/http/http_client.h"
#include "engine/scene/scene.h"
#include "sdk/attribution/attribution.h"
#include "sdk/core/vlt.h"
#include "sdk/iap/tracking.h"
#include "sdk/support/sdk_world.h"
#include "standins/publisher_standin.h"

namespace {

// Compares whole request bodies, so a renamed, added or reordered field fails the test. The ids
// are read from Vlt after start-up because they belong to this run.
TEST(AttributionServiceTest, ReportsReachTheAttributionHost) {
    standins::PublisherStandin publisher{Veltra::ProjectGroup::Veltra};
    publisher.Start();
    sdktest::SdkWorld world;
    publisher.MapInto(world.Scene().Http().Hosts());
    ASSERT_TRUE(world.Start());
    Veltra::MediaAttribution::Attribution::AutoSetup();
    Veltra::IAP::Tracking::TrackRegister();
    // Both reports travel through the real client and may arrive in either order, so the wait ends
    // only when each list has an entry; reading element 0 earlier would be invalid.
    ASSERT_TRUE(world.PumpUntil([&] {
        return !publisher.Attribution().Activations().empty() &&
               !publisher.Attribution().Registrations().empty();
    }));
    using Veltra::Vlt;
    EXPECT_EQ(publisher.Attribution().Activations()[0],
              R"({"appId":")" + Vlt::AppId() + R"(","openId":")" + Vlt::OpenId() +
                  R"(","os":"Android","qyrId":")" + Vlt::QyrId() + R"(","clickId":")" +
                  Vlt::ClickId() + R"("})");
    EXPECT_EQ(publisher.Attribution().Registrations()[0],
              R"({"appId":")" + Vlt::AppId() + R"(","openId":")" + Vlt::OpenId() + R"("})");
    for (const auto& request : publisher.Server().Requests()) {
        // Other traffic, such as log events under /logstores, is left out of the host check.
        if (request.path.starts_with("/a")) {
            EXPECT_EQ(request.host, "attribution.example.org");
        }
    }
}

}  // namespace
