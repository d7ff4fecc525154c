/*
 * Owns the SQLite connection, creates the tables and connects the POST paths to the methods of
 * BackendRoutes. Each request takes the mutex, builds a short-lived BackendRoutes around this
 * service and runs one method on it, and an exception on the way becomes a 500. The remaining
 * public methods change or read the same tables directly under the same mutex. That mutex is not
 * recursive, so helpers called with it held must not lock it again.
 */
#include "standins/game_backend/game_backend_service.h"

#include <sqlite3.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "base/log.h"
#include "standins/game_backend/backend_routes.h"
#include "standins/game_backend/backend_statement.h"
#include "standins/standin_server.h"

namespace standins {

using backend::Statement;

// sqlite3_close refuses while a statement is unfinalized, so no Statement may outlive the service.
void GameBackendService::Closer::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

GameBackendService::GameBackendService(const std::filesystem::path& database) {
    sqlite3* db = nullptr;
    const std::string path = database.empty() ? std::string(":memory:") : database.string();
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // A failed open usually still hands back a handle, which holds the message and has to be
        // closed. The message is copied first, as closing frees it.
        const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("the back end cannot open its database: " + why);
    }
    // Owned from here on, so a throw from an Exec below closes the connection too.
    mDb.reset(db);
    Exec("PRAGMA journal_mode=WAL");
    // With write-ahead logging, FULL syncs the log at each commit, so a committed save survives a
    // power loss.
    Exec("PRAGMA synchronous=FULL");
    // IF NOT EXISTS keeps the data of an earlier run. It also leaves an existing table's columns
    // as they are, so a column added here does not reach older database files.
    Exec(
        "CREATE TABLE IF NOT EXISTS accounts (openid TEXT PRIMARY KEY, player_id TEXT UNIQUE, "
        "guest_id TEXT, google_play_id TEXT, last_guest_id TEXT, nickname TEXT DEFAULT '', "
        "avatar_url TEXT DEFAULT '', banned INTEGER DEFAULT 0, invite_count INTEGER DEFAULT 0)");
    Exec(
        "CREATE TABLE IF NOT EXISTS saves (openid TEXT PRIMARY KEY, revision INTEGER, "
        "game_save TEXT, hash TEXT, save_time INTEGER, sync_time INTEGER, device_info TEXT)");
    // The ON CONFLICT clauses of StoreScore and AddRankedPlayer need this two-column key; without
    // it SQLite refuses to prepare them.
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
        // Copied before the free, since SQLite allocated the message.
        const std::string why = error ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error("the back end's database refused: " + why);
    }
}

// The clock is not owned and must outlive its use here; null goes back to the system clock.
void GameBackendService::SetClock(const base::Clock* clock) {
    std::lock_guard guard(mMutex);
    mClock = clock;
}

// Takes no lock: routes call it with the mutex already held, and locking again would deadlock.
base::Ticks GameBackendService::UtcNow() const {
    return mClock ? mClock->UtcNow() : base::SystemClock().UtcNow();
}

// The offset is asked for the same instant that is returned, so a daylight saving change between
// two readings cannot mix them.
base::Ticks GameBackendService::LocalNow() const {
    const base::Ticks utc = UtcNow();
    return utc + (mClock ? mClock->LocalOffset(utc) : base::SystemClock().LocalOffset(utc));
}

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
        // The handler is copied into the lambda because the table is gone once AddRoutes returns.
        // The service is captured by pointer and must outlive the server's threads.
        server.Route("POST", path, [this, handler = handler](const StandinRequest& request) {
            // Held until the reply is built, so requests run one at a time and a route's several
            // statements are not interleaved with another's.
            std::lock_guard guard(mMutex);
            try {
                BackendRoutes backend{*this};
                return (backend.*handler)(request);
            } catch (const std::exception& error) {
                // The cause goes to the log, and the client gets a fixed text.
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

// Login reads the flag, so a ban shows at the next sign-in. An unknown open id changes no row and
// raises no error.
void GameBackendService::Ban(const std::string& openId, bool banned) {
    std::lock_guard guard(mMutex);
    Statement write(mDb.get(), "UPDATE accounts SET banned = ? WHERE openid = ?");
    write.Bind(1, static_cast<std::int64_t>(banned ? 1 : 0)).Bind(2, openId);
    write.Step();
}

// Leaves guest_id and google_play_id NULL, which no equality lookup matches, so Login cannot find
// this account.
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

// Each call adds a row, so giving the same gift twice makes two of them, both undelivered.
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

// Replaces a stored score even with a worse one, unlike StoreScore. The prefixed open id keeps
// these players apart from others, but player_id is unique in the table: an id already held by an
// ordinary account makes the first step throw.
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

// 0 stands for no stored save.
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

// Changes an existing save only; without one, no row is touched. A save at revision 4 moves to 5.
void GameBackendService::StoreOtherDevicePush(const std::string& openId, const std::string& text) {
    std::lock_guard guard(mMutex);
    Statement write(mDb.get(),
                    "UPDATE saves SET game_save = ?, revision = revision + 1, save_time = "
                    "save_time + ? WHERE openid = ?");
    write.Bind(1, text).Bind(2, static_cast<std::int64_t>(base::kTicksPerSecond)).Bind(3, openId);
    write.Step();
}

// Locked because Login reads the value on the server's threads.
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
