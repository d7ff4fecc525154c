#pragma once
// Whole JSON documents as text: reading, compact writing and comparison by content.

#include <string>
#include <string_view>

#include "base/json_fwd.h"

namespace base {

// Reads one JSON document; the error names line and column. Never throws.
Expected<Json, JsonError> ParseJson(std::string_view text);

// Compact text, no spacing. Invalid UTF-8 in strings is replaced rather than thrown.
std::string DumpJson(const Json& json);

// Same content: objects match by member name whatever their order, arrays element by element,
// numbers by value (1 equals 1.0).
bool JsonDeepEquals(const Json& a, const Json& b);

}  // namespace base
