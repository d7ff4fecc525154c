/*
 * Wraps one SQLite statement from preparing to finalizing. Values are bound at positions counted
 * from 1, Step runs the statement, and columns counted from 0 are read while a row is there.
 */
#include "standins/game_backend/backend_statement.h"

#include <sqlite3.h>

#include <stdexcept>

namespace standins::backend {

Statement::Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &mStmt, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(db));
    }
}

Statement::~Statement() {
    sqlite3_finalize(mStmt);
}

// SQLITE_TRANSIENT makes SQLite copy the text, so callers may pass temporaries.
Statement& Statement::Bind(int index, const std::string& text) {
    sqlite3_bind_text(mStmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t number) {
    sqlite3_bind_int64(mStmt, index, number);
    return *this;
}

Statement& Statement::Bind(int index, double number) {
    sqlite3_bind_double(mStmt, index, number);
    return *this;
}

// False means finished, for a query out of rows as for a completed write.
bool Statement::Step() {
    const int rc = sqlite3_step(mStmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(mStmt)));
    }
    return rc == SQLITE_ROW;
}

// The text is fetched before its byte count, because fetching may convert the value. NULL becomes
// an empty string.
std::string Statement::Text(int column) const {
    const auto* text = sqlite3_column_text(mStmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(mStmt, column)))
                : std::string();
}

std::int64_t Statement::Int(int column) const {
    return sqlite3_column_int64(mStmt, column);
}

double Statement::Real(int column) const {
    return sqlite3_column_double(mStmt, column);
}

}  // namespace standins::backend
