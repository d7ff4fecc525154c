// The SDK against the loopback stand-in of the publisher's services, through the real HTTP
// client: "https://" addresses of reserved example hosts reach the stand-in by the host map.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/http/http_client.h"
#include "engine/scene/scene.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/abstract_implementation.h"
#include "sdk/core/vlt.h"
#include "sdk/http/http.h"
#include "sdk/support/sdk_world.h"
#include "sdk/time/network_date_time.h"
#include "standins/publisher_standin.h"
#include "support/temp_dir.h"

namespace {

using Veltra::RemoteConfig;
using Veltra::Vlt;

// A fixed moment: seconds since the Unix epoch scaled to ticks, then shifted by the epoch's own
// tick value. The LL suffix keeps the product in 64 bits.
constexpr base::Ticks kServed = base::kUnixEpochTicks + 1'767'268'800LL * base::kTicksPerSecond;

class PublisherStandinTest : public testing::Test {
protected:
    // The date source is set before the server starts, so the first reply already carries the
    // fixed time.
    PublisherStandinTest() {
        publisher.Server().SetDateSource([] { return kServed; });
        publisher.Start();
    }

    // A world on the install, its hosts mapped to the stand-in.
    std::unique_ptr<sdktest::SdkWorld> World(std::filesystem::path install = {}) {
        // Returned by pointer so that a test can end one world with reset() before it builds the
        // next. The hosts are mapped here, ahead of the caller's Start(), because start-up already
        // sends requests.
        auto world = std::make_unique<sdktest::SdkWorld>(sdktest::SdkOptions{.dataDir = install});
        publisher.MapInto(world->Scene().Http().Hosts());
        return world;
    }

    // Sends a POST with JSON headers when a body is given and a GET otherwise, then pumps the
    // world until the reply is in. The status becomes -1 when there is no reply at all, and the
    // text is empty when the reply has no data, so a refused request can be judged by its status.
    std::string Fetch(sdktest::SdkWorld& world, const std::string& url, std::int64_t& status,
                      std::optional<std::string> body = {}) {
        auto task = body ? Veltra::Http::PostAsync<std::string>(url, Veltra::Http::HeadersJson(),
                                                                std::move(body))
                         : Veltra::Http::GetAsync<std::string>(url);
        const auto reply = world.Await(task);
        status = reply ? reply->statusCode : -1;
        return reply && reply->data ? *reply->data : std::string();
    }

    // The newest request for the remote configuration (start-up's log events come after it).
    standins::RecordedRequest LastConfigRequest() {
        // Works on the returned list and drops everything but configuration requests. If none is
        // left, an empty record is returned, so the caller's host check fails cleanly where back()
        // on an empty vector would be undefined.
        auto requests = publisher.Server().Requests();
        std::erase_if(requests,
                      [](const auto& r) { return !r.path.starts_with("/RemoteConfig/"); });
        return requests.empty() ? standins::RecordedRequest{} : requests.back();
    }

    // As a member of the fixture it outlives the worlds, which are locals of the test bodies, so a
    // world can still reach the server while it shuts down.
    standins::PublisherStandin publisher{Veltra::ProjectGroup::Veltra};
};

TEST_F(PublisherStandinTest, StartUpTakesTheServedConfigurationAndTheServersClock) {
    auto world = World();
    ASSERT_TRUE(world->Start());
    const RemoteConfig& config = *RemoteConfig::Instance();
    EXPECT_EQ(config.GetCustomInt("SaveCloudCooldown", 0), 240) << "the served value, not 180";
    EXPECT_TRUE(config.GetCustomBool("EnableDBSave", false));
    auto requests = publisher.Server().Requests();
    // Log uploads are set aside because their number is not fixed. What remains must be the one
    // configuration request, which also shows that the clock was set without a time request of its
    // own.
    std::erase_if(requests, [](const auto& r) { return r.path.starts_with("/logstores/"); });
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].host, "cdn.example.com");
    EXPECT_EQ(requests[0].path, "/RemoteConfig/moxian.json");
    const auto* clock = Veltra::NetworkDateTime::Instance();
    ASSERT_TRUE(clock->IsInitialized());
    // The clock runs on from the served moment, so the test allows up to five seconds for start-up
    // and does not ask for equality.
    EXPECT_LT(clock->UtcNow() - kServed, 5 * base::kTicksPerSecond);
}

