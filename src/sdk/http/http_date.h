#pragma once
// Dates of HTTP headers in the RFC 1123 form, "Sun, 06 Nov 1994 08:49:37 GMT".

#include <optional>
#include <string>
#include <string_view>

#include "base/clock.h"

namespace Veltra {

// The UTC instant of a header that has exactly that form (and a day name that fits the date).
std::optional<base::Ticks> ParseHttpDate(std::string_view text);
// The header text of a UTC instant, to the second.
std::string FormatHttpDate(base::Ticks utc);

}  // namespace Veltra
