#pragma once
// The back end's routes, one method a POST path, which GameBackendService::AddRoutes runs under
// the service's mutex; and the body readers and replies they share. The accounts, the saves, the
// boards, and the gifts with the players' reports each have a file of routes.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "base/json_fwd.h"
#include "standins/game_backend/game_backend_service.h"
#include "standins/standin_server.h"

namespace standins {

namespace backend {

// A member that must be a text (empty allowed unless stated).
std::optional<std::string> TextMember(const base::Json& body, const char* key);
std::optional<std::int64_t> IntMember(const base::Json& body, const char* key);
// The reply of a route that went through, with its data when there is any.
StandinReply Ok(base::Json data = nullptr);
StandinReply Refused(int status, std::string error);
std::optional<base::Json> ObjectBody(const StandinRequest& request);

}  // namespace backend

struct BackendRoutes {
    GameBackendService& self;

    struct Account {
        std::string openid;
        std::string playerId;
        bool banned = false;
    };

    sqlite3* Db() const { return self.mDb.get(); }

    std::optional<Account> AccountBy(const char* column, const std::string& value) const;
    // A player id no account has; ids stay unique across runs of one database.
    std::string FreshPlayerId() const;
    // The account the body names by its open id and player id, both of which must match.
    std::optional<Account> Named(const base::Json& body) const;
    // The leaderboard writes: the sender's "X-Player-ID" must be the account the body names.
    std::optional<Account> Reporter(const StandinRequest& request, const base::Json& body) const;

    // account_routes.cpp
    StandinReply Login(const StandinRequest& request);
    StandinReply UserInfo(const StandinRequest& request);
    StandinReply UpdateProfile(const StandinRequest& request);
    StandinReply DeleteAccount(const StandinRequest& request);
    // save_routes.cpp
    StandinReply Pull(const StandinRequest& request);
    StandinReply Push(const StandinRequest& request);
    // board_routes.cpp
    void StoreScore(const std::string& playerId, int board, double score, bool lowerIsBetter);
    StandinReply ReportTotal(const StandinRequest& request);
    StandinReply ReportBestTime(const StandinRequest& request);
    base::Json Entry(int rank, const std::string& playerId, double score) const;
    StandinReply PullBoard(const StandinRequest& request);
    // gift_report_routes.cpp
    StandinReply GiftCheck(const StandinRequest& request);
    StandinReply Feedback(const StandinRequest& request);
    StandinReply AdReport(const StandinRequest& request);
};

}  // namespace standins
