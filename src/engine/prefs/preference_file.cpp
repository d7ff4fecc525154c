/*
 * Keeps the preferences in one SQLite table, read whole at opening and changed one batch at a
 * time. Open runs an Opener over the new connection: it checks the file, loads the values and then
 * prepares the file for writing, so a damaged or newer file is refused before the journal mode or
 * the schema is touched. Write applies a set of changes in a single transaction that takes effect
 * completely or not at all. Both use Statement to run prepared SQL and release it.
 */
#include "engine/prefs/preference_file.h"

#include <sqlite3.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace engine {

namespace {

// Raised when the layout of the table changes; a file from a later layout is not touched.
constexpr int kSchemaVersion = 1;
// Nobody else writes the file while the folder lock is held; this only rides out a reader.
constexpr int kBusyTimeoutMs = 2000;

// value has no declared type, so SQLite converts nothing: the text "12" stays text, and ReadValue
// can compare the storage class with the type code.
constexpr std::string_view kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL) "
    "WITHOUT ROWID";

// Type codes stored beside each value: the index of the alternative in PrefValue, plus one.
constexpr std::int64_t TypeCode(const PrefValue& value) {
    return static_cast<std::int64_t>(value.index()) + 1;
}
// Walks the alternatives until T matches: float is at index 2, so its code is 3. A type that isn't
// in PrefValue fails to compile.
template <class T, std::size_t I = 0>
constexpr std::int64_t TypeCodeOf() {
    if constexpr (std::is_same_v<T, std::variant_alternative_t<I, PrefValue>>) {
        return static_cast<std::int64_t>(I) + 1;
    } else {
        return TypeCodeOf<T, I + 1>();
    }
}
template <class T>
constexpr std::int64_t kTypeCode = TypeCodeOf<T>();

// Owns one prepared statement and remembers the last result code. If preparing failed, Code()
// tells, and it has to be asked before the first Step.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql) {
        mCode =
            sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &mStatement, nullptr);
    }
    ~Statement() { sqlite3_finalize(mStatement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int Code() const { return mCode; }
    sqlite3_stmt* Get() const { return mStatement; }
    // Steps once; answers SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return mCode = sqlite3_step(mStatement); }
    // Makes the statement ready for another run. Clearing the bindings also drops the pointers to
    // the previous key and text, which were bound without a copy.
    void Reset() {
        sqlite3_reset(mStatement);
        sqlite3_clear_bindings(mStatement);
    }
    // The view points into SQLite's memory and ends with the next Step, Reset or destruction, so
    // callers copy it. The size is asked for after the text, because fetching the text may convert
    // the value and change its size.
    std::string_view Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mStatement, column));
        const int size = sqlite3_column_bytes(mStatement, column);
        return text == nullptr ? std::string_view{} : std::string_view(text, size);
    }

private:
    sqlite3_stmt* mStatement = nullptr;
    int mCode = SQLITE_OK;
};

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

PrefsError ErrorKind(int code) {
    // The low byte is the primary code; extended codes add detail above it. SQLITE_BUSY_SNAPSHOT
    // is 517, and 517 & 0xff is 5, SQLITE_BUSY.
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return PrefsError::Damaged;
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return PrefsError::Unwritable;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return PrefsError::Locked;
        default:
            return PrefsError::Io;
    }
}

void BindValue(sqlite3_stmt* statement, int column, const PrefValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC means SQLite keeps the pointer, so the value must stay alive and unchanged
        // until the statement has run.
        sqlite3_bind_text64(statement, column, text->data(), text->size(), SQLITE_STATIC,
                            SQLITE_UTF8);
    } else if (const auto* f = std::get_if<float>(&value)) {
        // Floating values are stored by their bits: exact, and NaN survives (SQLite keeps no NaN).
        sqlite3_bind_int64(statement, column, std::bit_cast<std::uint32_t>(*f));
    } else if (const auto* d = std::get_if<double>(&value)) {
        // 1.0 is stored as 4607182418800017408; negative doubles become negative integers, whereas
        // a float's 32 bits are widened unsigned and stay at or above 0.
        sqlite3_bind_int64(statement, column, std::bit_cast<std::int64_t>(*d));
    } else if (const auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int64(statement, column, *i);
    } else {
        sqlite3_bind_int64(statement, column, std::get<std::int64_t>(value));
    }
}

