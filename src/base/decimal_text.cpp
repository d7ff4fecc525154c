/*
 * Lays out numbers as text in two stages. The DigitsOf functions reduce each number type to
 * significant digits plus the power of ten of the first one, and the Write functions round those
 * digits and place them by power. No floating-point arithmetic follows the first stage, so
 * rounding and scaling act on the decimal digits alone. A custom pattern is first parsed into
 * counts, literals and a scale, and then filled in.
 */
#include "base/decimal_text.h"

#include <algorithm>
#include <charconv>

#include "base/big_double.h"

namespace base {

namespace {

// Beyond this many integer digits a fixed-point text is no longer readable, and a value near the
// top of the exponent range would not fit in memory.
constexpr std::int64_t kMaxFixedIntegerDigits = 1000;
constexpr std::int64_t kGeneralMinExponent = -6;
constexpr std::int64_t kGeneralMaxExponent = 20;

// Reads the "d.ddde+XX" text of std::to_chars in scientific form.
DecimalDigits FromScientificText(const char* first, const char* last, bool negative) {
    DecimalDigits number;
    number.negative = negative;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (*p != '.') {
            number.digits[static_cast<std::size_t>(number.count++)] = *p;
        }
    }
    if (p != last) {
        ++p;
        // std::from_chars accepts a minus sign but not a plus, so the plus is stepped over here.
        if (*p == '+') {
            ++p;
        }
        std::from_chars(p, last, number.exponent);
    }
    while (number.count > 0 && number.digits[static_cast<std::size_t>(number.count - 1)] == '0') {
        --number.count;
    }
    return number;
}

// A template so that std::to_chars sees the original type: 0.1f yields the single digit 1, whereas
// widened to double it would show the float's error digits.
template <typename Float>
DecimalDigits DigitsOfFloating(Float value) {
    // Negative zero also compares equal to 0 and so loses its sign here.
    if (value == 0) {
        return {};
    }
    char buffer[64];
    const bool negative = value < 0;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, negative ? -value : value,
                                      std::chars_format::scientific);
    return FromScientificText(buffer, result.ptr, negative);
}

// The digit standing at 10^power. With digits 12345 and exponent 3, power 0 gives index 3, the
// '4'. Powers above the first digit or below the last stored one read as '0', which supplies both
// padding and the trimmed zeros.
char DigitAt(const DecimalDigits& number, std::int64_t power) {
    const std::int64_t index = number.exponent - power;
    return index >= 0 && index < number.count ? number.digits[static_cast<std::size_t>(index)]
                                              : '0';
}

// The integer digits, at least `minDigits` of them (zero-padded), optionally grouped.
std::string IntegerPart(const DecimalDigits& number, std::int64_t minDigits, bool grouped) {
    // A value below 1 has no integer digits of its own: 0.05 has exponent -2, clamped to 0. With
    // minDigits 0 the result is then empty, so a pattern like "#.##" shows 0.5 as ".5".
    const std::int64_t own = number.IsZero() ? 0 : std::max<std::int64_t>(number.exponent + 1, 0);
    const std::int64_t total = std::max(own, minDigits);
    std::string text;
    text.reserve(static_cast<std::size_t>(total + total / 3));
    for (std::int64_t power = total - 1; power >= 0; --power) {
        text += DigitAt(number, power);
        // A comma follows the digits at powers 3, 6, 9 and so on, but not the units digit: 1234567
        // becomes "1,234,567".
        if (grouped && power > 0 && power % 3 == 0) {
            text += ',';
        }
    }
    return text;
}

std::string FractionPart(const DecimalDigits& number, std::int64_t places) {
    std::string text;
    text.reserve(static_cast<std::size_t>(places));
    for (std::int64_t power = -1; power >= -places; --power) {
        text += DigitAt(number, power);
    }
    return text;
}

// A custom pattern taken apart: literal text around one run of digit places.
struct CustomPattern {
    std::string prefix;
    std::string suffix;
    std::int64_t integerPlaces = 0;
    std::int64_t minIntegerDigits = 0;
    bool grouped = false;
    std::int64_t minFraction = 0;
    std::int64_t maxFraction = 0;
    // Powers of ten to apply first: +2 for each "%", -3 for each scaling ",".
    std::int64_t scale = 0;
};

// The parser only moves forward through these; a digit place or point after the suffix has begun
// refuses the pattern.
enum class PatternPart { Prefix, Integer, Fraction, Suffix };

