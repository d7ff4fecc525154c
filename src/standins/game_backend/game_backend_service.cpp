#include "standins/game_backend/game_backend_service.h"

#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "base/guid.h"
#include "base/hash.h"
#include "base/json_document.h"
#include "base/log.h"
#include "standins/standin_server.h"

namespace standins {

namespace {

using base::Json;

// One prepared statement, its values bound by position; never text spliced into SQL.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &mStmt, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db));
        }
    }
    ~Statement() { sqlite3_finalize(mStmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& text) {
        sqlite3_bind_text(mStmt, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, std::int64_t number) {
        sqlite3_bind_int64(mStmt, index, number);
        return *this;
    }
    Statement& Bind(int index, double number) {
        sqlite3_bind_double(mStmt, index, number);
        return *this;
    }
    // True while a row is there.
    bool Step() {
        const int rc = sqlite3_step(mStmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(mStmt)));
        }
        return rc == SQLITE_ROW;
    }
    std::string Text(int column) const {
        const auto* text = sqlite3_column_text(mStmt, column);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  static_cast<std::size_t>(sqlite3_column_bytes(mStmt, column)))
                    : std::string();
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(mStmt, column); }
    double Real(int column) const { return sqlite3_column_double(mStmt, column); }

private:
    sqlite3_stmt* mStmt = nullptr;
};

// A member that must be a text (empty allowed unless stated).
std::optional<std::string> TextMember(const Json& body, const char* key) {
    const auto found = body.find(key);
    if (found == body.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

std::optional<std::int64_t> IntMember(const Json& body, const char* key) {
    const auto found = body.find(key);
    if (found == body.end() || !(found->is_number_integer() || found->is_number_unsigned())) {
        return std::nullopt;
    }
    return found->get<std::int64_t>();
}

StandinReply Ok(Json data = nullptr) {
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

}  // namespace

void GameBackendService::Closer::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

GameBackendService::GameBackendService(const std::filesystem::path& database) {
    sqlite3* db = nullptr;
    const std::string path = database.empty() ? std::string(":memory:") : database.string();
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("the back end cannot open its database: " + why);
    }
    mDb.reset(db);
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=FULL");
    Exec(
        "CREATE TABLE IF NOT EXISTS accounts (openid TEXT PRIMARY KEY, player_id TEXT UNIQUE, "
        "guest_id TEXT, google_play_id TEXT, last_guest_id TEXT, nickname TEXT DEFAULT '', "
        "avatar_url TEXT DEFAULT '', banned INTEGER DEFAULT 0, invite_count INTEGER DEFAULT 0)");
    Exec(
        "CREATE TABLE IF NOT EXISTS saves (openid TEXT PRIMARY KEY, revision INTEGER, "
        "game_save TEXT, hash TEXT, save_time INTEGER, sync_time INTEGER, device_info TEXT)");
    Exec(
        "CREATE TABLE IF NOT EXISTS scores (player_id TEXT, board INTEGER, score REAL, "
        "PRIMARY KEY (player_id, board))");
    Exec(
        "CREATE TABLE IF NOT EXISTS gifts (id INTEGER PRIMARY KEY AUTOINCREMENT, openid TEXT, "
        "gift_id TEXT, num INTEGER, delivered INTEGER DEFAULT 0)");
    Exec(
        "CREATE TABLE IF NOT EXISTS feedback (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "player_id TEXT, content TEXT, contact TEXT)");
    Exec(
        "CREATE TABLE IF NOT EXISTS ad_reports (id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "player_id TEXT, action TEXT)");
}

GameBackendService::~GameBackendService() = default;

void GameBackendService::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(mDb.get(), sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error("the back end's database refused: " + why);
    }
}

void GameBackendService::SetClock(const base::Clock* clock) {
    std::lock_guard guard(mMutex);
    mClock = clock;
}

base::Ticks GameBackendService::UtcNow() const {
    return mClock ? mClock->UtcNow() : base::SystemClock().UtcNow();
}

base::Ticks GameBackendService::LocalNow() const {
    const base::Ticks utc = UtcNow();
    return utc + (mClock ? mClock->LocalOffset(utc) : base::SystemClock().LocalOffset(utc));
}

// The routes, each under the service's mutex.
struct BackendRoutes {
    GameBackendService& self;

    struct Account {
        std::string openid;
        std::string playerId;
        bool banned = false;
    };

    sqlite3* Db() const { return self.mDb.get(); }

    std::optional<Account> AccountBy(const char* column, const std::string& value) const {
        const std::string sql =
            std::string("SELECT openid, player_id, banned FROM accounts WHERE ") + column + " = ?";
        Statement find(Db(), sql.c_str());
        find.Bind(1, value);
        if (!find.Step()) {
            return std::nullopt;
        }
        return Account{find.Text(0), find.Text(1), find.Int(2) != 0};
    }