// Reads one stored value back; none when the row does not hold what its type code says.
std::optional<PrefValue> ReadValue(const Statement& row, std::int64_t type) {
    sqlite3_stmt* statement = row.Get();
    const int storage = sqlite3_column_type(statement, 2);
    if (type == kTypeCode<std::string>) {
        if (storage != SQLITE_TEXT) {
            return std::nullopt;
        }
        return PrefValue(std::string(row.Text(2)));
    }
    if (storage != SQLITE_INTEGER) {
        return std::nullopt;
    }
    const std::int64_t raw = sqlite3_column_int64(statement, 2);
    if (type == kTypeCode<std::int32_t>) {
        // Checked before the cast, which would silently wrap: 2147483648 would come back as
        // -2147483648.
        if (raw < std::numeric_limits<std::int32_t>::min() ||
            raw > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return PrefValue(static_cast<std::int32_t>(raw));
    }
    if (type == kTypeCode<std::int64_t>) {
        return PrefValue(raw);
    }
    if (type == kTypeCode<float>) {
        if (raw < 0 || raw > std::numeric_limits<std::uint32_t>::max()) {
            return std::nullopt;
        }
        return PrefValue(std::bit_cast<float>(static_cast<std::uint32_t>(raw)));
    }
    if (type == kTypeCode<double>) {
        return PrefValue(std::bit_cast<double>(raw));
    }
    // Reached by a type code outside 1 to 5; Load then reports the file as damaged.
    return std::nullopt;
}

// The steps of opening, in an order that writes nothing until the file has been checked.
class Opener {
public:
    Opener(sqlite3* db, const std::filesystem::path& path) : mDb(db), mPath(path.string()) {}

    // Stops at the first step that fails, leaving error and message set by it. Must run before
    // Load and Prepare, since CheckTables sets mHasTable, which both read.
    bool Check() { return CheckReadable() && CheckVersion() && CheckTables(); }
    bool Prepare() { return Configure() && (mHasTable || CreateSchema()); }
    bool Load(PrefMap& values);

    PrefsError error = PrefsError::None;
    std::string message;

private:
    bool Fail(PrefsError kind, std::string text) {
        error = kind;
        message = std::move(text);
        return false;
    }
    // Reads the connection's latest error text, so it must run before another SQLite call replaces
    // it.
    bool FailCode(int code, std::string_view doing) {
        const PrefsError kind = ErrorKind(code);
        const char* suffix = kind == PrefsError::Damaged ? "; the file was left untouched" : "";
        return Fail(kind, fmt::format("preference store {}: {} failed: {}{}", mPath, doing,
                                      sqlite3_errmsg(mDb), suffix));
    }
    // Runs a query that yields one value per row.
    bool Query(const char* sql, std::string_view doing, std::vector<std::string>& rows);

    bool CheckReadable();
    bool CheckVersion();
    bool CheckTables();
    bool Configure();
    bool CreateSchema();

    sqlite3* mDb;
    std::string mPath;
    bool mHasTable = false;
};

bool Opener::Query(const char* sql, std::string_view doing, std::vector<std::string>& rows) {
    Statement statement(mDb, sql);
    if (statement.Code() != SQLITE_OK) {
        return FailCode(statement.Code(), doing);
    }
    int code = SQLITE_OK;
    while ((code = statement.Step()) == SQLITE_ROW) {
        rows.emplace_back(statement.Text(0));
    }
    return code == SQLITE_DONE || FailCode(code, doing);
}

bool Opener::CheckReadable() {
    // SQLite falls back to read-only access when a file opened for writing is write-protected, so
    // opening can succeed and this is where it shows.
    if (sqlite3_db_readonly(mDb, "main") == 1) {
        return Fail(PrefsError::Unwritable,
                    fmt::format("preference store {} cannot be written", mPath));
    }
    std::vector<std::string> rows;
    if (!Query("PRAGMA quick_check", "checking the file", rows)) {
        return false;
    }
    // quick_check answers a single row "ok" for a sound file and otherwise lists problems, of
    // which the first is quoted.
    if (rows.size() != 1 || rows.front() != "ok") {
        return Fail(PrefsError::Damaged,
                    fmt::format("preference store {} is damaged ({}); the file was left untouched",
                                mPath, rows.empty() ? "no answer" : rows.front()));
    }
    return true;
}

bool Opener::CheckVersion() {
    std::vector<std::string> rows;
    if (!Query("PRAGMA user_version", "reading the version", rows)) {
        return false;
    }
    // A new database reports 0, which passes. Text that isn't a number also leaves 0, and a
    // version above kSchemaVersion proves that rows has an entry to quote.
    int version = 0;
    if (!rows.empty()) {
        std::from_chars(rows.front().data(), rows.front().data() + rows.front().size(), version);
    }
    if (version > kSchemaVersion) {
        return Fail(PrefsError::Newer,
                    fmt::format("preference store {} was written by a newer version (layout {})",
                                mPath, rows.front()));
    }
    return true;
}

bool Opener::CheckTables() {
    std::vector<std::string> tables;
    if (!Query("SELECT name FROM sqlite_master WHERE type = 'table'", "listing tables", tables)) {
        return false;
    }
    for (const auto& name : tables) {
        if (name == "prefs") {
            mHasTable = true;
        }
    }
    // No tables at all means a new file and passes; Prepare creates the table later.
    if (!mHasTable && !tables.empty()) {
        return Fail(PrefsError::Damaged,
                    fmt::format("{} is a database but not a preference store; the file was left "
                                "untouched",
                                mPath));
    }
    return true;
}

bool Opener::Load(PrefMap& values) {
    if (!mHasTable) {
        return true;
    }
    Statement rows(mDb, "SELECT key, type, value FROM prefs");
    if (rows.Code() != SQLITE_OK) {
        return FailCode(rows.Code(), "reading values");
    }
    while (rows.Step() == SQLITE_ROW) {
        std::string key(rows.Text(0));
        const std::int64_t type = sqlite3_column_int64(rows.Get(), 1);
        auto value = ReadValue(rows, type);
        if (!value) {
            return Fail(PrefsError::Damaged,
                        fmt::format("preference store {} holds a bad value under \"{}\"; the file "
                                    "was left untouched",
                                    mPath, key));
        }
        values.insert_or_assign(std::move(key), std::move(*value));
    }
    return rows.Code() == SQLITE_DONE || FailCode(rows.Code(), "reading values");
}

bool Opener::Configure() {
    std::vector<std::string> mode;
    if (!Query("PRAGMA journal_mode = WAL", "switching to write-ahead logging", mode)) {
        return false;
    }
    if (mode.empty() || mode.front() != "wal") {
        return Fail(PrefsError::Io,
                    fmt::format("preference store {} cannot use write-ahead logging", mPath));
    }
    // This setting belongs to the connection and is not stored in the file, so it is made at each
    // opening.
    const int code = Exec(mDb, "PRAGMA synchronous = FULL");
    return code == SQLITE_OK || FailCode(code, "setting durable writes");
}

bool Opener::CreateSchema() {
    // Table and version are committed together, so a file can't be left with one and not the
    // other.
    const std::string sql = fmt::format("BEGIN IMMEDIATE; {}; PRAGMA user_version = {}; COMMIT",
                                        kCreateTable, kSchemaVersion);
    const int code = Exec(mDb, sql.c_str());
    if (code != SQLITE_OK) {
        // Runs before ROLLBACK, which would replace the error text FailCode reads.
        FailCode(code, "creating the table");
        Exec(mDb, "ROLLBACK");
        return false;
    }
    return true;
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

PreferenceFile::PreferenceFile(Db db, std::filesystem::path path)
    : mDb(std::move(db)), mPath(std::move(path)) {}

PreferenceFile::~PreferenceFile() = default;

PreferenceFile::Opened PreferenceFile::Open(const std::filesystem::path& path) {
    sqlite3* raw = nullptr;
    const int code =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Taken over before code is looked at, because SQLite usually hands out a connection even when
    // opening fails, and it must be closed.
    Db db(raw);
    Opened result;
    if (code != SQLITE_OK) {
        result.error = ErrorKind(code);
        result.message = fmt::format("cannot open preference store {}: {}", path.string(),
                                     raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(code));
        return result;
    }
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);

    Opener opener(db.get(), path);
    if (!opener.Check() || !opener.Load(result.values) || !opener.Prepare()) {
        // Load may have filled part of the map before it failed.
        result.values.clear();
        result.error = opener.error;
        result.message = std::move(opener.message);
        return result;
    }
    result.file = std::unique_ptr<PreferenceFile>(new PreferenceFile(std::move(db), path));
    return result;
}

// The text comes from the connection's latest error, so Write calls this before ROLLBACK.
std::string PreferenceFile::Describe(int code) const {
    return fmt::format("writing preference store {} failed: {}", mPath.string(),
                       code == SQLITE_OK ? "unknown error" : sqlite3_errmsg(mDb.get()));
}

FlushResult PreferenceFile::Write(const PrefChanges& changes) {
    sqlite3* db = mDb.get();
    // Takes the write lock up front, so a busy file is reported before anything is changed.
    int code = Exec(db, "BEGIN IMMEDIATE");
    if (code != SQLITE_OK) {
        return {false, Describe(code)};
    }
    // Comes before the keys: with clearAll set and "a" given a value, the store ends with "a"
    // alone.
    if (changes.clearAll) {
        code = Exec(db, "DELETE FROM prefs");
    }
    Statement upsert(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
    Statement erase(db, "DELETE FROM prefs WHERE key = ?1");
    if (code == SQLITE_OK) {
        code = upsert.Code() != SQLITE_OK ? upsert.Code() : erase.Code();
    }
    for (auto it = changes.keys.begin(); code == SQLITE_OK && it != changes.keys.end(); ++it) {
        const auto& [key, value] = *it;
        Statement& statement = value ? upsert : erase;
        statement.Reset();
        sqlite3_bind_text64(statement.Get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (value) {
            sqlite3_bind_int64(statement.Get(), 2, TypeCode(*value));
            BindValue(statement.Get(), 3, *value);
        }
        // Success is turned into SQLITE_OK, the value that the loop condition and COMMIT wait for.
        code = statement.Step() == SQLITE_DONE ? SQLITE_OK : statement.Code();
    }
    if (code == SQLITE_OK) {
        code = Exec(db, "COMMIT");
    }
    if (code != SQLITE_OK) {
        std::string message = Describe(code);
        // Some failures make SQLite roll back by itself; autocommit is then on again, and ROLLBACK
        // would just raise another error.
        if (sqlite3_get_autocommit(db) == 0) {
            Exec(db, "ROLLBACK");
        }
        return {false, std::move(message)};
    }
    return {};
}

}  // namespace engine
