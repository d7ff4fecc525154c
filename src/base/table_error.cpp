/*
 * Builds a one-line error text, leaving out row, id and field when unset; an id shows up only
 * beside a row.
 */
#include "base/table_error.h"

#include <fmt/format.h>

namespace base {

std::string TableError::ToString() const {
    std::string text = file;
    if (row) {
        text += fmt::format(", row {}", *row);
        if (!rowId.empty()) {
            text += fmt::format(" (id {})", rowId);
        }
    }
    if (!field.empty()) {
        text += fmt::format(", field {}", field);
    }
    return text + ": " + message;
}

}  // namespace base
