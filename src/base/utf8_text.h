#pragma once
// UTF-8 text as it arrives from outside: repaired where its bytes are broken, and lower-cased by
// the Unicode rules rather than ASCII alone.

#include <string>
#include <string_view>

namespace base {

// The text with every invalid byte sequence replaced by U+FFFD.
std::string Utf8Repaired(std::string_view bytes);

// The text lower-cased character by character, the same on every device (no locale).
std::string Utf8Lower(std::string_view text);

}  // namespace base