TEST_F(PublisherStandinTest, TheFallbackHostServesWhenThePrimaryFails) {
    publisher.Server().SetFault("cdn.example.com", "",
                                {.kind = standins::Fault::Kind::Status, .status = 404});
    auto world = World();
    ASSERT_TRUE(world->Start());
    EXPECT_EQ(RemoteConfig::Instance()->GetCustomInt("SaveCloudCooldown", 0), 240);
    EXPECT_EQ(LastConfigRequest().host, "cdn-backup.example.net");

    // The first world must end before the next one starts. The primary's 404 stays in force, so
    // from here both hosts fail, the second with a successful reply of the wrong content.
    world.reset();
    publisher.Server().SetFault("cdn-backup.example.net", "",
                                {.kind = standins::Fault::Kind::Wrong});
    auto again = World();
    ASSERT_TRUE(again->Start());
    EXPECT_EQ(RemoteConfig::Instance()->GetCustomInt("SaveCloudCooldown", 0), 180)
        << "a page instead of the file keeps the asset's values";
}

TEST_F(PublisherStandinTest, WithTheServerDownTheAssetValuesStay) {
    // The constructor has already started the server. Stopping it leaves the host map pointing at
    // a closed port, so connections are refused. With no reply there is no server time either, and
    // the clock stays uninitialised.
    publisher.Stop();
    auto world = World();
    ASSERT_TRUE(world->Start()) << "refused hosts do not hold up start-up";
    EXPECT_EQ(RemoteConfig::Instance()->GetCustomInt("SaveCloudCooldown", 0), 180);
    EXPECT_FALSE(Veltra::NetworkDateTime::Instance()->IsInitialized());
}

TEST_F(PublisherStandinTest, IdsSurviveARestart) {
    // Declared before both worlds so that the directory outlasts them. The inner scope closes the
    // first world before the second opens the same install, and the ids are copied out for the
    // comparison.
    testsupport::TempDir install;
    std::string userId;
    std::string openId;
    {
        auto world = World(install.Path());
        ASSERT_TRUE(world->Start());
        userId = Vlt::UserId();
        openId = Vlt::OpenId();
    }
    auto world = World(install.Path());
    ASSERT_TRUE(world->Start());
    EXPECT_EQ(Vlt::UserId(), userId);
    EXPECT_EQ(Vlt::OpenId(), openId);
}

TEST_F(PublisherStandinTest, SharesAndGroupsGoThroughTheMakersServices) {
    auto world = World();
    ASSERT_TRUE(world->Start());
    // The pair is daily count, then lifetime count. The getters below are read after the callback,
    // when the fetched numbers 2 and 9 have replaced what was there.
    publisher.ShareCounts().SetCounts("moxian", Vlt::OpenId(), {2, 9});
    bool counted = false;
    Vlt::GetShareCount([&] { counted = true; }, nullptr);
    ASSERT_TRUE(world->PumpUntil([&] { return counted; }));
    EXPECT_EQ(Vlt::DailyShareCount(), 2);
    EXPECT_EQ(Vlt::LifeTimeShareCount(), 9);

    // The share is credited to the sender named in "from", not to this player. The call reports no
    // completion, so the test watches the service's count for friend-3 reach 1.
    Vlt::impl()->ReportEnterFromShare(R"({"from":"friend-3"})");
    ASSERT_TRUE(world->PumpUntil(
        [&] { return publisher.ShareCounts().CountsOf("moxian", "friend-3").lifeTime == 1; }));

    // This test is pinned to group 2, so its result is known. shop_layout is left to the service's
    // own choice, and either of its two groups is accepted.
    publisher.PlayerGroups().FixGroup("offline_reward", 2, "B");
    EXPECT_EQ(world->Await(Vlt::GetABTest("offline_reward")), 2);
    const auto shop = world->Await(Vlt::GetABTest("shop_layout"));
    ASSERT_TRUE(shop);
    EXPECT_TRUE(*shop == 1 || *shop == 2);
}

