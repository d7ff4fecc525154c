#include "base/big_double.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <utility>

#include "base/decimal_text.h"

namespace base {

namespace {

constexpr int kMaxPow10 = 308;
// Decimal exponents whose values may or may not fit a double; they are decided through text so
// that arithmetic and the parser agree to the last bit.
constexpr std::int64_t kEdgeExponent = 308;
// Below this a value is +-0 even as a subnormal double.
constexpr std::int64_t kMinSubnormalExponent = -330;
// Adding a value more than this many decimal places smaller changes nothing.
constexpr std::int64_t kNegligibleDigits = 20;
// Exponent digits beyond this saturate while parsing.
constexpr std::int64_t kParseExponentLimit = 4'000'000'000'000'000'000;

// Correctly rounded powers of ten; exact up to 10^22.
const std::array<double, kMaxPow10 + 1>& Pow10Table() {
    static const auto table = [] {
        std::array<double, kMaxPow10 + 1> powers{};
        for (int i = 0; i <= kMaxPow10; ++i) {
            const std::string text = "1e" + std::to_string(i);
            std::from_chars(text.data(), text.data() + text.size(), powers[static_cast<size_t>(i)]);
        }
        return powers;
    }();
    return table;
}

double Pow10(std::int64_t exponent) {
    return Pow10Table()[static_cast<std::size_t>(exponent)];
}

// A nonzero value as m x 10^e with m in [1, 10) in magnitude.
struct Scientific {
    double mantissa;
    std::int64_t exponent;
};

// A subnormal carries few bits; its shortest text is the value that was meant.
Scientific DecomposeSubnormal(double value) {
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const char* e = std::find(buffer, end, 'e');
    Scientific parts{0.0, 0};
    std::from_chars(buffer, e, parts.mantissa);
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, parts.exponent);
    return parts;
}

// Any finite nonzero double, subnormals included.
Scientific Decompose(double value) {
    if (std::fabs(value) < DBL_MIN) {
        return DecomposeSubnormal(value);
    }
    auto exponent = static_cast<std::int64_t>(std::floor(std::log10(std::fabs(value))));
    double mantissa = exponent >= 0 ? value / Pow10(exponent) : value * Pow10(-exponent);
    if (std::fabs(mantissa) >= 10.0) {
        mantissa /= 10.0;
        ++exponent;
    } else if (std::fabs(mantissa) < 1.0) {
        mantissa *= 10.0;
        --exponent;
    }
    return {mantissa, exponent};
}

bool IsZero(BigDouble value) {
    return value.Exponent() == 0 && value.Mantissa() == 0.0;
}

int Sign(BigDouble value) {
    return value.Mantissa() > 0.0 ? 1 : value.Mantissa() < 0.0 ? -1 : 0;
}

Scientific ToScientific(BigDouble value) {
    return value.Exponent() == 0 ? Decompose(value.Mantissa())
                                 : Scientific{value.Mantissa(), value.Exponent()};
}

// The double that the text "m e exponent" reads as, when it is normal.
std::optional<double> PlainThroughText(double mantissa, std::int64_t exponent) {
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, mantissa).ptr;
    *end++ = 'e';
    end = std::to_chars(end, buffer + sizeof buffer, exponent).ptr;
    double value = 0.0;
    const auto result = std::from_chars(buffer, end, value);
    const double magnitude = std::fabs(value);
    if (result.ec != std::errc{} || magnitude < DBL_MIN || magnitude > DBL_MAX) {
        return std::nullopt;
    }
    return value;
}

// Repeated squaring; its rounding error grows with the exponent, so callers keep it small.
BigDouble PowBySquaring(BigDouble base, std::int64_t exponent) {
    std::uint64_t remaining = exponent < 0 ? ~static_cast<std::uint64_t>(exponent) + 1
                                           : static_cast<std::uint64_t>(exponent);
    BigDouble result = 1;
    while (remaining != 0) {
        if ((remaining & 1) != 0) {
            result *= base;
        }
        remaining >>= 1;
        if (remaining != 0) {
            base *= base;
        }
    }
    return exponent < 0 ? BigDouble(1) / result : result;
}

