#pragma once
// A bad value in a design table, located by file, row and field, so a loader or a later check
// (a dangling id, a missing asset) reports it the same way.

#include <cstddef>
#include <optional>
#include <string>

namespace base {

struct TableError {
    std::string file;
    // Index of the row from 0; none for a problem with the file as a whole.
    std::optional<std::size_t> row;
    // The row's `id` as written, when it has one.
    std::string rowId;
    // Path of the value inside the row: "reward.amount", "levels[3]".
    std::string field;
    std::string message;

    // "items.json, row 2 (id 1002), field level: expected integer, got string"
    std::string ToString() const;
};

}  // namespace base
