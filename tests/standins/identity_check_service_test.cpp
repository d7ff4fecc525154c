// The identity check decides by the birth date of a well-formed number and the calendar answers
// for its own local day.

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <string>

#include "base/clock.h"
#include "standins/game_backend/identity_check_service.h"
#include "standins/standin_server.h"

namespace {

using standins::IdentityCheckService;

// The UTC ticks of a local hour in UTC+8, the manual clock's zone.
base::Ticks At(int y, unsigned m, unsigned d, int hour = 12) {
    const std::chrono::sys_days date =
        std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d};
    const long long seconds = date.time_since_epoch().count() * 86400LL + (hour - 8) * 3600LL;
    return base::kUnixEpochTicks + seconds * base::kTicksPerSecond;
}

TEST(IdentityCheckService, ReadsTheBirthDateOfWellFormedNumbersOnly) {
    const struct {
        const char* number;
        int born;
    } cases[] = {
        {"110101199003070011", 19900307},  // the check character agrees
        {"110101199003070019", 0},         // it does not
        {"11010120081229001X", 20081229},  // an X check character
        {"110101200812290011", 0},         // a digit where the X is due
        {"110101199002300013", 0},         // no 30 February
        {"110101900307001", 19900307},     // fifteen digits: 19yy
        {"1101011990030700", 0},           // sixteen digits
        {"11010119900307001a", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IdentityCheckService::BirthDateOf(c.number), c.born) << c.number;
    }
    // A lower-case check character counts as an upper-case one.
    EXPECT_EQ(IdentityCheckService::BirthDateOf("11010119880801002x"), 19880801);
}

TEST(IdentityCheckService, IsAdultFromTheEighteenthBirthday) {
    IdentityCheckService service;
    base::ManualClock clock(At(2026, 12, 29));
    service.SetClock(&clock);
    const auto res = [&](const char* number) {
        const auto reply = nlohmann::json::parse(service.Check("张三", number));
        return reply["errCode"] == 0 ? reply["data"]["res"].get<std::string>()
                                     : "err" + std::to_string(reply["errCode"].get<int>());
    };
    EXPECT_EQ(res("110101199003070011"), "adult");
    // Born 2008-12-29: eighteen today. Born 2008-12-30: not yet.
    EXPECT_EQ(res("11010120081229001X"), "adult");
    EXPECT_EQ(res("110101200812300011"), "underage");
    EXPECT_EQ(res("110101202701010010"), "err401");  // born in the future
    EXPECT_EQ(res("110101199003070019"), "err401");
    EXPECT_EQ(nlohmann::json::parse(service.Check("", "110101199003070011"))["errCode"], 400);
}

TEST(IdentityCheckService, CalendarTellsHolidaysWeekendsAndWorkdays) {
    IdentityCheckService service;
    base::ManualClock clock;
    service.SetClock(&clock);
    const struct {
        base::Ticks when;
        int type;
        int week;
    } cases[] = {
        {At(2026, 12, 29), 0, 2},  // Tuesday
        {At(2027, 1, 2), 1, 6},    // Saturday
        {At(2026, 10, 1), 2, 4},   // a public holiday on a Thursday
        {At(2026, 12, 31, 23), 0, 4},
    };
    for (const auto& c : cases) {
        clock = base::ManualClock(c.when);
        const auto reply = nlohmann::json::parse(service.Holiday());
        EXPECT_EQ(reply["code"], 0);
        EXPECT_EQ(reply["type"]["type"], c.type);
        EXPECT_EQ(reply["type"]["week"], c.week);
    }
}

TEST(IdentityCheckService, TheServerKeepsOnlyThePathOfACheck) {
    IdentityCheckService service;
    standins::StandinServer server;
    server.AddHost(IdentityCheckService::kIdCheckHost);
    service.AddRoutes(server);
    server.Start();
    httplib::Client client("127.0.0.1", server.PortOf(IdentityCheckService::kIdCheckHost));
    const auto checked =
        client.Get("/game/id-check?name=%E5%BC%A0%E4%B8%89&idCard=110101199003070011",
                   httplib::Headers{{"X-Note", "a"}});
    ASSERT_TRUE(checked);
    EXPECT_EQ(nlohmann::json::parse(checked->body)["data"]["res"], "adult");
    const auto calendar = client.Get("/api/holiday/info/?day=1");
    ASSERT_TRUE(calendar);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/game/id-check");
    EXPECT_EQ(requests[0].query, "");
    EXPECT_EQ(requests[0].body, "");
    EXPECT_TRUE(requests[0].headers.empty());
    // Other routes are recorded whole.
    EXPECT_EQ(requests[1].query, "day=1");
    EXPECT_FALSE(requests[1].headers.empty());
    EXPECT_EQ(server.CountRequests("/game/id-check"), 1u);
}

}  // namespace