    // A player id no account has; ids stay unique across runs of one database.
    std::string FreshPlayerId() const {
        std::string playerId = std::to_string(100000 + self.mNextId++);
        while (AccountBy("player_id", playerId)) {
            playerId = std::to_string(100000 + self.mNextId++);
        }
        return playerId;
    }

    // The account the body names by its open id and player id, both of which must match.
    std::optional<Account> Named(const Json& body) const {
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

    StandinReply Login(const StandinRequest& request) {
        const auto body = ObjectBody(request);
        if (!body) {
            return StandinReply::BadRequest("the body is not a JSON object");
        }
        const auto guest = TextMember(*body, "legacy_guest_id");
        if (!guest || guest->empty()) {
            return StandinReply::BadRequest("legacy_guest_id is required");
        }
        std::optional<std::string> googleId;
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
            const Account created{base::NewGuid(), FreshPlayerId(), false};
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
            Statement touch(Db(), "UPDATE accounts SET last_guest_id = ? WHERE openid = ?");
            touch.Bind(1, *guest).Bind(2, account->openid);
            touch.Step();
        }
        if (account->banned) {
            return Refused(403, "Account banned");
        }
        Statement invites(Db(), "SELECT invite_count FROM accounts WHERE openid = ?");
        invites.Bind(1, account->openid);
        const std::int64_t inviteCount = invites.Step() ? invites.Int(0) : 0;
        // Seconds since 1970 with a fraction, from whole ticks: no precision is lost before the
        // division.
        const base::Ticks sinceEpoch = self.UtcNow() - base::kUnixEpochTicks;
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

    StandinReply Pull(const StandinRequest& request) {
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
            return Ok(Json{{"revision", 0}});
        }
        return Ok(Json{{"revision", find.Int(0)},
                       {"game_save", find.Text(1)},
                       {"hash", find.Text(2)},
                       {"save_time", find.Int(3)},
                       {"sync_time", find.Int(4)},
                       {"device_info", find.Text(5)}});
    }

