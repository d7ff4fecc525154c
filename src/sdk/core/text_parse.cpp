/*
 * Parses trimmed text with std::from_chars, which ignores the locale, and answers nullopt for
 * anything but one complete number in range.
 */
#include "sdk/core/text_parse.h"

#include <charconv>
#include <cmath>

namespace Veltra {

namespace {

bool IsWhite(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = TrimWhite(text);
    // std::from_chars refuses a leading '+', so one is removed: "+5" gives 5. The '-' check keeps
    // "+-5" from passing as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    T value{};
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string_view TrimWhite(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhite(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    return ParseWhole<std::int32_t>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    auto value = ParseWhole<float>(text);
    // std::from_chars accepts "inf" and "nan" as floats; they are refused here so callers get
    // finite values only.
    if (value && !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace Veltra
