/*
 * Checks the clock that takes its time from the Date header of server replies. Until a reply
 * brings one it follows the device; afterwards it advances with the world's frames and ignores
 * jumps of the device clock. The tests script the replies, start the SDK and then compare ticks,
 * or raise the hide and show events to freeze and release the clock. The answer has to be set
 * before the start, because start-up's own requests deliver the server time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "sdk/core/abstract_implementation.h"
#include "sdk/core/vlt.h"
#include "sdk/http/http_date.h"
#include "sdk/support/sdk_world.h"
#include "sdk/time/network_date_time.h"

namespace {

using Veltra::NetworkDateTime;

// Lies 43,200 seconds, or twelve hours, after the world's default start, so server time and device
// time cannot be mistaken for each other.
constexpr base::Ticks kNoon = base::kUnixEpochTicks + 1'767'268'800LL * base::kTicksPerSecond;

class NetworkDateTimeTest : public testing::Test {
protected:
    std::shared_ptr<sdktest::ScriptedHttp> http = std::make_shared<sdktest::ScriptedHttp>();
    sdktest::SdkWorld world{{.http = http}};
};

TEST_F(NetworkDateTimeTest, BeforeAnyReplyTheClockIsTheDevices) {
    NetworkDateTime* clock = NetworkDateTime::Instance();
    ASSERT_NE(clock, nullptr);
    const base::Clock& device = world.Clock();
    // Now is local time: UTC plus the device's offset at that moment.
    EXPECT_EQ(clock->Now(), device.UtcNow() + device.LocalOffset(device.UtcNow()));
    world.Clock().JumpWallClock(base::kTicksPerHour);
    EXPECT_EQ(clock->UtcNow(), device.UtcNow()) << "it follows the device until a reply comes";
}

TEST_F(NetworkDateTimeTest, AServerTimeAdvancesWithRealTimeAndIgnoresTheDeviceClock) {
    // 12:00 GMT on a device at UTC+8 reads 20:00.
    http->SetAnswer([](const engine::HttpRequest&) {
        return std::optional(sdktest::Reply(200, "{}", {{"Date", Veltra::FormatHttpDate(kNoon)}}));
    });
    ASSERT_TRUE(world.Start());
    NetworkDateTime* clock = NetworkDateTime::Instance();
    ASSERT_TRUE(clock->IsInitialized());
    const base::Ticks local = clock->Now();
    // Integer division drops the part of the day that has passed, and multiplying back gives local
    // midnight. What is left over should be 12 + 8 = 20 hours, with a second's tolerance for the
    // frames of start-up.
    const base::Ticks dayStart = local / base::kTicksPerDay * base::kTicksPerDay;
    EXPECT_NEAR(static_cast<double>(local - dayStart), 20.0 * base::kTicksPerHour,
                base::kTicksPerSecond);
    world.Run(10);
    // Ten seconds of frames pass and then the device jumps back three days. The result must stay
    // ten seconds past noon, so the jump must not show.
    world.Clock().JumpWallClock(-3 * base::kTicksPerDay);
    EXPECT_NEAR(static_cast<double>(clock->UtcNow() - kNoon), 10.0 * base::kTicksPerSecond,
                base::kTicksPerSecond / 2.0);
}

TEST_F(NetworkDateTimeTest, HidingFreezesTheClockUntilTheRefreshAnswers) {
    http->SetAnswer([](const engine::HttpRequest& request) -> std::optional<engine::HttpResponse> {
        if (request.url.find("TimerRefresh") != std::string::npos) {
            return std::nullopt;  // the refresh never answers
        }
        // Even a 404 sets the clock, as its Date header is what matters. The refresh alone goes
        // unanswered.
        return sdktest::Reply(404, "", {{"Date", Veltra::FormatHttpDate(kNoon)}});
    });
    ASSERT_TRUE(world.Start());
    NetworkDateTime* clock = NetworkDateTime::Instance();
    ASSERT_TRUE(clock->IsInitialized()) << "only a clock with a server time freezes";
    Veltra::Vlt::impl()->onHide.Invoke();
    EXPECT_TRUE(clock->IsOnHide());
    const base::Ticks frozen = clock->Now();
    world.Run(3);
    EXPECT_EQ(clock->Now(), frozen);
    Veltra::Vlt::impl()->onShow.Invoke();
    EXPECT_EQ(http->Count("https://storage.example.org/TimerRefresh_DontDelete.txt"), 1u);
    // Four seconds are short of the five-second limit; the further 1.5 bring the total to 5.5 and
    // pass it.
    world.Run(4);
    EXPECT_TRUE(clock->IsOnHide()) << "frozen while the refresh is out";
    world.Run(1.5);
    EXPECT_FALSE(clock->IsOnHide()) << "five seconds of game time let it go";
}

TEST_F(NetworkDateTimeTest, ARefreshReplyUnfreezesAtOnce) {
    ASSERT_TRUE(world.Start());
    NetworkDateTime* clock = NetworkDateTime::Instance();
    Veltra::Vlt::impl()->onHide.Invoke();
    Veltra::Vlt::impl()->onShow.Invoke();
    // A tenth of a second is far below the five-second limit, so it is the reply that ends the
    // hiding. The default 404 serves as that reply.
    world.Run(0.1);
    EXPECT_FALSE(clock->IsOnHide());
}

TEST_F(NetworkDateTimeTest, AClockMadeBeforeStartUpListensOnceTheSdkRuns) {
    // The clock exists before the SDK has started, so it must still come to hear the hide event
    // raised after start-up.
    NetworkDateTime* clock = NetworkDateTime::Instance();  // a reply before start-up made it
    ASSERT_TRUE(world.Start());
    Veltra::Vlt::impl()->onHide.Invoke();
    EXPECT_TRUE(clock->IsOnHide());
}

TEST_F(NetworkDateTimeTest, ASecondClockRemovesItsOwnObject) {
    NetworkDateTime* first = NetworkDateTime::Instance();
    engine::Node& other = world.Scene().CreateNode("NetworkDateTime");
    other.AddComponent<NetworkDateTime>();
    // The duplicate is already destroyed when AddComponent returns. The frame that follows checks
    // that its removal leaves the first instance in place.
    EXPECT_TRUE(other.IsDestroyed());
    world.Step();
    EXPECT_EQ(NetworkDateTime::Instance(), first);
}

}  // namespace
