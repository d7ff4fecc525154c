// The back end's stand-in on its own, as another program would speak to it: what it refuses, how
// it answers a push made from a stale revision, and whose time it tells.

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "base/clock.h"
#include "base/hash.h"
#include "engine/testing/following_clock.h"
#include "standins/game_backend/game_backend_standin.h"

namespace {

using Json = nlohmann::ordered_json;

// The two bodies fail in different ways: the first does not parse at all, while the second is
// valid JSON but an array. Both must end in status 400 on each of the twelve paths, 24 requests in
// all, so a handler that looks up fields before checking the type is caught.
TEST(BackendStandin, EveryPathRefusesABodyThatIsNotAnObject) {
    standins::GameBackendStandin backend;
    backend.Start();
    httplib::Client client(backend.BaseUrl());
    const char* paths[] = {"/login/gp",
                           "/save/pull",
                           "/save/push",
                           "/gift/check",
                           "/user/info",
                           "/send_feedback",
                           "/ranking/report_total_levels",
                           "/ranking/report_best_clear_time",
                           "/ranking/pull_board",
                           "/user/update_profile",
                           "/user/delete_account",
                           "/user/ad_report"};
    for (const char* path : paths) {
        for (const char* body : {"not json", "[1,2]"}) {
            const auto reply = client.Post(path, body, "application/json");
            // Without a connection the reply is empty and must not be dereferenced, so the test
            // stops here.
            ASSERT_TRUE(reply) << path;
            EXPECT_EQ(reply->status, 400) << path << " " << body;
        }
    }
}

TEST(BackendStandin, APushFromAStaleRevisionIsRefusedWithTheStoredOne) {
    standins::GameBackendStandin backend;
    backend.Start();
    httplib::Client client(backend.BaseUrl());
    const auto login =
        client.Post("/login/gp", R"({"legacy_guest_id":"stale-guest"})", "application/json");
    ASSERT_TRUE(login);
    ASSERT_EQ(login->status, 200);
    const Json account = Json::parse(login->body);
    // Accepts the fields either under "data" or at the top level. This is a reference into
    // account, which has to outlive it; and since indexing a const object by a missing key is not
    // allowed, contains comes first.
    const Json& data = account.contains("data") ? account["data"] : account;
    // Sends a save whose hash is worked out from the very same text, so the base revision is the
    // one thing that can be wrong with it. A lost connection comes back as status 0 with a null
    // body, which fails the status check.
    auto push = [&](int baseRevision, const std::string& save) {
        const Json body = {{"openid", data["openid"]},      {"player_id", data["player_id"]},
                           {"base_revision", baseRevision}, {"game_save", save},
                           {"hash", base::Sha256Hex(save)}, {"save_time", 638'000'000'000'000'000},
                           {"device_info", "test"}};
        const auto reply = client.Post("/save/push", body.dump(), "application/json");
        return reply ? std::make_pair(reply->status, Json::parse(reply->body))
                     : std::make_pair(0, Json());
    };
    const auto [firstStatus, first] = push(0, R"({"level":1})");
    ASSERT_EQ(firstStatus, 200);
    EXPECT_EQ(first["code"], 0);
    // The first push moved the account from revision 0 to 1, so naming 0 again is stale. The
    // refusal is no HTTP error: the status stays 200, code is 1, and the reply names the held
    // revision for the client to catch up with.
    const auto [staleStatus, stale] = push(0, R"({"level":2})");
    EXPECT_EQ(staleStatus, 200);
    EXPECT_EQ(stale["code"], 1);
    const Json& held = stale.contains("data") ? stale["data"] : stale;
    EXPECT_EQ(held["revision"], 1);
    EXPECT_EQ(backend.Service().SavedText(data["openid"].get<std::string>()), R"({"level":1})");
    // A push that does not match its hash changes nothing either.
    const Json tampered = {{"openid", data["openid"]},
                           {"player_id", data["player_id"]},
                           {"base_revision", 1},
                           {"game_save", "{}"},
                           {"hash", "00"},
                           {"save_time", 1},
                           {"device_info", "test"}};
    // The base revision in this body is the current one, so staleness cannot be the reason for the
    // refusal. Unlike a stale push, it is answered with status 400.
    const auto refused = client.Post("/save/push", tampered.dump(), "application/json");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400);
    EXPECT_EQ(backend.Service().SaveRevision(data["openid"].get<std::string>()), 1);
}

// The server time a login answers, in ticks (the reply carries whole milliseconds).
base::Ticks LoginTime(httplib::Client& client) {
    const auto reply =
        client.Post("/login/gp", R"({"legacy_guest_id":"clock-guest"})", "application/json");
    if (!reply || reply->status != 200) {
        // Zero lies far before any time used here, so a failed login shows up as a failed
        // comparison in the caller.
        return 0;
    }
    const Json answer = Json::parse(reply->body);
    const Json& data = answer.contains("data") ? answer["data"] : answer;
    // The reply gives seconds as a double. Rounding, not truncating, undoes the small binary
    // error: 1767236400.25 becomes 1767236400250 ms, where a value a hair below would otherwise
    // lose a whole millisecond.
    const auto milliseconds = std::llround(data["server_time"].get<double>() * 1000);
    return base::kUnixEpochTicks + milliseconds * base::kTicksPerMillisecond;
}

// A played game's back end tells the time of the game's own clock, so a seeded game meets the
// same days whenever it runs: it follows each driver's clock in turn, stands still between two,
// and is read from the server's threads while the game's thread moves the clock.
TEST(BackendStandin, TellsTheTimeOfTheGamesClockItFollows) {
    // This many seconds after the Unix epoch is midnight UTC on 1 January 2026.
    constexpr base::Ticks kStart = base::kUnixEpochTicks + 1'767'225'600LL * base::kTicksPerSecond;
    // Declared before the back end, which is given its address, so it is destroyed after it.
    engine::testing::FollowingClock clock;
    standins::GameBackendStandin backend;
    backend.Service().SetClock(&clock);
    backend.Start();
    httplib::Client client(backend.BaseUrl());
    base::ManualClock firstGame(kStart);
    clock.Follow(&firstGame);
    // The quarter second is exact both in binary and in whole milliseconds, so the time survives
    // the reply and can be compared for equality.
    firstGame.AdvanceSeconds(3 * 3600 + 0.25);
    EXPECT_EQ(LoginTime(client), firstGame.UtcNow());
    // Following no clock freezes the time at the last value. The 60 s that the first game moves on
    // afterwards must therefore not show in the next login.
    clock.Follow(nullptr);
    const base::Ticks left = firstGame.UtcNow();
    firstGame.AdvanceSeconds(60);
    EXPECT_EQ(LoginTime(client), left);
    // Starts a full day past the frozen time, so an answer still taken from the first game, only
    // 60 s ahead, could not pass for this one.
    base::ManualClock secondGame(left + base::kTicksPerDay);
    clock.Follow(&secondGame);
    EXPECT_EQ(LoginTime(client), secondGame.UtcNow());

    // Sized up front and written by the login thread alone; this thread reads it only after the
    // join, so it needs no lock.
    std::vector<base::Ticks> told(20);
    std::thread logins([&] {
        httplib::Client other(backend.BaseUrl());
        for (auto& time : told) {
            time = LoginTime(other);
        }
    });
    // The login thread is already running, but only this thread moves the clock and it has not
    // done so yet, so this is a true lower bound for each answer.
    const base::Ticks from = secondGame.UtcNow();
    // Moves the clock by about 33 s of game time in 2000 small steps, giving the logins many
    // chances to read it in the middle of a change.
    for (int i = 0; i < 2000; ++i) {
        secondGame.AdvanceSeconds(1.0 / 60);
    }
    logins.join();
    for (std::size_t i = 0; i < told.size(); ++i) {
        EXPECT_GE(told[i], from);
        EXPECT_LE(told[i], secondGame.UtcNow());
        if (i > 0) {
            // Equal neighbours are allowed, as two logins may be answered between two steps of the
            // clock. Only going backwards is wrong.
            EXPECT_GE(told[i], told[i - 1]);
        }
    }
    // The followed clock still points at secondGame, which is destroyed before the back end, so
    // the server is stopped while both exist.
    backend.Stop();
}

}  // namespace