TEST_F(PublisherStandinTest, TheServicesRefuseRequestsTheyCannotRead) {
    // The world is not started: the HTTP client works with the mapped hosts alone, and no start-up
    // requests mix with those made here.
    auto world = World();
    std::int64_t status = 0;
    // The query names an app but no player. The next two cases are a body that is not JSON and a
    // group query that names no test.
    Fetch(*world, "https://storage.example.org/share-count?appId=moxian", status);
    EXPECT_EQ(status, 400);
    Fetch(*world, "https://storage.example.org/share-count", status, "not json");
    EXPECT_EQ(status, 400);
    Fetch(*world, "https://api.example.org/game/misc/api/app-group/player-group?appId=a&openId=b",
          status);
    EXPECT_EQ(status, 400);
    // A plain file from the same storage host still arrives with 200, so the refusals above come
    // from the services and not from a broken host map.
    EXPECT_EQ(Fetch(*world, "https://storage.example.org/TimerRefresh_DontDelete.txt", status),
              "refresh");
    EXPECT_EQ(status, 200);
}

TEST_F(PublisherStandinTest, ALargeBodyArrivesCompressedAndIsReadInflated) {
    auto world = World();
    // The sender's name alone is 1200 bytes, which lifts the body over the thousand from which it
    // is compressed. The service counts the share under that name, so finding 1 there shows that
    // the whole text survived inflating.
    const std::string from(1200, 'f');
    std::int64_t status = 0;
    Fetch(*world, "https://storage.example.org/share-count", status,
          R"({"appId":"moxian","openId":"o","from":")" + from + R"("})");
    EXPECT_EQ(status, 200);
    EXPECT_EQ(publisher.ShareCounts().CountsOf("moxian", from).lifeTime, 1);
    const auto requests = publisher.Server().Requests();
    ASSERT_FALSE(requests.empty());
    // With no start-up in this test, the newest request is the one just posted.
    const auto& posted = requests.back();
    const bool gzipped = std::any_of(posted.headers.begin(), posted.headers.end(), [](auto& h) {
        return h.first == "Content-Encoding" && h.second == "gzip";
    });
    EXPECT_TRUE(gzipped) << "the SDK compresses bodies of a thousand bytes and more";
}

TEST_F(PublisherStandinTest, ASlowHostStillAnswersAndASilentOneRunsIntoTheTimeOut) {
    auto world = World();
    const std::string url = "https://storage.example.org/TimerRefresh_DontDelete.txt";
    // Uses the callback form because the test needs a timeout of its own and the error object,
    // which Fetch() drops. The callback writes to a local, so the reply has to arrive before the
    // lambda returns. EXPECT is used since ASSERT cannot return from a function with a result.
    const auto fetch = [&](int timeout) {
        std::optional<Veltra::HttpResponse<std::string>> reply;
        Veltra::Http::StartOnHost(Veltra::Http::Get<std::string>(
            url, {}, [&](Veltra::HttpResponse<std::string> r) { reply = std::move(r); }, true,
            timeout));
        EXPECT_TRUE(world->PumpUntil([&] { return reply.has_value(); }));
        return reply.value_or(Veltra::HttpResponse<std::string>{});
    };
    // The reply is held back for 150 milliseconds, a delay that must not count as a failure.
    publisher.Server().SetFault(
        "", "/TimerRefresh_DontDelete.txt",
        {.kind = standins::Fault::Kind::Slow, .delay = std::chrono::milliseconds(150)});
    EXPECT_EQ(fetch(-1).data, "refresh");
    publisher.Server().SetFault("", "/TimerRefresh_DontDelete.txt",
                                {.kind = standins::Fault::Kind::Silent});
    // A silent host gives no reply, so only the timeout of 1 passed here can end the request, and
    // it must end with an error.
    const auto silent = fetch(1);
    ASSERT_TRUE(silent.error);
    // Searching backwards from position 0 can match at the start alone, which makes this a test
    // for the prefix and leaves the rest of the message free.
    EXPECT_EQ(silent.error->message.rfind("Network error: ", 0), 0u);
}

}  // namespace
