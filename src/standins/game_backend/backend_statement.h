#pragma once
// One prepared statement of the back end's database, its values bound by position; never text
// spliced into SQL. A statement SQLite refuses, or a step that fails, throws.

#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace standins::backend {

class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& text);
    Statement& Bind(int index, std::int64_t number);
    Statement& Bind(int index, double number);
    // True while a row is there.
    bool Step();
    std::string Text(int column) const;
    std::int64_t Int(int column) const;
    double Real(int column) const;

private:
    sqlite3_stmt* mStmt = nullptr;
};

}  // namespace standins::backend
