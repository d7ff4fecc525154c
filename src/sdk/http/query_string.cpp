/*
 * Splits a query string into a map of decoded names and values. The text is cut at "&" and "="
 * before anything is decoded, so an escaped "%26" or "%3D" stays part of its name or value.
 */
#include <string>

#include "base/utf8_text.h"
#include "sdk/http/http.h"

namespace Veltra {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// "%41" becomes "A"; a percent sign without two hexadecimal digits stays, and so does "+".
std::string PercentDecoded(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a final "%4" is kept as it stands. For "%41"
        // the digits 4 and 1 give 4 * 16 + 1 = 65, which is "A".
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                bytes.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
        }
        bytes.push_back(text[i]);
    }
    // Repair waits until all bytes are decoded, because one character may be spread over several
    // escapes, as in "%C3%A9".
    return base::Utf8Repaired(bytes);
}

}  // namespace

std::map<std::string, std::string> Http::ParseQueryString(std::string_view query) {
    std::map<std::string, std::string> pairs;
    if (query.empty() || query.front() != '?') {
        return pairs;
    }
    query.remove_prefix(1);
    // "?a=1&b=2=3&c" gives a = "1", b = "2" (text from a second "=" on is dropped) and c = "". A
    // repeated name keeps its last value, and an empty piece, as in "?" alone, makes an entry with
    // an empty name.
    for (;;) {
        const auto amp = query.find('&');
        const std::string_view piece = query.substr(0, amp);
        const auto eq = piece.find('=');
        if (eq == std::string_view::npos) {
            pairs[PercentDecoded(piece)] = std::string();
        } else {
            const std::string_view rest = piece.substr(eq + 1);
            pairs[PercentDecoded(piece.substr(0, eq))] =
                PercentDecoded(rest.substr(0, rest.find('=')));
        }
        if (amp == std::string_view::npos) {
            break;
        }
        query.remove_prefix(amp + 1);
    }
    return pairs;
}

}  // namespace Veltra
