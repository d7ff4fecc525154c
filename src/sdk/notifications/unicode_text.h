#pragma once
// Text measures the Android side uses: white space trimmed by its Unicode meaning, and lengths in
// UTF-16 units.

#include <cstddef>
#include <string>
#include <string_view>

namespace Veltra {

// The text without Unicode white space (spaces, tabs, line breaks, no-break and ideographic
// spaces, ...) at either end.
std::string TrimUnicodeWhite(std::string_view text);
// The length in UTF-16 units: characters beyond the basic plane count twice.
std::size_t Utf16Length(std::string_view text);

}  // namespace Veltra
