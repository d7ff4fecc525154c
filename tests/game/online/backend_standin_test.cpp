// The back end's stand-in on its own, as another program would speak to it: what it refuses and
// how it answers a push made from a stale revision.

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

#include "base/hash.h"
#include "standins/game_backend/game_backend_standin.h"

namespace {

using Json = nlohmann::ordered_json;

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
    const Json& data = account.contains("data") ? account["data"] : account;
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
    const auto refused = client.Post("/save/push", tampered.dump(), "application/json");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400);
    EXPECT_EQ(backend.Service().SaveRevision(data["openid"].get<std::string>()), 1);
}

}  // namespace