// m^n for a positive double: in steps that each stay inside the double range, so that the
// accurate std::pow does most of the work.
BigDouble PowOfPositive(double m, std::int64_t exponent) {
    constexpr double kStepPower = 300.0;
    const double digitsPerUnit = std::fabs(std::log10(m));
    const double stepLimit = kStepPower / digitsPerUnit;
    const double wholeExponent = std::fabs(static_cast<double>(exponent));
    if (!(wholeExponent > stepLimit)) {
        return std::pow(m, static_cast<double>(exponent));
    }
    const auto step = std::max<std::int64_t>(static_cast<std::int64_t>(stepLimit), 1);
    const BigDouble stepPower = std::pow(m, static_cast<double>(step));
    const BigDouble rest = std::pow(m, static_cast<double>(exponent % step));
    return PowBySquaring(stepPower, exponent / step) * rest;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A number text taken apart: the significant digits without leading or trailing zeros (none for
// zero) and the power of ten of the first one.
struct ScannedNumber {
    bool negative = false;
    std::string digits;
    std::int64_t firstPower = 0;
};

// "e", an optional sign and digits; a huge exponent saturates.
bool ScanExponent(std::string_view text, std::size_t& i, std::int64_t& exponent) {
    ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    if (i == text.size() || !IsDigit(text[i])) {
        return false;
    }
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        exponent = exponent >= kParseExponentLimit / 10 ? kParseExponentLimit
                                                        : exponent * 10 + (text[i] - '0');
    }
    exponent = negative ? -exponent : exponent;
    return true;
}

std::optional<ScannedNumber> ScanNumber(std::string_view text) {
    text = TrimBlanks(text);
    ScannedNumber number;
    std::size_t i = 0;
    number.negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    bool anyDigit = false;
    bool inFraction = false;
    std::int64_t integerDigits = 0;
    std::int64_t leadingFractionZeros = 0;
    for (; i < text.size() && (IsDigit(text[i]) || (text[i] == '.' && !inFraction)); ++i) {
        const char c = text[i];
        if (c == '.') {
            inFraction = true;
            continue;
        }
        anyDigit = true;
        if (!number.digits.empty() || c != '0') {
            number.digits += c;
            integerDigits += inFraction ? 0 : 1;
        } else if (inFraction) {
            ++leadingFractionZeros;
        }
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    std::int64_t exponent = 0;
    const bool hasExponent = i < text.size() && (text[i] == 'e' || text[i] == 'E');
    if ((hasExponent && !ScanExponent(text, i, exponent)) || i != text.size()) {
        return std::nullopt;
    }
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
    }
    number.firstPower =
        (integerDigits > 0 ? integerDigits - 1 : -1 - leadingFractionZeros) + exponent;
    return number;
}

}  // namespace

BigDouble BigDouble::Largest() noexcept {
    return Raw(std::nextafter(10.0, 0.0), kMaxExponent);
}

BigDouble BigDouble::FromScientific(double m, std::int64_t e) noexcept {
    if (e > kMaxExponent) {
        return m > 0.0 ? Largest() : -Largest();
    }
    if (e < -kMaxExponent) {
        return {};
    }
    if (e > -kEdgeExponent && e < kEdgeExponent) {
        return Raw(e >= 0 ? m * Pow10(e) : m / Pow10(-e), 0);
    }
    if (e == kEdgeExponent || e == -kEdgeExponent) {
        if (const auto plain = PlainThroughText(m, e)) {
            return Raw(*plain, 0);
        }
    }
    return Raw(m, e);
}

BigDouble BigDouble::Normalize(double m, std::int64_t e) noexcept {
    if (m == 0.0) {
        return {};
    }
    const Scientific parts = Decompose(m);
    return FromScientific(parts.mantissa, e + parts.exponent);
}

BigDouble BigDouble::FromUnusualDouble(double value) noexcept {
    if (std::isnan(value)) {
        return {};
    }
    if (std::isinf(value)) {
        return value > 0.0 ? Largest() : -Largest();
    }
    const Scientific parts = Decompose(value);
    return FromScientific(parts.mantissa, parts.exponent);
}

double BigDouble::ExtendedToDouble() const noexcept {
    if (mExp > 0) {
        return std::copysign(HUGE_VAL, mValue);
    }
    if (mExp < kMinSubnormalExponent) {
        return std::copysign(0.0, mValue);
    }
    // Two steps, since 10^-mExp itself is past the double range.
    return mValue / 1e300 / Pow10(-mExp - 300);
}

float BigDouble::ToFloat() const noexcept {
    return static_cast<float>(ToDouble());
}

std::int64_t BigDouble::ToInt64() const noexcept {
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (mExp != 0) {
        return mExp < 0 ? 0 : mValue > 0.0 ? INT64_MAX : INT64_MIN;
    }
    if (mValue >= kTwoTo63) {
        return INT64_MAX;
    }
    if (mValue < -kTwoTo63) {
        return INT64_MIN;
    }
    return static_cast<std::int64_t>(mValue);
}

std::int32_t BigDouble::ToInt() const noexcept {
    const std::int64_t wide = ToInt64();
    if (wide > INT32_MAX) {
        return INT32_MAX;
    }
    if (wide < INT32_MIN) {
        return INT32_MIN;
    }
    return static_cast<std::int32_t>(wide);
}

BigDouble BigDouble::AddSlow(BigDouble a, BigDouble b) noexcept {
    if (IsZero(a)) {
        return b;
    }
    if (IsZero(b)) {
        return a;
    }
    if ((a.mExp | b.mExp) == 0) {
        const double sum = a.mValue + b.mValue;
        if (std::isfinite(sum)) {
            // A subnormal sum of two doubles is exact.
            return Normalize(sum, 0);
        }
    }
    Scientific x = ToScientific(a);
    Scientific y = ToScientific(b);
    if (x.exponent < y.exponent) {
        std::swap(x, y);
        std::swap(a, b);
    }
    const std::int64_t gap = x.exponent - y.exponent;
    if (gap > kNegligibleDigits) {
        return a;
    }
    // Scaling the larger one by an exact power of ten leaves a single rounding.
    return Normalize(std::fma(x.mantissa, Pow10(gap), y.mantissa), y.exponent);
}

