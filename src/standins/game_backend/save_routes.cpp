// The cloud save: one per account, pulled whole and pushed over the revision it was based on.

#include "base/hash.h"
#include "base/json_document.h"
#include "standins/game_backend/backend_routes.h"
#include "standins/game_backend/backend_statement.h"

namespace standins {

using backend::IntMember;
using backend::ObjectBody;
using backend::Ok;
using backend::Statement;
using backend::TextMember;
using base::Json;

// Reads the account's save without changing anything. Columns are read from 0 in the order of the
// SELECT list, while Bind counts from 1, so a changed column list means changed indices below.
StandinReply BackendRoutes::Pull(const StandinRequest& request) {
    const auto body = ObjectBody(request);
    if (!body) {
        return StandinReply::BadRequest("the body is not a JSON object");
    }
    const auto account = Named(*body);
    if (!account) {
        return StandinReply::BadRequest("unknown openid or player_id");
    }
    Statement find(Db(),
                   "SELECT revision, game_save, hash, save_time, sync_time, device_info FROM "
                   "saves WHERE openid = ?");
    find.Bind(1, account->openid);
    if (!find.Step()) {
        // An account that has not pushed yet gets revision 0 alone, which is the base_revision its
        // first push has to send.
        return Ok(Json{{"revision", 0}});
    }
    return Ok(Json{{"revision", find.Int(0)},
                   {"game_save", find.Text(1)},
                   {"hash", find.Text(2)},
                   {"save_time", find.Int(3)},
                   {"sync_time", find.Int(4)},
                   {"device_info", find.Text(5)}});
}

// Accepts a save only if it was based on the stored revision. With 3 stored, a push based on 3 is
// written as 4; a second push still based on 3 is then refused and told 4.
StandinReply BackendRoutes::Push(const StandinRequest& request) {
    const auto body = ObjectBody(request);
    if (!body) {
        return StandinReply::BadRequest("the body is not a JSON object");
    }
    const auto account = Named(*body);
    const auto base = IntMember(*body, "base_revision");
    const auto text = TextMember(*body, "game_save");
    const auto hash = TextMember(*body, "hash");
    const auto saveTime = IntMember(*body, "save_time");
    const auto device = TextMember(*body, "device_info");
    if (!account || !base || !text || !hash || !saveTime || !device) {
        return StandinReply::BadRequest("a push names its account and carries every member");
    }
    // The hash covers the exact text received, and the comparison is exact too, so the hex digits
    // must be in the letter case Sha256Hex produces.
    if (text->empty() || *hash != base::Sha256Hex(*text)) {
        return StandinReply::BadRequest("the hash does not match the save");
    }
    Statement find(Db(), "SELECT revision FROM saves WHERE openid = ?");
    find.Bind(1, account->openid);
    const std::int64_t stored = find.Step() ? find.Int(0) : 0;
    if (*base != stored) {
        // The refusal leaves the stored save as it is and names the revision that a later push has
        // to be based on.
        return StandinReply::Json(base::DumpJson(
            Json{{"code", 1}, {"message", "revision conflict"}, {"revision", stored}}));
    }
    const std::int64_t revision = stored + 1;
    // One statement serves first and later pushes: a new openid inserts, a known one has its row
    // overwritten with the excluded values, those the insert tried to write. This relies on openid
    // being unique in the table.
    Statement write(Db(),
                    "INSERT INTO saves (openid, revision, game_save, hash, save_time, "
                    "sync_time, device_info) VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT(openid) "
                    "DO UPDATE SET revision = excluded.revision, game_save = "
                    "excluded.game_save, hash = excluded.hash, save_time = excluded.save_time, "
                    "sync_time = excluded.sync_time, device_info = excluded.device_info");
    write.Bind(1, account->openid)
        .Bind(2, revision)
        .Bind(3, *text)
        .Bind(4, *hash)
        .Bind(5, *saveTime)
        .Bind(6, static_cast<std::int64_t>(self.LocalNow()))
        .Bind(7, *device);
    write.Step();
    return Ok(Json{{"revision", revision}});
}

}  // namespace standins
