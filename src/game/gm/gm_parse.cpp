/*
 * Turns typed text into trimmed strings and checked numbers, where a number reader returns false
 * and leaves its output untouched unless the whole word parses.
 */
#include "game/gm/gm_parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Tolvo {

namespace GMParse {

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    // The earlier check proved a non-blank character exists, so this search cannot fail; "  ab "
    // gives first 2, last 3 and length 2.
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // Only ASCII letters change, so the bytes of multi-byte UTF-8 characters pass through intact.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return out;
}

bool Long(std::string_view text, long long& out) {
    // from_chars rejects a leading plus, so it is dropped first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return false;
    }
    out = value;
    return true;
}

bool Int(std::string_view text, int& out) {
    long long value = 0;
    // 3000000000 fits a long long but not an int, so it is refused rather than narrowed.
    if (!Long(text, value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool Double(std::string_view text, double& out) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan", hence the finite check.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace GMParse

}  // namespace Tolvo