BigDouble BigDouble::MultiplySlow(BigDouble a, BigDouble b) noexcept {
    if (IsZero(a) || IsZero(b)) {
        return {};
    }
    const Scientific x = ToScientific(a);
    const Scientific y = ToScientific(b);
    return Normalize(x.mantissa * y.mantissa, x.exponent + y.exponent);
}

BigDouble BigDouble::DivideSlow(BigDouble a, BigDouble b) noexcept {
    if (IsZero(a) || IsZero(b)) {
        return {};
    }
    const Scientific x = ToScientific(a);
    const Scientific y = ToScientific(b);
    return Normalize(x.mantissa / y.mantissa, x.exponent - y.exponent);
}

int BigDouble::CompareSlow(BigDouble a, BigDouble b) noexcept {
    const int signA = Sign(a);
    const int signB = Sign(b);
    if (signA != signB) {
        return signA < signB ? -1 : 1;
    }
    // Same sign from here. Extended values lie outside the double range: those with a negative
    // exponent below every nonzero double, the others above every double.
    const auto band = [](BigDouble v) { return v.mExp == 0 ? 0 : v.mExp > 0 ? 1 : -1; };
    int magnitude = 0;
    if (band(a) != band(b)) {
        magnitude = band(a) < band(b) ? -1 : 1;
    } else if (a.mExp != b.mExp) {
        magnitude = a.mExp < b.mExp ? -1 : 1;
    } else {
        const double x = std::fabs(a.mValue);
        const double y = std::fabs(b.mValue);
        magnitude = x < y ? -1 : x > y ? 1 : 0;
    }
    return signA < 0 ? -magnitude : magnitude;
}

BigDouble BigDouble::Pow(BigDouble base, std::int64_t exponent) noexcept {
    if (exponent == 0) {
        return 1;
    }
    if (IsZero(base)) {
        return {};
    }
    if (base.mExp == 0) {
        const double plain = std::pow(base.mValue, static_cast<double>(exponent));
        if (FitsPlain(plain)) {
            return Raw(plain, 0);
        }
    }
    // |base|^n = m^n x 10^(e n), with m the plain value itself or the extended mantissa.
    const bool negative = base.mValue < 0.0 && (exponent & 1) != 0;
    const double m = std::fabs(base.mValue);
    const double resultPower =
        (static_cast<double>(base.mExp) + std::log10(m)) * static_cast<double>(exponent);
    if (resultPower > static_cast<double>(kMaxExponent)) {
        return negative ? -Largest() : Largest();
    }
    if (resultPower < -static_cast<double>(kMaxExponent)) {
        return {};
    }
    // In range, e n cannot overflow: an extended base has |e| >= 308, so |e n| stays close to
    // |resultPower|.
    const BigDouble mantissaPower = PowOfPositive(m, exponent);
    if (IsZero(mantissaPower)) {
        return {};
    }
    const Scientific parts = ToScientific(mantissaPower);
    const BigDouble magnitude =
        FromScientific(parts.mantissa, parts.exponent + base.mExp * exponent);
    return negative ? -magnitude : magnitude;
}

std::string BigDouble::ToString() const {
    return WriteGeneral(DigitsOfBig(*this));
}

std::optional<BigDouble> BigDouble::TryParse(std::string_view text) {
    auto scanned = ScanNumber(text);
    if (!scanned) {
        return std::nullopt;
    }
    if (scanned->digits.empty()) {
        return BigDouble();
    }
    std::int64_t power = scanned->firstPower;
    if (power > kMaxExponent) {
        return scanned->negative ? -Largest() : Largest();
    }
    if (power < -kMaxExponent) {
        return BigDouble();
    }
    const std::string& digits = scanned->digits;
    const std::string mantissaText =
        (scanned->negative ? "-" : "") + digits.substr(0, 1) + "." + digits.substr(1);
    if (power >= -kEdgeExponent && power <= kEdgeExponent) {
        // The double nearest to the whole text, when it is one.
        const std::string full = mantissaText + "e" + std::to_string(power);
        double value = 0.0;
        const auto result = std::from_chars(full.data(), full.data() + full.size(), value);
        if (result.ec == std::errc{} && FitsPlain(value)) {
            return Raw(value, 0);
        }
    }
    double mantissa = 0.0;
    std::from_chars(mantissaText.data(), mantissaText.data() + mantissaText.size(), mantissa);
    if (std::fabs(mantissa) >= 10.0) {
        // Digits past double precision rounded up to the next power of ten.
        mantissa /= 10.0;
        ++power;
    }
    return FromScientific(mantissa, power);
}

}  // namespace base
