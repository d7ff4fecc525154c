// The leaderboards: the total of levels kept at its highest and the clear time at its lowest,
// and the three boards pulled with the sender's own row.

#include "base/json_document.h"
#include "standins/game_backend/backend_routes.h"
#include "standins/game_backend/backend_statement.h"

namespace standins {

using backend::IntMember;
using backend::ObjectBody;
using backend::Ok;
using backend::Statement;
using base::Json;

// Inserts the first score and afterwards keeps the better one. In the update, score is the stored
// value and excluded.score the reported one: on a lower-is-better board a stored 90 and a reported
// 75 leave 75, and a later 120 changes nothing. The conflict target relies on the table's key of
// player and board.
void BackendRoutes::StoreScore(const std::string& playerId, int board, double score,
                               bool lowerIsBetter) {
    const char* sql =
        lowerIsBetter
            ? "INSERT INTO scores (player_id, board, score) VALUES (?, ?, ?) ON "
              "CONFLICT(player_id, board) DO UPDATE SET score = MIN(score, excluded.score)"
            : "INSERT INTO scores (player_id, board, score) VALUES (?, ?, ?) ON "
              "CONFLICT(player_id, board) DO UPDATE SET score = MAX(score, excluded.score)";
    Statement write(Db(), sql);
    write.Bind(1, playerId).Bind(2, static_cast<std::int64_t>(board)).Bind(3, score);
    write.Step();
}

StandinReply BackendRoutes::ReportTotal(const StandinRequest& request) {
    const auto body = ObjectBody(request);
    const auto account = body ? Reporter(request, *body) : std::nullopt;
    const auto total = body ? IntMember(*body, "total_levels") : std::nullopt;
    if (!account || !total) {
        return StandinReply::BadRequest("a report names its account and its score");
    }
    StoreScore(account->playerId, 0, static_cast<double>(*total), false);
    return Ok();
}

StandinReply BackendRoutes::ReportBestTime(const StandinRequest& request) {
    const auto body = ObjectBody(request);
    const auto account = body ? Reporter(request, *body) : std::nullopt;
    const auto best = body ? IntMember(*body, "best_clear_time") : std::nullopt;
    // Zero and below are refused because the lowest time wins: a stored 0 would hold first place
    // and no real time could replace it.
    if (!account || !best || *best <= 0) {
        return StandinReply::BadRequest("a report names its account and its score");
    }
    StoreScore(account->playerId, 2, static_cast<double>(*best), true);
    return Ok();
}

// Nickname and avatar come from accounts at the time of the call. A score whose player has no
// account is still listed, with empty texts.
Json BackendRoutes::Entry(int rank, const std::string& playerId, double score) const {
    Statement find(Db(), "SELECT nickname, avatar_url FROM accounts WHERE player_id = ?");
    find.Bind(1, playerId);
    const bool known = find.Step();
    return Json{{"rank", rank},
                {"player_id", playerId},
                {"score", score},
                {"nickname", known ? find.Text(0) : std::string()},
                {"avatar_url", known ? find.Text(1) : std::string()}};
}

StandinReply BackendRoutes::PullBoard(const StandinRequest& request) {
    const auto body = ObjectBody(request);
    const auto account = body ? Reporter(request, *body) : std::nullopt;
    if (!account) {
        return StandinReply::BadRequest("unknown openid or player_id");
    }
    constexpr int kTopRows = 50;
    Json boards = Json::array();
    for (int board = 0; board < 3; ++board) {
        const bool lowerIsBetter = board == 2;
        // The second sort key fixes the order of equal scores, which still get different ranks.
        // Player ids compare as text.
        Statement top(Db(), lowerIsBetter
                                ? "SELECT player_id, score FROM scores WHERE board = ? ORDER "
                                  "BY score ASC, player_id"
                                : "SELECT player_id, score FROM scores WHERE board = ? ORDER "
                                  "BY score DESC, player_id");
        top.Bind(1, static_cast<std::int64_t>(board));
        Json list = Json::array();
        // Hides the member of the same name inside this loop; Db() still reaches the service
        // through the member.
        Json self = nullptr;
        int rank = 0;
        // Reads the whole board rather than stopping at kTopRows, so that a sender further down
        // gets a true rank: the 73rd of 80 has rank 73 in self_info while top_list ends at 50.
        // Each row costs one more query in Entry.
        while (top.Step()) {
            ++rank;
            const std::string playerId = top.Text(0);
            Json entry = Entry(rank, playerId, top.Real(1));
            // Copied here because the entry may be moved into the list just below.
            if (playerId == account->playerId) {
                self = entry;
            }
            if (rank <= kTopRows) {
                list.push_back(std::move(entry));
            }
        }
        // Rank 0 marks a sender without a score on this board, since real ranks start at 1.
        if (self.is_null()) {
            self = Entry(0, account->playerId, 0);
        }
        boards.push_back(
            Json{{"board_type", board}, {"top_list", std::move(list)}, {"self_info", self}});
    }
    return Ok(Json{{"boards", std::move(boards)}});
}

}  // namespace standins
