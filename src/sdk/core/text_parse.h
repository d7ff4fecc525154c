#pragma once
// Numbers read from configuration and preference texts: the whole text must be the number (white
// space around it aside), so "12x" is not 12.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Veltra {

std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
// "." is the decimal point whatever the device's language.
std::optional<float> ParseFloat(std::string_view text);

// The text without white space (spaces, tabs, line breaks) at either end.
std::string_view TrimWhite(std::string_view text);

}  // namespace Veltra
