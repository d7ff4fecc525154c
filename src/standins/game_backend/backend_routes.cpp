/*
 * Holds what the route files share: reading members out of a JSON body, building replies, and
 * finding the account a request speaks for. The account checks build on one another: Reporter
 * calls Named, which calls AccountBy. Failed lookups and unreadable members come back as nullopt,
 * and the calling route picks the reply. The service's mutex must already be held, as nothing here
 * locks it.
 */
#include "standins/game_backend/backend_routes.h"

#include "base/json_document.h"
#include "standins/game_backend/backend_statement.h"

namespace standins {

using backend::Statement;
using backend::TextMember;
using base::Json;

namespace backend {

std::optional<std::string> TextMember(const Json& body, const char* key) {
    const auto found = body.find(key);
    if (found == body.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

// A number written with a fraction, such as 5.0, is parsed as floating point and gives nullopt.
std::optional<std::int64_t> IntMember(const Json& body, const char* key) {
    const auto found = body.find(key);
    if (found == body.end() || !(found->is_number_integer() || found->is_number_unsigned())) {
        return std::nullopt;
    }
    return found->get<std::int64_t>();
}

// Without data the member is left out altogether; an empty array or object is not null and is
// still sent.
StandinReply Ok(Json data) {
    Json reply = {{"code", 0}, {"message", ""}};
    if (!data.is_null()) {
        reply["data"] = std::move(data);
    }
    return StandinReply::Json(base::DumpJson(reply));
}

StandinReply Refused(int status, std::string error) {
    return StandinReply::Json(base::DumpJson(Json{{"error", std::move(error)}}), status);
}

std::optional<Json> ObjectBody(const StandinRequest& request) {
    auto json = base::ParseJson(request.body);
    if (!json || !json->is_object()) {
        return std::nullopt;
    }
    return std::move(*json);
}

}  // namespace backend

// A column name cannot be bound as a parameter, so it is joined into the SQL and must be a fixed
// name from the code. The value is bound.
std::optional<BackendRoutes::Account> BackendRoutes::AccountBy(const char* column,
                                                               const std::string& value) const {
    const std::string sql =
        std::string("SELECT openid, player_id, banned FROM accounts WHERE ") + column + " = ?";
    Statement find(Db(), sql.c_str());
    find.Bind(1, value);
    if (!find.Step()) {
        return std::nullopt;
    }
    return Account{find.Text(0), find.Text(1), find.Int(2) != 0};
}

// Const, yet it advances mNextId through the self reference. The counter starts at 1 in each run,
// so with 100001 and 100002 taken the loop ends at 100003.
std::string BackendRoutes::FreshPlayerId() const {
    std::string playerId = std::to_string(100000 + self.mNextId++);
    while (AccountBy("player_id", playerId)) {
        playerId = std::to_string(100000 + self.mNextId++);
    }
    return playerId;
}

std::optional<BackendRoutes::Account> BackendRoutes::Named(const Json& body) const {
    const auto openid = TextMember(body, "openid");
    const auto playerId = TextMember(body, "player_id");
    if (!openid || !playerId || openid->empty()) {
        return std::nullopt;
    }
    auto account = AccountBy("openid", *openid);
    if (!account || account->playerId != *playerId) {
        return std::nullopt;
    }
    return account;
}

std::optional<BackendRoutes::Account> BackendRoutes::Reporter(const StandinRequest& request,
                                                              const Json& body) const {
    auto account = Named(body);
    if (!account || request.Header("X-Player-ID") != account->playerId) {
        return std::nullopt;
    }
    return account;
}

}  // namespace standins