std::optional<CustomPattern> ParseCustomPattern(std::string_view pattern) {
    CustomPattern parsed;
    PatternPart part = PatternPart::Prefix;
    std::int64_t firstZero = -1;
    std::int64_t pendingCommas = 0;
    // Literal text after a digit place or the point closes the number, and everything literal from
    // there on belongs to the suffix.
    const auto literal = [&](std::string_view text) {
        if (part == PatternPart::Integer || part == PatternPart::Fraction) {
            part = PatternPart::Suffix;
        }
        (part == PatternPart::Prefix ? parsed.prefix : parsed.suffix) += text;
    };
    // Commas still pending when the integer places end are scaling commas, each dividing by 1000:
    // "0,," gives scale -6, so 1234567 shows as "1".
    const auto endInteger = [&] {
        parsed.scale -= 3 * pendingCommas;
        pendingCommas = 0;
    };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        switch (c) {
            case '0':
            case '#':
                if (part == PatternPart::Suffix) {
                    return std::nullopt;  // literal text between digit places
                }
                if (part == PatternPart::Fraction) {
                    ++parsed.maxFraction;
                    // A '0' makes every fraction place up to it mandatory: "0.0#" has minimum 1
                    // and maximum 2, while "0.#0" has 2 for both.
                    if (c == '0') {
                        parsed.minFraction = parsed.maxFraction;
                    }
                    break;
                }
                part = PatternPart::Integer;
                // A comma turns out to mean grouping only once another integer place follows it,
                // so the decision waits until here.
                parsed.grouped = parsed.grouped || pendingCommas > 0;
                pendingCommas = 0;
                if (c == '0' && firstZero < 0) {
                    firstZero = parsed.integerPlaces;
                }
                ++parsed.integerPlaces;
                break;
            case '.':
                if (part == PatternPart::Suffix) {
                    return std::nullopt;
                }
                if (part != PatternPart::Fraction) {
                    endInteger();
                    part = PatternPart::Fraction;
                }
                break;
            case ',':
                if (part == PatternPart::Integer) {
                    ++pendingCommas;
                }
                break;
            case '%':
                parsed.scale += 2;
                literal("%");
                break;
            case '\\':
                if (++i < pattern.size()) {
                    literal(pattern.substr(i, 1));
                }
                break;
            case '\'':
            case '"': {
                // Quoted text is copied whole, so a "%" or "0" inside it neither scales nor counts
                // as a place. An unclosed quote refuses the pattern.
                const std::size_t close = pattern.find(c, i + 1);
                if (close == std::string_view::npos) {
                    return std::nullopt;
                }
                literal(pattern.substr(i + 1, close - i - 1));
                i = close;
                break;
            }
            case ';':
                return std::nullopt;  // sections are not supported
            case 'E':
            case 'e':
                if (i + 1 < pattern.size() &&
                    std::string_view("0+-").find(pattern[i + 1]) != std::string_view::npos) {
                    return std::nullopt;  // scientific patterns are not supported
                }
                literal(pattern.substr(i, 1));
                break;
            default:
                if (static_cast<unsigned char>(c) >= 0x80 &&
                    pattern.substr(i).starts_with("\u2030")) {
                    return std::nullopt;  // per mille is not supported
                }
                // Other UTF-8 characters pass through one byte per turn; their bytes are all 0x80
                // or above and cannot match the ASCII cases.
                literal(pattern.substr(i, 1));
                break;
        }
    }
    if (part == PatternPart::Integer) {
        endInteger();
    }
    // Every place from the first '0' rightwards is mandatory: "#,##0" has 4 places with the first
    // zero at index 3, hence 1 digit; "0###" needs 4.
    parsed.minIntegerDigits = firstZero < 0 ? 0 : parsed.integerPlaces - firstZero;
    return parsed;
}

}  // namespace

DecimalDigits DigitsOfDouble(double value) {
    return DigitsOfFloating(value);
}

DecimalDigits DigitsOfFloat(float value) {
    return DigitsOfFloating(value);
}

DecimalDigits DigitsOfUnsigned(std::uint64_t value) {
    DecimalDigits number;
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const auto length = static_cast<int>(result.ptr - buffer);
    // Taken from the full length, before trailing zeros go: 1200 keeps exponent 3 with digits 12.
    // Zero loses its only digit and so becomes the empty form.
    number.exponent = length - 1;
    number.count = length;
    for (int i = 0; i < length; ++i) {
        number.digits[static_cast<std::size_t>(i)] = buffer[i];
    }
    while (number.count > 0 && number.digits[static_cast<std::size_t>(number.count - 1)] == '0') {
        --number.count;
    }
    return number;
}

DecimalDigits DigitsOfInt(std::int64_t value) {
    // Negating through uint64 keeps INT64_MIN defined.
    const std::uint64_t magnitude =
        value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    DecimalDigits number = DigitsOfUnsigned(magnitude);
    number.negative = value < 0;
    return number;
}

DecimalDigits DigitsOfBig(BigDouble value) {
    DecimalDigits number = DigitsOfDouble(value.Mantissa());
    if (!number.IsZero()) {
        // The two powers simply add: mantissa 1.5 with exponent 400 gives digits 15 at 400, with
        // no need to form the value as a double.
        number.exponent += value.Exponent();
    }
    return number;
}

