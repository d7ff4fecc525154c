#pragma once
// Numbers as decimal digits, and their locale-free layouts. Doubles give their shortest digits
// that read back to the same value, and rounding takes halves away from zero on those digits, so
// a value rounds as it is written (1.005 to two decimals is "1.01", 2.5 to none is "3").

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

class BigDouble;

struct DecimalDigits {
    static constexpr int kCapacity = 24;

    bool negative = false;
    // Significant digits without trailing zeros; no digits means zero.
    int count = 0;
    // Power of ten of the first digit.
    std::int64_t exponent = 0;
    std::array<char, kCapacity> digits{};

    bool IsZero() const { return count == 0; }
};

// Doubles and floats must be finite.
DecimalDigits DigitsOfDouble(double value);
DecimalDigits DigitsOfFloat(float value);
DecimalDigits DigitsOfInt(std::int64_t value);
DecimalDigits DigitsOfUnsigned(std::uint64_t value);
DecimalDigits DigitsOfBig(BigDouble value);

// Keeps `decimals` digits after the point (negative: rounds to tens, hundreds...).
void RoundToDecimals(DecimalDigits& number, std::int64_t decimals);

// Positional digits for exponents -6 to 20, else "1.5E+25" / "1E-7".
std::string WriteGeneral(const DecimalDigits& number);
// Exactly `decimals` digits after the point, every integer digit written out, optionally grouped
// by thousands with ",". Integer parts too long to be worth reading fall back to the general text.
std::string WriteFixed(DecimalDigits number, int decimals, bool grouped);
// A custom pattern of "0" and "#" places, one ".", "," for grouping (or, right before the point or
// the end, for scaling by 1000), "%" (times 100), quoted or escaped literals, and literal text
// before and after the number. Nothing when the pattern uses what this does not support.
std::optional<std::string> WriteCustom(DecimalDigits number, std::string_view pattern);

}  // namespace base