    StandinReply Push(const StandinRequest& request) {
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
        if (text->empty() || *hash != base::Sha256Hex(*text)) {
            return StandinReply::BadRequest("the hash does not match the save");
        }
        Statement find(Db(), "SELECT revision FROM saves WHERE openid = ?");
        find.Bind(1, account->openid);
        const std::int64_t stored = find.Step() ? find.Int(0) : 0;
        if (*base != stored) {
            return StandinReply::Json(base::DumpJson(
                Json{{"code", 1}, {"message", "revision conflict"}, {"revision", stored}}));
        }
        const std::int64_t revision = stored + 1;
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

    StandinReply GiftCheck(const StandinRequest& request) {
        const auto body = ObjectBody(request);
        const auto openid = body ? TextMember(*body, "openid") : std::nullopt;
        if (!openid || openid->empty() || !AccountBy("openid", *openid)) {
            return StandinReply::BadRequest("unknown openid");
        }
        // Each gift is handed out once: there is no acknowledgement.
        Json gifts = Json::array();
        {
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
        return StandinReply::Json(
            base::DumpJson(Json{{"has_gift", !gifts.empty()}, {"gifts", std::move(gifts)}}));
    }

    StandinReply UserInfo(const StandinRequest& request) {
        const auto body = ObjectBody(request);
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

    StandinReply Feedback(const StandinRequest& request) {
        const auto body = ObjectBody(request);
        const auto playerId = body ? TextMember(*body, "player_id") : std::nullopt;
        const auto content = body ? TextMember(*body, "content") : std::nullopt;
        const auto contact = body ? TextMember(*body, "contact") : std::nullopt;
        if (!playerId || !content || !contact) {
            return StandinReply::BadRequest("player_id, content and contact are required");
        }
        Statement insert(Db(),
                         "INSERT INTO feedback (player_id, content, contact) VALUES (?, ?, ?)");
        insert.Bind(1, *playerId).Bind(2, *content).Bind(3, *contact);
        insert.Step();
        return Ok();
    }

    // The leaderboard writes: the sender's "X-Player-ID" must be the account the body names.
    std::optional<Account> Reporter(const StandinRequest& request, const Json& body) const {
        auto account = Named(body);
        if (!account || request.Header("X-Player-ID") != account->playerId) {
            return std::nullopt;
        }
        return account;
    }

    void StoreScore(const std::string& playerId, int board, double score, bool lowerIsBetter) {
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

    StandinReply ReportTotal(const StandinRequest& request) {
        const auto body = ObjectBody(request);
        const auto account = body ? Reporter(request, *body) : std::nullopt;
        const auto total = body ? IntMember(*body, "total_levels") : std::nullopt;
        if (!account || !total) {
            return StandinReply::BadRequest("a report names its account and its score");
        }
        StoreScore(account->playerId, 0, static_cast<double>(*total), false);
        return Ok();
    }

    StandinReply ReportBestTime(const StandinRequest& request) {
        const auto body = ObjectBody(request);
        const auto account = body ? Reporter(request, *body) : std::nullopt;
        const auto best = body ? IntMember(*body, "best_clear_time") : std::nullopt;
        if (!account || !best || *best <= 0) {
            return StandinReply::BadRequest("a report names its account and its score");
        }
        StoreScore(account->playerId, 2, static_cast<double>(*best), true);
        return Ok();
    }

    Json Entry(int rank, const std::string& playerId, double score) const {
        Statement find(Db(), "SELECT nickname, avatar_url FROM accounts WHERE player_id = ?");
        find.Bind(1, playerId);
        const bool known = find.Step();
        return Json{{"rank", rank},
                    {"player_id", playerId},
                    {"score", score},
                    {"nickname", known ? find.Text(0) : std::string()},
                    {"avatar_url", known ? find.Text(1) : std::string()}};
    }

    StandinReply PullBoard(const StandinRequest& request) {
        const auto body = ObjectBody(request);
        const auto account = body ? Reporter(request, *body) : std::nullopt;
        if (!account) {
            return StandinReply::BadRequest("unknown openid or player_id");
        }
        constexpr int kTopRows = 50;
        Json boards = Json::array();
        for (int board = 0; board < 3; ++board) {
            const bool lowerIsBetter = board == 2;
            Statement top(Db(), lowerIsBetter
                                    ? "SELECT player_id, score FROM scores WHERE board = ? ORDER "
                                      "BY score ASC, player_id"
                                    : "SELECT player_id, score FROM scores WHERE board = ? ORDER "
                                      "BY score DESC, player_id");
            top.Bind(1, static_cast<std::int64_t>(board));
            Json list = Json::array();
            Json self = nullptr;
            int rank = 0;
            while (top.Step()) {
                ++rank;
                const std::string playerId = top.Text(0);
                Json entry = Entry(rank, playerId, top.Real(1));
                if (playerId == account->playerId) {
                    self = entry;
                }
                if (rank <= kTopRows) {
                    list.push_back(std::move(entry));
                }
            }
            if (self.is_null()) {
                self = Entry(0, account->playerId, 0);
            }
            boards.push_back(
                Json{{"board_type", board}, {"top_list", std::move(list)}, {"self_info", self}});
        }
        return Ok(Json{{"boards", std::move(boards)}});
    }

    StandinReply UpdateProfile(const StandinRequest& request) {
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

    StandinReply DeleteAccount(const StandinRequest& request) {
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
        Statement scores(Db(), "DELETE FROM scores WHERE player_id = ?");
        scores.Bind(1, account->playerId);
        scores.Step();
        return Ok();
    }

    StandinReply AdReport(const StandinRequest& request) {
        const auto body = ObjectBody(request);
        const auto action = body ? TextMember(*body, "action") : std::nullopt;
        const std::string playerId = request.Header("X-Player-ID");
        if (!action || (*action != "begin" && *action != "complete") || playerId.empty() ||
            !AccountBy("player_id", playerId)) {
            return StandinReply::BadRequest("an ad report names its player and its action");
        }
        Statement insert(Db(), "INSERT INTO ad_reports (player_id, action) VALUES (?, ?)");
        insert.Bind(1, playerId).Bind(2, *action);
        insert.Step();
        return Ok();
    }
};

void GameBackendService::AddRoutes(StandinServer& server) {
    using Handler = StandinReply (BackendRoutes::*)(const StandinRequest&);
    const std::vector<std::pair<const char*, Handler>> table = {
        {"/login/gp", &BackendRoutes::Login},
        {"/save/pull", &BackendRoutes::Pull},
        {"/save/push", &BackendRoutes::Push},
        {"/gift/check", &BackendRoutes::GiftCheck},
        {"/user/info", &BackendRoutes::UserInfo},
        {"/send_feedback", &BackendRoutes::Feedback},
        {"/ranking/report_total_levels", &BackendRoutes::ReportTotal},
        {"/ranking/report_best_clear_time", &BackendRoutes::ReportBestTime},
        {"/ranking/pull_board", &BackendRoutes::PullBoard},
        {"/user/update_profile", &BackendRoutes::UpdateProfile},
        {"/user/delete_account", &BackendRoutes::DeleteAccount},
        {"/user/ad_report", &BackendRoutes::AdReport},
    };
    for (const auto& [path, handler] : table) {
        server.Route("POST", path, [this, handler = handler](const StandinRequest& request) {
            std::lock_guard guard(mMutex);
            try {
                BackendRoutes backend{*this};
                return (backend.*handler)(request);
            } catch (const std::exception& error) {
                base::LogError("[Standin] the back end failed: {}", error.what());
                return StandinReply::Text("the back end failed", 500);
            }
        });
    }
}

std::optional<std::string> GameBackendService::OpenIdOfGuest(const std::string& guestId) {
    std::lock_guard guard(mMutex);
    BackendRoutes routes{*this};
    const auto account = routes.AccountBy("guest_id", guestId);
    return account ? std::optional<std::string>(account->openid) : std::nullopt;
}

void GameBackendService::Ban(const std::string& openId, bool banned) {
    std::lock_guard guard(mMutex);
    Statement write(mDb.get(), "UPDATE accounts SET banned = ? WHERE openid = ?");
    write.Bind(1, static_cast<std::int64_t>(banned ? 1 : 0)).Bind(2, openId);
    write.Step();
}

void GameBackendService::EnsureAccount(const std::string& openId) {
    std::lock_guard guard(mMutex);
    BackendRoutes routes{*this};
    if (openId.empty() || routes.AccountBy("openid", openId)) {
        return;
    }
    Statement insert(mDb.get(), "INSERT INTO accounts (openid, player_id) VALUES (?, ?)");
    insert.Bind(1, openId).Bind(2, routes.FreshPlayerId());
    insert.Step();
}

void GameBackendService::AddGift(const std::string& openId, const std::string& giftId, int num) {
    std::lock_guard guard(mMutex);
    Statement insert(mDb.get(), "INSERT INTO gifts (openid, gift_id, num) VALUES (?, ?, ?)");
    insert.Bind(1, openId).Bind(2, giftId).Bind(3, static_cast<std::int64_t>(num));
    insert.Step();
}

void GameBackendService::SetInviteCount(const std::string& playerId, int count) {
    std::lock_guard guard(mMutex);
    Statement write(mDb.get(), "UPDATE accounts SET invite_count = ? WHERE player_id = ?");
    write.Bind(1, static_cast<std::int64_t>(count)).Bind(2, playerId);
    write.Step();
}

void GameBackendService::AddRankedPlayer(const std::string& playerId, const std::string& nickname,
                                         int board, double score) {
    std::lock_guard guard(mMutex);
    Statement account(mDb.get(),
                      "INSERT INTO accounts (openid, player_id, nickname) VALUES (?, ?, ?) ON "
                      "CONFLICT(openid) DO UPDATE SET nickname = excluded.nickname");
    account.Bind(1, "ranked-" + playerId).Bind(2, playerId).Bind(3, nickname);
    account.Step();
    Statement write(mDb.get(),
                    "INSERT INTO scores (player_id, board, score) VALUES (?, ?, ?) ON "
                    "CONFLICT(player_id, board) DO UPDATE SET score = excluded.score");
    write.Bind(1, playerId).Bind(2, static_cast<std::int64_t>(board)).Bind(3, score);
    write.Step();
}

int GameBackendService::SaveRevision(const std::string& openId) {
    std::lock_guard guard(mMutex);
    Statement find(mDb.get(), "SELECT revision FROM saves WHERE openid = ?");
    find.Bind(1, openId);
    return find.Step() ? static_cast<int>(find.Int(0)) : 0;
}

std::string GameBackendService::SavedText(const std::string& openId) {
    std::lock_guard guard(mMutex);
    Statement find(mDb.get(), "SELECT game_save FROM saves WHERE openid = ?");
    find.Bind(1, openId);
    return find.Step() ? find.Text(0) : std::string();
}

void GameBackendService::StoreOtherDevicePush(const std::string& openId, const std::string& text) {
    std::lock_guard guard(mMutex);
    Statement write(mDb.get(),
                    "UPDATE saves SET game_save = ?, revision = revision + 1, save_time = "
                    "save_time + ? WHERE openid = ?");
    write.Bind(1, text).Bind(2, static_cast<std::int64_t>(base::kTicksPerSecond)).Bind(3, openId);
    write.Step();
}

void GameBackendService::SetDelayCloudSync(bool delay) {
    std::lock_guard guard(mMutex);
    mDelayCloudSync = delay;
}

int GameBackendService::FeedbackCount() {
    std::lock_guard guard(mMutex);
    Statement count(mDb.get(), "SELECT COUNT(*) FROM feedback");
    return count.Step() ? static_cast<int>(count.Int(0)) : 0;
}

}  // namespace standins
