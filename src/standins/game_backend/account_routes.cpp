// The back end's accounts: signing in (and registering) by guest id or store account, the
// invite count, the profile on the boards, and deleting an account with all it holds.

#include "base/guid.h"
#include "base/json_document.h"
#include "standins/game_backend/backend_routes.h"
#include "standins/game_backend/backend_statement.h"

namespace standins {

using backend::ObjectBody;
using backend::Ok;
using backend::Refused;
using backend::Statement;
using backend::TextMember;
using base::Json;

// Finds or registers the account for a sign-in. A store id that is known wins over the guest id,
// then the guest id is tried, and when neither finds an account a new one is inserted. Guest "b"
// sending store id "g1", which guest "a" registered, therefore gets the account of "a".
StandinReply BackendRoutes::Login(const StandinRequest& request) {
    const auto body = ObjectBody(request);
    if (!body) {
        return StandinReply::BadRequest("the body is not a JSON object");
    }
    // Required even beside a store id, because it is the fallback lookup and is recorded as the
    // account's last_guest_id.
    const auto guest = TextMember(*body, "legacy_guest_id");
    if (!guest || guest->empty()) {
        return StandinReply::BadRequest("legacy_guest_id is required");
    }
    std::optional<std::string> googleId;
    // An absent member leaves googleId unset and is fine, while a member of another type is
    // refused. An empty text is accepted and, further down, skips the store lookup.
    if (body->contains("google_play_id")) {
        googleId = TextMember(*body, "google_play_id");
        if (!googleId) {
            return StandinReply::BadRequest("google_play_id must be a text");
        }
    }
    std::optional<Account> account;
    bool newDevice = false;
    if (googleId && !googleId->empty()) {
        account = AccountBy("google_play_id", *googleId);
        if (account) {
            // Must be read before the UPDATE below overwrites last_guest_id, or the comparison
            // would find this guest id and newDevice would be false at each login.
            Statement last(Db(), "SELECT last_guest_id FROM accounts WHERE openid = ?");
            last.Bind(1, account->openid);
            newDevice = last.Step() && last.Text(0) != *guest;
        }
    }
    if (!account) {
        account = AccountBy("guest_id", *guest);
    }
    bool registered = false;
    if (!account) {
        // FreshPlayerId advances the service's counter, so the id is used up even if the INSERT
        // then throws.
        const Account created{base::NewGuid(), FreshPlayerId(), false};
        // The columns not listed take the table's defaults: empty nickname and avatar, not banned,
        // no invites.
        Statement insert(Db(),
                         "INSERT INTO accounts (openid, player_id, guest_id, google_play_id, "
                         "last_guest_id) VALUES (?, ?, ?, ?, ?)");
        insert.Bind(1, created.openid)
            .Bind(2, created.playerId)
            .Bind(3, *guest)
            .Bind(4, googleId.value_or(std::string()))
            .Bind(5, *guest);
        insert.Step();
        account = created;
        registered = true;
    } else {
        // Remembers this guest id, so that the next store login from the same device answers
        // new_device_login false.
        Statement touch(Db(), "UPDATE accounts SET last_guest_id = ? WHERE openid = ?");
        touch.Bind(1, *guest).Bind(2, account->openid);
        touch.Step();
    }
    // Checked after the lookup and the update, so a refused login has still recorded its guest id.
    // An account registered just now cannot be banned.
    if (account->banned) {
        return Refused(403, "Account banned");
    }
    // Account carries no invite count, so it takes a query of its own.
    Statement invites(Db(), "SELECT invite_count FROM accounts WHERE openid = ?");
    invites.Bind(1, account->openid);
    const std::int64_t inviteCount = invites.Step() ? invites.Int(0) : 0;
    // Seconds since 1970 with a fraction, from whole ticks: no precision is lost before the
    // division.
    const base::Ticks sinceEpoch = self.UtcNow() - base::kUnixEpochTicks;
    // Whole-number division drops what lies below a millisecond; 1500 milliseconds then become 1.5
    // seconds.
    const base::Ticks wholeMilliseconds = sinceEpoch / base::kTicksPerMillisecond;
    const double serverTime = static_cast<double>(wholeMilliseconds) / 1000.0;
    Json data = {{"openid", account->openid},
                 {"player_id", account->playerId},
                 {"is_register_user", registered},
                 {"is_reactive_user", false},
                 {"backflow_day", 0},
                 {"invite_count", inviteCount},
                 {"is_gm", false},
                 {"delay_init_cloud_sync", registered && self.mDelayCloudSync},
                 {"extra", {{"new_device_login", newDevice}}},
                 {"locked_features", Json::array()},
                 {"server_time", serverTime}};
    return Ok(std::move(data));
}

// Looks up by player_id alone, so players added through AddRankedPlayer are answered too.
StandinReply BackendRoutes::UserInfo(const StandinRequest& request) {
    const auto body = ObjectBody(request);
    // A body that is no object and a missing player_id both end up as nullopt and share one reply.
    const auto playerId = body ? TextMember(*body, "player_id") : std::nullopt;
    if (!playerId || playerId->empty()) {
        return StandinReply::BadRequest("player_id is required");
    }
    Statement find(Db(), "SELECT invite_count FROM accounts WHERE player_id = ?");
    find.Bind(1, *playerId);
    if (!find.Step()) {
        return StandinReply::BadRequest("unknown player_id");
    }
    return Ok(Json{{"invite_count", find.Int(0)}});
}

// The new texts show on the boards at the next pull, since Entry reads them from accounts each
// time. Empty texts pass and clear the stored ones.
StandinReply BackendRoutes::UpdateProfile(const StandinRequest& request) {
    const auto body = ObjectBody(request);
    const auto account = body ? Reporter(request, *body) : std::nullopt;
    const auto nickname = body ? TextMember(*body, "nickname") : std::nullopt;
    const auto avatar = body ? TextMember(*body, "avatar_url") : std::nullopt;
    if (!account || !nickname || !avatar) {
        return StandinReply::BadRequest("a profile names its account, nickname and avatar");
    }
    Statement write(Db(), "UPDATE accounts SET nickname = ?, avatar_url = ? WHERE openid = ?");
    write.Bind(1, *nickname).Bind(2, *avatar).Bind(3, account->openid);
    write.Step();
    return Ok();
}

// Works from the copy of the account that Reporter returned, so its playerId can still be used
// after the accounts row is gone.
StandinReply BackendRoutes::DeleteAccount(const StandinRequest& request) {
    const auto body = ObjectBody(request);
    const auto account = body ? Reporter(request, *body) : std::nullopt;
    if (!account) {
        return StandinReply::BadRequest("unknown openid or player_id");
    }
    for (const char* sql :
         {"DELETE FROM saves WHERE openid = ?", "DELETE FROM gifts WHERE openid = ?",
          "DELETE FROM accounts WHERE openid = ?"}) {
        Statement erase(Db(), sql);
        erase.Bind(1, account->openid);
        erase.Step();
    }
    // Scores are keyed by player id, not open id, so they cannot share the loop above.
    Statement scores(Db(), "DELETE FROM scores WHERE player_id = ?");
    scores.Bind(1, account->playerId);
    scores.Step();
    return Ok();
}

}  // namespace standins
