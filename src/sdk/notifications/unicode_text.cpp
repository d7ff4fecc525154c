/*
 * Walks UTF-8 text one code point at a time, without state. Both public functions advance by the
 * length Decode reports, which is at least one byte, so their loops end on any input.
 */
#include "sdk/notifications/unicode_text.h"

#include <cstdint>

namespace Veltra {

namespace {

bool IsUnicodeWhite(std::uint32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// The code point that starts at i and its length in bytes; a broken sequence reads as one byte.
std::uint32_t Decode(std::string_view text, std::size_t i, std::size_t& length) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (i + n > text.size()) {
        n = 1;
    }
    length = n;
    if (n == 1) {
        return lead;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. E3 80 80 gives 3, then 0xC0, then 0x3000, the ideographic space.
    std::uint32_t c = lead & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    return c;
}

}  // namespace

std::string TrimUnicodeWhite(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool seen = false;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const std::uint32_t c = Decode(text, i, length);
        if (!IsUnicodeWhite(c)) {
            if (!seen) {
                begin = i;
                seen = true;
            }
            // The end moves past each non-white character, so inner spaces stay: " a b " gives
            // begin 1 and end 4, hence "a b".
            end = i + length;
        }
        i += length;
    }
    return seen ? std::string(text.substr(begin, end - begin)) : std::string();
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const std::uint32_t c = Decode(text, i, length);
        // An "a" followed by U+1F600 is five bytes but measures 1 + 2 = 3 units.
        units += c >= 0x10000 ? 2 : 1;
        i += length;
    }
    return units;
}

}  // namespace Veltra
