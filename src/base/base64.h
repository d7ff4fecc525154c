#pragma once
// Base64 with the standard alphabet and padding.

#include <optional>
#include <string>
#include <string_view>

namespace base {

std::string Base64Encode(std::string_view bytes);
// Whitespace between the characters is skipped; none for any other character outside the
// alphabet.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace base