void RoundToDecimals(DecimalDigits& number, std::int64_t decimals) {
    // The number of leading digits that survive. 1.005 to two decimals keeps 0 + 2 + 1 = 3 of the
    // digits 1005, and the dropped 5 rounds them up to 101.
    const std::int64_t keep = number.exponent + decimals + 1;
    if (number.IsZero() || keep >= number.count) {
        return;
    }
    // The first digit lies more than one place below the last kept place, so the value is under a
    // tenth of a unit and becomes zero. With keep exactly 0 the first digit still decides: 0.6 to
    // no decimals becomes 1.
    if (keep < 0) {
        number.count = 0;
        return;
    }
    const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
    number.count = static_cast<int>(keep);
    if (up) {
        int i = number.count - 1;
        while (i >= 0 && number.digits[static_cast<std::size_t>(i)] == '9') {
            --i;
        }
        // All kept digits were nines, or none was kept: the carry makes a new leading 1 one power
        // higher, as 9.99 to one decimal becomes 10.
        if (i < 0) {
            number.digits[0] = '1';
            number.count = 1;
            ++number.exponent;
        } else {
            ++number.digits[static_cast<std::size_t>(i)];
            // The nines passed over turn into zeros, which are dropped as trailing: 1.995 to two
            // decimals leaves the single digit 2.
            number.count = i + 1;
        }
    }
    // Rounding down can expose zeros too: 1.2003 to three decimals keeps 1200, trimmed to 12.
    while (number.count > 0 && number.digits[static_cast<std::size_t>(number.count - 1)] == '0') {
        --number.count;
    }
}

std::string WriteGeneral(const DecimalDigits& number) {
    if (number.IsZero()) {
        return "0";
    }
    std::string text = number.negative ? "-" : "";
    if (number.exponent >= kGeneralMinExponent && number.exponent <= kGeneralMaxExponent) {
        text += IntegerPart(number, 1, false);
        // Stored digits below the units: 0.025 has 2 digits at exponent -2, so 2 - 1 + 2 = 3
        // places. Whole numbers come out at zero or less and get no point.
        const std::int64_t places = std::max<std::int64_t>(number.count - 1 - number.exponent, 0);
        if (places > 0) {
            text += '.';
            text += FractionPart(number, places);
        }
        return text;
    }
    text += number.digits[0];
    if (number.count > 1) {
        text += '.';
        text.append(number.digits.data() + 1, static_cast<std::size_t>(number.count - 1));
    }
    text += number.exponent < 0 ? "E-" : "E+";
    // Through uint64, so that the most negative exponent keeps its digits.
    const std::uint64_t magnitude = number.exponent < 0
                                        ? ~static_cast<std::uint64_t>(number.exponent) + 1
                                        : static_cast<std::uint64_t>(number.exponent);
    text += std::to_string(magnitude);
    return text;
}

std::string WriteFixed(DecimalDigits number, int decimals, bool grouped) {
    RoundToDecimals(number, decimals);
    // Tested after rounding, since a carry can raise the exponent by one.
    if (!number.IsZero() && number.exponent >= kMaxFixedIntegerDigits) {
        return WriteGeneral(number);
    }
    // A negative value that rounds to zero loses its minus: -0.004 to two decimals is "0.00".
    std::string text = number.negative && !number.IsZero() ? "-" : "";
    text += IntegerPart(number, 1, grouped);
    if (decimals > 0) {
        text += '.';
        text += FractionPart(number, decimals);
    }
    return text;
}

std::optional<std::string> WriteCustom(DecimalDigits number, std::string_view pattern) {
    const auto parsed = ParseCustomPattern(pattern);
    if (!parsed) {
        return std::nullopt;
    }
    if (!number.IsZero()) {
        // Scaling only shifts the exponent, and must come before rounding: 0.1256 under "0%"
        // becomes 12.56 and then "13%", where rounding first would leave 0.
        number.exponent += parsed->scale;
    }
    RoundToDecimals(number, parsed->maxFraction);
    if (!number.IsZero() && number.exponent >= kMaxFixedIntegerDigits) {
        return WriteGeneral(number);
    }
    std::string text = number.negative && !number.IsZero() ? "-" : "";
    text += parsed->prefix;
    text += IntegerPart(number, parsed->minIntegerDigits, parsed->grouped);
    std::string fraction = FractionPart(number, parsed->maxFraction);
    // Optional places vanish when zero, and with them the point: under "0.##" 2.5 is "2.5" and 3
    // is "3".
    while (static_cast<std::int64_t>(fraction.size()) > parsed->minFraction &&
           fraction.back() == '0') {
        fraction.pop_back();
    }
    if (!fraction.empty()) {
        text += '.';
        text += fraction;
    }
    text += parsed->suffix;
    return text;
}

}  // namespace base
