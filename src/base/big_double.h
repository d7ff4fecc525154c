#pragma once
// The game's big number: currencies, stats, damage and hit points outgrow a double late in a run.
// A value that fits a double is a plain double (exponent field 0), so whole numbers up to 2^53 are
// exact and the common case costs one double operation and a range check. Beyond the double range
// it is a mantissa in [1, 10) times a power of ten with a 64-bit exponent. There is no infinity and
// no NaN: dividing by zero gives zero, and overflow saturates at the largest value.

#include <bit>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/json_fwd.h"

namespace base {

// Integer types other than bool.
template <typename T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;

class BigDouble {
public:
    // Exponents beyond this saturate to the largest value or flush to zero; the margin keeps
    // exponent sums and differences inside int64.
    static constexpr std::int64_t kMaxExponent = INT64_MAX / 4;

    constexpr BigDouble() noexcept = default;

    template <WholeNumber T>
    constexpr BigDouble(T value) noexcept : mValue(static_cast<double>(value)) {}

    // NaN becomes 0, infinities the largest value of their sign.
    BigDouble(double value) noexcept {
        if (FitsPlain(value) || value == 0.0) [[likely]] {
            mValue = value;
        } else {
            *this = FromUnusualDouble(value);
        }
    }
    BigDouble(float value) noexcept : BigDouble(static_cast<double>(value)) {}

    static BigDouble Largest() noexcept;

    // value = Mantissa() x 10^Exponent(). Exponent() is 0 exactly while the value fits a double;
    // otherwise the mantissa is in [1, 10) in magnitude.
    double Mantissa() const noexcept { return mValue; }
    std::int64_t Exponent() const noexcept { return mExp; }

    // Past the double range: +-infinity, or +-0 for values too small.
    double ToDouble() const noexcept { return mExp == 0 ? mValue : ExtendedToDouble(); }
    float ToFloat() const noexcept;
    // Truncate toward zero and saturate at the type's limits.
    std::int64_t ToInt64() const noexcept;
    std::int32_t ToInt() const noexcept;

    // The save text: "0"; positional digits for decimal exponents -6 to 20 ("1234567", "2.5");
    // otherwise mantissa "E" signed exponent ("1.5E+25", "1E-7"). Shortest digits, locale-free,
    // and TryParse reads it back to the identical value.
    std::string ToString() const;

    // Reads an optional sign, digits with an optional point and an optional e/E exponent, with
    // surrounding blanks allowed. Refuses empty text, NaN, infinity and anything else.
    static std::optional<BigDouble> TryParse(std::string_view text);

    static BigDouble Max(BigDouble a, BigDouble b) noexcept { return a < b ? b : a; }
    static BigDouble Min(BigDouble a, BigDouble b) noexcept { return b < a ? b : a; }
    // The only power the game needs: an integer exponent. A negative one of zero gives zero.
    static BigDouble Pow(BigDouble base, std::int64_t exponent) noexcept;

    friend BigDouble operator-(BigDouble a) noexcept { return Raw(-a.mValue, a.mExp); }

    friend BigDouble operator+(BigDouble a, BigDouble b) noexcept {
        if ((a.mExp | b.mExp) == 0) [[likely]] {
            const double r = a.mValue + b.mValue;
            // A sum of two doubles is zero only when exact, so zero needs no slow path.
            if (FitsPlain(r) || r == 0.0) [[likely]] {
                return Raw(r, 0);
            }
        }
        return AddSlow(a, b);
    }
    friend BigDouble operator-(BigDouble a, BigDouble b) noexcept { return a + -b; }

    friend BigDouble operator*(BigDouble a, BigDouble b) noexcept {
        if ((a.mExp | b.mExp) == 0) [[likely]] {
            const double r = a.mValue * b.mValue;
            if (FitsPlain(r)) [[likely]] {
                return Raw(r, 0);
            }
        }
        return MultiplySlow(a, b);
    }

    // Division by zero gives zero: the callers guard their own divisors, and a zero keeps saves,
    // texts and comparisons sane where an infinity would spread.
    friend BigDouble operator/(BigDouble a, BigDouble b) noexcept {
        if ((a.mExp | b.mExp) == 0 && b.mValue != 0.0) [[likely]] {
            const double r = a.mValue / b.mValue;
            if (FitsPlain(r)) [[likely]] {
                return Raw(r, 0);
            }
        }
        return DivideSlow(a, b);
    }

    BigDouble& operator+=(BigDouble other) noexcept { return *this = *this + other; }
    BigDouble& operator-=(BigDouble other) noexcept { return *this = *this - other; }
    BigDouble& operator*=(BigDouble other) noexcept { return *this = *this * other; }
    BigDouble& operator/=(BigDouble other) noexcept { return *this = *this / other; }

    friend bool operator==(BigDouble a, BigDouble b) noexcept {
        return a.mValue == b.mValue && (a.mExp == b.mExp || a.mValue == 0.0);
    }
    friend bool operator<(BigDouble a, BigDouble b) noexcept {
        if ((a.mExp | b.mExp) == 0) [[likely]] {
            return a.mValue < b.mValue;
        }
        return CompareSlow(a, b) < 0;
    }
    friend bool operator>(BigDouble a, BigDouble b) noexcept { return b < a; }
    friend bool operator<=(BigDouble a, BigDouble b) noexcept { return !(b < a); }
    friend bool operator>=(BigDouble a, BigDouble b) noexcept { return !(a < b); }

private:
    // Normal and finite: a biased exponent field of 1 to 2046. One integer test on the bits keeps
    // the fast paths short.
    static constexpr bool FitsPlain(double v) noexcept {
        constexpr std::uint64_t kExponentMask = 0x7FF;
        const std::uint64_t biased = (std::bit_cast<std::uint64_t>(v) >> 52) & kExponentMask;
        return biased - 1 < kExponentMask - 1;
    }
    static constexpr BigDouble Raw(double value, std::int64_t exponent) noexcept {
        BigDouble result;
        result.mValue = value;
        result.mExp = exponent;
        return result;
    }

    // m times 10^e for any finite m, in canonical form.
    static BigDouble Normalize(double m, std::int64_t e) noexcept;
    // m in [1, 10) in magnitude; plain when the value fits a double.
    static BigDouble FromScientific(double m, std::int64_t e) noexcept;
    static BigDouble FromUnusualDouble(double value) noexcept;
    double ExtendedToDouble() const noexcept;
    static BigDouble AddSlow(BigDouble a, BigDouble b) noexcept;
    static BigDouble MultiplySlow(BigDouble a, BigDouble b) noexcept;
    static BigDouble DivideSlow(BigDouble a, BigDouble b) noexcept;
    static int CompareSlow(BigDouble a, BigDouble b) noexcept;

    double mValue = 0.0;
    std::int64_t mExp = 0;
};

// Saves and tables hold a big number as its text form.
template <>
struct JsonAdapter<BigDouble> {
    static Json Write(const BigDouble& value);
    static JsonStatus Read(const Json& json, BigDouble& value);
};

}  // namespace base
