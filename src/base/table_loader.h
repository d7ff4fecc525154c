#pragma once
// Reads design tables: JSON files of rows, each row a described record. Strict where a save is
// tolerant: a key that names no field is an error, since it is most likely a misspelt one.
// Include from .cpp files only (it brings in the JSON codec).

#include <string>
#include <string_view>
#include <vector>

#include "base/json_codec.h"
#include "base/table_error.h"

namespace base {

inline constexpr JsonReadOptions kTableReadOptions{.rejectUnknownKeys = true};

namespace table_detail {

inline std::string RowId(const Json& row) {
    if (!row.is_object()) {
        return {};
    }
    const auto id = row.find("id");
    if (id == row.end() || id->is_null()) {
        return {};
    }
    return id->is_string() ? id->get<std::string>() : DumpJson(*id);
}

inline Expected<Json, TableError> ParseTable(std::string_view fileName, std::string_view text) {
    auto json = ParseJson(text);
    if (!json) {
        return Unexpected(
            TableError{.file = std::string(fileName), .message = json.error().message});
    }
    return std::move(*json);
}

}  // namespace table_detail

// A table whose file is an array of rows.
template <class Row>
Expected<std::vector<Row>, TableError> LoadTable(std::string_view fileName, std::string_view text,
                                                 JsonReadOptions options = kTableReadOptions) {
    auto json = table_detail::ParseTable(fileName, text);
    if (!json) {
        return Unexpected(std::move(json).error());
    }
    if (!json->is_array()) {
        return Unexpected(TableError{
            .file = std::string(fileName),
            .message = fmt::format("expected an array of rows, got {}", json->type_name())});
    }
    std::vector<Row> rows(json->size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Json& row = (*json)[i];
        if (!row.is_object()) {
            return Unexpected(TableError{std::string(fileName),
                                         i,
                                         {},
                                         {},
                                         fmt::format("expected object, got {}", row.type_name())});
        }
        if (auto status = FromJson(row, rows[i], options); !status) {
            JsonError error = std::move(status).error();
            return Unexpected(TableError{std::string(fileName), i, table_detail::RowId(row),
                                         std::move(error.path), std::move(error.message)});
        }
    }
    return rows;
}

// A table whose file is one record, such as a table of global parameters.
template <class Record>
Expected<Record, TableError> LoadRecord(std::string_view fileName, std::string_view text,
                                        JsonReadOptions options = kTableReadOptions) {
    auto json = table_detail::ParseTable(fileName, text);
    if (!json) {
        return Unexpected(std::move(json).error());
    }
    if (!json->is_object()) {
        return Unexpected(
            TableError{.file = std::string(fileName),
                       .message = fmt::format("expected object, got {}", json->type_name())});
    }
    Record record{};
    if (auto status = FromJson(*json, record, options); !status) {
        JsonError error = std::move(status).error();
        return Unexpected(TableError{.file = std::string(fileName),
                                     .field = std::move(error.path),
                                     .message = std::move(error.message)});
    }
    return record;
}

}  // namespace base
