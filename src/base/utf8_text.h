#pragma once
// UTF-8 text as it arrives from outside: repaired where its bytes are broken, lower-cased by the
// Unicode rules rather than ASCII alone, matched against a pattern and escaped for an address.

#include <string>
#include <string_view>

namespace base {

// The text with every invalid byte sequence replaced by U+FFFD.
std::string Utf8Repaired(std::string_view bytes);

// The text lower-cased character by character, the same on every device (no locale).
std::string Utf8Lower(std::string_view text);

// Whether the whole text matches a Perl-style pattern, read character by character ("\x{4e00}"
// names a character). An invalid pattern matches nothing.
bool Utf8FullMatch(std::string_view pattern, std::string_view text);

// The bytes for a web address's query: every byte but letters, digits and "-._~" as "%XX".
std::string PercentEncoded(std::string_view bytes);

}  // namespace base
