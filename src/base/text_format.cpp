/*
 * Turns values into text by reducing each number to decimal digits and handing those to a fixed,
 * general or custom writer. FormatComposite copies literal text, parses each item and asks the
 * matching argument to format itself. An empty optional from any step travels up and voids the
 * whole composite text. The single-value functions skip specifier parsing and have a text for
 * every input: they clamp decimals or fall back to the default text.
 */
#include "base/text_format.h"

#include <algorithm>
#include <cmath>

#include "base/decimal_text.h"

namespace base {

namespace {

// Limits of a format item, as generous as any text needs and small enough to stay cheap.
constexpr std::size_t kMaxArgIndex = 1'000'000;
constexpr std::int64_t kMaxWidth = 10'000;
// Used for a bare "F" or "N", so "F" writes the same as "F2".
constexpr int kDefaultDecimals = 2;

// A standard specifier: one letter and an optional precision.
struct StandardSpec {
    char letter;
    // Empty is not the same as 0: "F" gives two decimals, "F0" gives none.
    std::optional<int> precision;
};

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A letter followed only by digits is a standard specifier; anything else is a custom pattern.
// A precision too large to honour leaves a standard specifier without a valid precision.
std::optional<StandardSpec> ParseStandard(std::string_view spec, bool& tooPrecise) {
    // An empty return has two meanings, a custom pattern or an excessive precision, and this flag
    // tells them apart.
    tooPrecise = false;
    // "F2" passes; "0.##" fails on its first character and "F2x" on its last, so both count as
    // custom patterns.
    if (spec.empty() || !IsAsciiLetter(spec[0]) ||
        !std::all_of(spec.begin() + 1, spec.end(), IsDigit)) {
        return std::nullopt;
    }
    if (spec.size() == 1) {
        return StandardSpec{spec[0], std::nullopt};
    }
    int precision = 0;
    for (const char c : spec.substr(1)) {
        // Checking the bound after every digit keeps the int from overflowing on a long run of
        // digits. "F101" is refused, while "F0005" gives 5.
        precision = precision * 10 + (c - '0');
        if (precision > kMaxFormatDecimals) {
            tooPrecise = true;
            return std::nullopt;
        }
    }
    return StandardSpec{spec[0], precision};
}

std::optional<std::string> FormatDigits(const DecimalDigits& number, std::string_view spec) {
    if (spec.empty()) {
        return WriteGeneral(number);
    }
    bool tooPrecise = false;
    const auto standard = ParseStandard(spec, tooPrecise);
    // Has to come before the custom branch, or "F101" would be written as if it were a pattern.
    if (tooPrecise) {
        return std::nullopt;
    }
    if (!standard) {
        return WriteCustom(number, spec);
    }
    const int decimals = standard->precision.value_or(kDefaultDecimals);
    switch (Upper(standard->letter)) {
        case 'F':
            return WriteFixed(number, decimals, false);
        case 'N':
            return WriteFixed(number, decimals, true);
        case 'G':
        case 'R':
            // "G" and "R" take no precision, so even "G0" is refused.
            if (standard->precision) {
                return std::nullopt;
            }
            return WriteGeneral(number);
        // "D" and "X" end here for values with a fractional type, since FormatWhole handles those
        // letters for integers alone.
        default:
            return std::nullopt;
    }
}

// Collects digits from the lowest four bits up, pads at the end, then reverses, so the padding
// becomes leading zeros: 255 with four digits goes "FF", "FF00", "00FF". The do loop gives zero
// its one digit.
std::string Hex(std::uint64_t value, int minDigits, bool upper) {
    const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    do {
        text += alphabet[value & 0xF];
        value >>= 4;
    } while (value != 0);
    if (static_cast<int>(text.size()) < minDigits) {
        text.append(static_cast<std::size_t>(minDigits) - text.size(), '0');
    }
    std::reverse(text.begin(), text.end());
    return text;
}

// Whole numbers also take "D" (zero-padded digits) and "X" (hexadecimal, two's complement).
std::optional<std::string> FormatWhole(const DecimalDigits& number, std::uint64_t bits,
                                       std::string_view spec) {
    // The flag is not checked here: an excessive precision leaves standard empty, and FormatDigits
    // parses the specifier again and refuses it.
    bool tooPrecise = false;
    const auto standard = ParseStandard(spec, tooPrecise);
    if (standard && Upper(standard->letter) == 'D') {
        std::string digits = WriteFixed(number, 0, false);
        // The sign is taken off before padding, so the width counts digits alone: -5 with "D3"
        // gives "-005".
        const bool negative = digits.front() == '-';
        if (negative) {
            digits.erase(0, 1);
        }
        const auto width = static_cast<std::size_t>(standard->precision.value_or(0));
        if (digits.size() < width) {
            digits.insert(0, width - digits.size(), '0');
        }
        return negative ? "-" + digits : digits;
    }
    if (standard && Upper(standard->letter) == 'X') {
        // The letter's case picks the case of the digits. Signed values were widened to 64 bits,
        // so -1 with "X" gives sixteen "F"s.
        return Hex(bits, standard->precision.value_or(0), standard->letter == 'X');
    }
    return FormatDigits(number, spec);
}

std::string NonFinite(double value) {
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts
// as one.
std::size_t CodePoints(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::size_t SkipSpaces(std::string_view text, std::size_t i) {
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    return i;
}

// One format item after its "{"; advances `i` past its "}".
struct FormatItem {
    std::size_t index = 0;
    // The sign holds the alignment: negative puts the padding on the right.
    std::int64_t width = 0;
    // A view into the pattern, so it must not outlive it.
    std::string_view spec;
};

// On entry `i` is just past the "{". For "0,-5:F1}" the item gets index 0, width -5 and spec "F1".
// After a failure `i` is left part-way, so the caller has to give up on the pattern.
std::optional<FormatItem> ParseItem(std::string_view pattern, std::size_t& i) {
    FormatItem item;
    const std::size_t indexStart = i;
    for (; i < pattern.size() && IsDigit(pattern[i]); ++i) {
        item.index = item.index * 10 + static_cast<std::size_t>(pattern[i] - '0');
        // Tested per digit so the index cannot wrap. The limit itself is refused here, while a
        // width equal to its limit is accepted.
        if (item.index >= kMaxArgIndex) {
            return std::nullopt;
        }
    }
    // At least one digit must follow the brace directly, so "{}" and "{ 0}" are malformed.
    if (i == indexStart) {
        return std::nullopt;
    }
    i = SkipSpaces(pattern, i);
    if (i < pattern.size() && pattern[i] == ',') {
        i = SkipSpaces(pattern, i + 1);
        const bool left = i < pattern.size() && pattern[i] == '-';
        i += left ? 1 : 0;
        const std::size_t widthStart = i;
        for (; i < pattern.size() && IsDigit(pattern[i]); ++i) {
            item.width = item.width * 10 + (pattern[i] - '0');
            if (item.width > kMaxWidth) {
                return std::nullopt;
            }
        }
        // Catches "{0,}" and "{0,-}", and also "{0,- 5}", since no space may come between the sign
        // and its digits.
        if (i == widthStart) {
            return std::nullopt;
        }
        item.width = left ? -item.width : item.width;
        i = SkipSpaces(pattern, i);
    }
    if (i < pattern.size() && pattern[i] == ':') {
        const std::size_t specStart = ++i;
        while (i < pattern.size() && pattern[i] != '}') {
            // The first "}" ends the spec and a "{" is an error, so a spec cannot contain braces,
            // not even doubled ones.
            if (pattern[i] == '{') {
                return std::nullopt;
            }
            ++i;
        }
        item.spec = pattern.substr(specStart, i - specStart);
    }
    // Rejects an unclosed item as well as stray characters, such as the "x" in "{0x}".
    if (i >= pattern.size() || pattern[i] != '}') {
        return std::nullopt;
    }
    ++i;
    return item;
}

void AppendPadded(std::string& out, const std::string& text, std::int64_t width) {
    const auto target = static_cast<std::size_t>(width < 0 ? -width : width);
    const std::size_t length = CodePoints(text);
    // Text longer than the width is kept whole, because the subtraction is made only when it
    // cannot go below zero.
    const std::size_t padding = length < target ? target - length : 0;
    if (width > 0) {
        out.append(padding, ' ');
    }
    out += text;
    if (width < 0) {
        out.append(padding, ' ');
    }
}

}  // namespace

std::optional<std::string> FormatArg::Format(std::string_view spec) const {
    struct Visitor {
        std::string_view spec;
        std::optional<std::string> operator()(std::int64_t v) const {
            // The cast keeps the two's complement bits for "X", while the other specifiers work
            // from the signed digits.
            return FormatWhole(DigitsOfInt(v), static_cast<std::uint64_t>(v), spec);
        }
        std::optional<std::string> operator()(std::uint64_t v) const {
            return FormatWhole(DigitsOfUnsigned(v), v, spec);
        }
        std::optional<std::string> operator()(bool v) const { return v ? "True" : "False"; }
        std::optional<std::string> operator()(float v) const {
            // A value that is not finite skips the specifier, so NaN gives "NaN" even with one
            // that would be refused. Floats are not widened to double, whose shortest text would
            // show extra digits: 0.1f would read 0.10000000149011612.
            return std::isfinite(v) ? FormatDigits(DigitsOfFloat(v), spec) : NonFinite(v);
        }
        std::optional<std::string> operator()(double v) const {
            return std::isfinite(v) ? FormatDigits(DigitsOfDouble(v), spec) : NonFinite(v);
        }
        std::optional<std::string> operator()(BigDouble v) const {
            return FormatDigits(DigitsOfBig(v), spec);
        }
        std::optional<std::string> operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{spec}, mValue);
}

std::optional<std::string> FormatComposite(std::string_view pattern,
                                           std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t brace = pattern.find_first_of("{}", i);
        // When no brace is left, the count is still large enough for substr to clamp it to the
        // rest of the pattern.
        out.append(pattern.substr(i, brace - i));
        if (brace == std::string_view::npos) {
            break;
        }
        i = brace + 1;
        // Doubled braces are tested before a lone "}" is refused. In "{{{0}}}" the first pair
        // gives "{", the item takes the next "}" and the last pair gives "}", so 5 reads "{5}".
        if (i < pattern.size() && pattern[i] == pattern[brace]) {
            out += pattern[brace];
            ++i;
            continue;
        }
        if (pattern[brace] == '}') {
            return std::nullopt;
        }
        const auto item = ParseItem(pattern, i);
        // An index without an argument fails, but arguments that no item names are ignored.
        if (!item || item->index >= args.size()) {
            return std::nullopt;
        }
        const auto text = args[item->index].Format(item->spec);
        if (!text) {
            return std::nullopt;
        }
        AppendPadded(out, *text, item->width);
    }
    return out;
}

std::string FormatGeneral(double value) {
    return std::isfinite(value) ? WriteGeneral(DigitsOfDouble(value)) : NonFinite(value);
}

std::string FormatFixed(double value, int decimals) {
    // Out-of-range decimals are clamped here, so 101 acts as 100 and -1 as 0, whereas the
    // specifier "F101" is refused.
    return std::isfinite(value) ? WriteFixed(DigitsOfDouble(value),
                                             std::clamp(decimals, 0, kMaxFormatDecimals), false)
                                : NonFinite(value);
}

std::string FormatFixed(BigDouble value, int decimals) {
    return WriteFixed(DigitsOfBig(value), std::clamp(decimals, 0, kMaxFormatDecimals), false);
}

std::string FormatGrouped(double value, int decimals) {
    return std::isfinite(value) ? WriteFixed(DigitsOfDouble(value),
                                             std::clamp(decimals, 0, kMaxFormatDecimals), true)
                                : NonFinite(value);
}

std::string FormatGrouped(BigDouble value, int decimals) {
    return WriteFixed(DigitsOfBig(value), std::clamp(decimals, 0, kMaxFormatDecimals), true);
}

std::string FormatCustom(double value, std::string_view pattern) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    const DecimalDigits digits = DigitsOfDouble(value);
    // The pattern goes straight to WriteCustom, so "F2" is not read as a standard specifier here.
    return WriteCustom(digits, pattern).value_or(WriteGeneral(digits));
}

std::string FormatCustom(BigDouble value, std::string_view pattern) {
    const DecimalDigits digits = DigitsOfBig(value);
    return WriteCustom(digits, pattern).value_or(WriteGeneral(digits));
}

}  // namespace base
