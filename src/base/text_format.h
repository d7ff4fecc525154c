#pragma once
// Composite texts such as "{0}/{1:F0}" and the formats of single values, the same on every device:
// "." is the decimal point, "," groups thousands, and rounding takes halves away from zero
// (2.5 with "F0" is "3"). Numbers round as their shortest text reads, so 1.005 with "F2" is "1.01".

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "base/big_double.h"

namespace base {

// One argument of a composite text. It owns its text, so a list of arguments never dangles.
class FormatArg {
public:
    template <std::signed_integral T>
    FormatArg(T value) : mValue(static_cast<std::int64_t>(value)) {}
    template <std::unsigned_integral T>
    FormatArg(T value) : mValue(static_cast<std::uint64_t>(value)) {}
    // Preferred over the template above, so a flag stays a flag.
    FormatArg(bool value) : mValue(value) {}
    FormatArg(float value) : mValue(value) {}
    FormatArg(double value) : mValue(value) {}
    FormatArg(BigDouble value) : mValue(value) {}
    FormatArg(std::string value) : mValue(std::move(value)) {}
    FormatArg(std::string_view value) : mValue(std::string(value)) {}
    FormatArg(const char* value) : mValue(std::string(value)) {}

    // The text for one format specifier: "" (the default text), "F<n>", "N<n>", "D<n>" and
    // "X<n>"/"x<n>" (whole numbers only), "G", or a custom pattern such as "0.##" or "00".
    // Texts and flags ignore the specifier. Nothing when the specifier does not fit the value.
    std::optional<std::string> Format(std::string_view spec) const;

private:
    std::variant<std::int64_t, std::uint64_t, bool, float, double, BigDouble, std::string> mValue;
};

// Fills "{index[,width][:spec]}" items from the arguments; "{{" and "}}" stand for braces. A
// positive width pads on the left, a negative one on the right. Nothing when the pattern is
// malformed, names a missing argument or gives a specifier its argument does not take, so that the
// caller can show the pattern unformatted.
std::optional<std::string> FormatComposite(std::string_view pattern,
                                           std::span<const FormatArg> args);

// The composite text, or the pattern itself when the arguments do not fit it.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    auto text = FormatComposite(pattern, list);
    return text ? std::move(*text) : std::string(pattern);
}

// Single values. Decimals are clamped to [0, kMaxFormatDecimals]; doubles that are not finite read
// "NaN", "Infinity" and "-Infinity".
inline constexpr int kMaxFormatDecimals = 100;
// The default text: positional digits for exponents -6 to 20, else "1.5E+25".
std::string FormatGeneral(double value);
// "F<n>": exactly `decimals` digits after the point, all integer digits.
std::string FormatFixed(double value, int decimals);
std::string FormatFixed(BigDouble value, int decimals);
// "N<n>": as FormatFixed, with thousands grouped by ",".
std::string FormatGrouped(double value, int decimals);
std::string FormatGrouped(BigDouble value, int decimals);
// A custom pattern such as "0.##", "00.0" or "#,##0"; an unsupported one gives the default text.
std::string FormatCustom(double value, std::string_view pattern);
std::string FormatCustom(BigDouble value, std::string_view pattern);

}  // namespace base
