// The gifts waiting for a player, handed out once, and what players send in: feedback and
// advertisement reports.

#include "base/json_document.h"
#include "standins/game_backend/backend_routes.h"
#include "standins/game_backend/backend_statement.h"

namespace standins {

using backend::ObjectBody;
using backend::Ok;
using backend::Statement;
using backend::TextMember;
using base::Json;

// Answers with the undelivered gifts of one account in the order of their row ids. A missing body,
// a missing or empty openid and an unknown account get the same refusal, before any gift is read.
StandinReply BackendRoutes::GiftCheck(const StandinRequest& request) {
    const auto body = ObjectBody(request);
    const auto openid = body ? TextMember(*body, "openid") : std::nullopt;
    if (!openid || openid->empty() || !AccountBy("openid", *openid)) {
        return StandinReply::BadRequest("unknown openid");
    }
    // Each gift is handed out once: there is no acknowledgement.
    Json gifts = Json::array();
    {
        // The read has to come before the update below: once the rows are marked, delivered = 0 no
        // longer finds them. The inner block ends this statement before the writing one is made.
        Statement find(Db(),
                       "SELECT gift_id, num FROM gifts WHERE openid = ? AND delivered = 0 "
                       "ORDER BY id");
        find.Bind(1, *openid);
        while (find.Step()) {
            gifts.push_back(Json{{"Id", find.Text(0)}, {"Num", find.Int(1)}});
        }
    }
    Statement mark(Db(), "UPDATE gifts SET delivered = 1 WHERE openid = ?");
    mark.Bind(1, *openid);
    mark.Step();
    // Braced lists are evaluated left to right, so has_gift is read from the array before the next
    // member moves it away. Swapping the two would report an emptied array.
    return StandinReply::Json(
        base::DumpJson(Json{{"has_gift", !gifts.empty()}, {"gifts", std::move(gifts)}}));
}

// The three members must be present, but an empty text passes and the player is not looked up.
StandinReply BackendRoutes::Feedback(const StandinRequest& request) {
    const auto body = ObjectBody(request);
    const auto playerId = body ? TextMember(*body, "player_id") : std::nullopt;
    const auto content = body ? TextMember(*body, "content") : std::nullopt;
    const auto contact = body ? TextMember(*body, "contact") : std::nullopt;
    if (!playerId || !content || !contact) {
        return StandinReply::BadRequest("player_id, content and contact are required");
    }
    Statement insert(Db(), "INSERT INTO feedback (player_id, content, contact) VALUES (?, ?, ?)");
    insert.Bind(1, *playerId).Bind(2, *content).Bind(3, *contact);
    insert.Step();
    return Ok();
}

// The player comes from the X-Player-ID header, the action from the body.
StandinReply BackendRoutes::AdReport(const StandinRequest& request) {
    const auto body = ObjectBody(request);
    const auto action = body ? TextMember(*body, "action") : std::nullopt;
    const std::string playerId = request.Header("X-Player-ID");
    // The order matters: action is dereferenced only once it is known to exist, and the account
    // lookup runs last.
    if (!action || (*action != "begin" && *action != "complete") || playerId.empty() ||
        !AccountBy("player_id", playerId)) {
        return StandinReply::BadRequest("an ad report names its player and its action");
    }
    Statement insert(Db(), "INSERT INTO ad_reports (player_id, action) VALUES (?, ?)");
    insert.Bind(1, playerId).Bind(2, *action);
    insert.Step();
    return Ok();
}

}  // namespace standins
