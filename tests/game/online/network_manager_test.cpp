#include "game/online/network_manager.h"

#include <gtest/gtest.h>

#include "engine/testing/driver.h"

namespace {

using base::kTicksPerDay;
using base::kTicksPerHour;
using base::kTicksPerSecond;
using Tolvo::NetworkManager;

// A scene whose clock reads 2026-01-01 00:00 UTC, 08:00 local.
class GameClock : public testing::Test {
protected:
    GameClock() {
        network = &driver.GetScene().CreateNode("network").AddComponent<NetworkManager>();
    }
    base::Ticks LocalNow() {
        const base::Ticks utc = driver.Clock().UtcNow();
        return utc + driver.Clock().LocalOffset(utc);
    }

    engine::testing::Driver driver;
    NetworkManager* network = nullptr;
};

TEST_F(GameClock, BeforeALoginTheGameClockIsTheLocalClock) {
    EXPECT_EQ(NetworkManager::ServerTime(), LocalNow());
    EXPECT_EQ(NetworkManager::ServerTime() % kTicksPerDay, 8 * kTicksPerHour);
    // An offset learned by a login that was not accepted changes nothing.
    network->LearnServerTime(driver.Clock().UtcNow() + 90 * kTicksPerSecond);
    EXPECT_EQ(NetworkManager::ServerTime(), LocalNow());
}

TEST_F(GameClock, OnceConnectedTheServersOffsetIsAddedToEveryRead) {
    // The server is 90 s and one tick ahead; the offset keeps every tick.
    const base::Ticks ahead = 90 * kTicksPerSecond + 1;
    network->LearnServerTime(driver.Clock().UtcNow() + ahead);
    network->MarkConnected();
    EXPECT_EQ(network->ServerTimeOffset(), ahead);
    EXPECT_EQ(NetworkManager::ServerTime(), LocalNow() + ahead);
    driver.Clock().Advance(kTicksPerHour);
    EXPECT_EQ(NetworkManager::ServerTime(), LocalNow() + ahead);
    // It follows the device clock and the time zone, read by read.
    driver.Clock().SetLocalOffset(-5 * kTicksPerHour);
    EXPECT_EQ(NetworkManager::ServerTime(), LocalNow() + ahead);
}

TEST_F(GameClock, TodayIsTheGameClocksLocalDate) {
    // 16 hours before local midnight: with the server that far ahead, its day has begun.
    network->LearnServerTime(driver.Clock().UtcNow() + 16 * kTicksPerHour);
    network->MarkConnected();
    const base::Ticks now = NetworkManager::ServerTime();
    EXPECT_EQ(now % kTicksPerDay, 0);
    EXPECT_TRUE(NetworkManager::IsToday(now));
    EXPECT_TRUE(NetworkManager::IsToday(now + kTicksPerDay - 1));
    EXPECT_FALSE(NetworkManager::IsToday(now - 1));
    EXPECT_FALSE(NetworkManager::IsToday(LocalNow()));  // the device's date is still yesterday
    EXPECT_FALSE(NetworkManager::IsToday(0));
    EXPECT_FALSE(NetworkManager::IsSameDay(0, 0));
}

TEST_F(GameClock, TimeTokensReadTicksMillisecondsAndSecondsAlikeAsWholeAndFractionalNumbers) {
    const base::Ticks eightHours = 8 * kTicksPerHour;
    // 2026-01-01 00:00:00 UTC: as seconds, as milliseconds, as ticks.
    const base::Ticks utc = base::kUnixEpochTicks + 1'767'225'600LL * kTicksPerSecond;
    struct Row {
        const char* token;
        base::Ticks expected;
    };
    const Row rows[] = {
        {"1767225600", utc + eightHours},
        {"1767225600.5", utc + kTicksPerSecond / 2 + eightHours},
        {"1767225600000", utc + eightHours},
        {"1767225600000.5", utc + 5'000 + eightHours},
        {"639000000000000000", 639'000'000'000'000'000},
        {"639000000000000000.0", 639'000'000'000'000'000},
        {"\"2026-01-01T00:00:00\"", utc + eightHours},
        {"0", 0},
        {"-3.5", 0},
        {"1e300", 0},
        {"\"soon\"", 0},
        {"null", 0},
        {"true", 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(NetworkManager::ParseTimeTokenToTicks(row.token), row.expected) << row.token;
    }
}

}  // namespace
