/*
 * Checks a number type made of a double mantissa and a 64-bit decimal exponent. Random operands
 * are run through arithmetic and comparisons and held against a 50-digit decimal reference; fixed
 * cases then cover whole numbers, division by zero, powers, saturation, text and JSON. The
 * generators have fixed seeds, so a failing pair comes up again on the next run with the same
 * standard library. Most operands beyond the range of a double are made by parsing text, so many
 * tests lean on TryParse as well as on the operation they name.
 */
#include "base/big_double.h"

#include <gtest/gtest.h>

#include <bit>
#include <boost/multiprecision/cpp_dec_float.hpp>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace base {
namespace {

using Exact = boost::multiprecision::cpp_dec_float_50;

constexpr double kInf = std::numeric_limits<double>::infinity();
// A few roundings of a double: decimal scaling, the operation and renormalising.
constexpr double kTolerance = 4 * std::numeric_limits<double>::epsilon();

// A text that fails to parse is reported and replaced by zero, so the test goes on without reading
// an empty optional.
BigDouble Parse(const std::string& text) {
    const auto value = BigDouble::TryParse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(BigDouble());
}

// The power of ten is built from text because exponents such as 400000 would overflow a double;
// the reference type has room for them.
Exact ToExact(BigDouble value) {
    return Exact(value.Mantissa()) * Exact("1e" + std::to_string(value.Exponent()));
}

// Shortest text of a double, free of the process locale.
std::string Text(double value) {
    // The longest shortest-form double takes 24 characters, so 32 are enough. to_chars writes no
    // terminator, which is why the string is built from the returned end pointer.
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// Stricter than ==, as it tells 0.0 from -0.0 and sees a difference in the last mantissa bit.
bool SameBits(BigDouble a, BigDouble b) {
    return std::bit_cast<std::uint64_t>(a.Mantissa()) ==
               std::bit_cast<std::uint64_t>(b.Mantissa()) &&
           a.Exponent() == b.Exponent();
}

// Random signed values with decimal exponents in [minExponent, maxExponent].
class RandomBig {
public:
    explicit RandomBig(std::uint64_t seed) : mRng(seed) {}

    // Goes through text to reach exponents no double can hold: a mantissa of -2.5 with exponent
    // 400 is parsed from "-2.5e400". The mantissa's size is at least 1, so the result is never
    // zero and can be used as a divisor.
    BigDouble Next(std::int64_t minExponent, std::int64_t maxExponent) {
        std::uniform_real_distribution<double> mantissa(1.0, 10.0);
        std::uniform_int_distribution<std::int64_t> exponent(minExponent, maxExponent);
        const double m = (mRng() & 1) != 0 ? -mantissa(mRng) : mantissa(mRng);
        return Parse(Text(m) + "e" + std::to_string(exponent(mRng)));
    }
    std::uint64_t Bits() { return mRng(); }

private:
    std::mt19937_64 mRng;
};

struct Range {
    const char* name;
    std::int64_t minA, maxA, minB, maxB;
};

// Inside the double range, across its edges, far outside it, and one operand of each.
constexpr Range kRanges[] = {
    {"inside", -150, 150, -150, 150},
    {"edges", -330, 330, -330, 330},
    {"far", -1'000'000, 1'000'000, -1'000'000, 1'000'000},
    {"mixed", -20, 20, -400'000, 400'000},
    {"near the top", 300, 320, 300, 320},
    {"near the bottom", -320, -300, -320, -300},
};

TEST(BigDoubleTest, ArithmeticMatchesExactReference) {
    RandomBig random(20240611);
    for (const Range& range : kRanges) {
        for (int i = 0; i < 3000; ++i) {
            const BigDouble a = random.Next(range.minA, range.maxA);
            const BigDouble b = random.Next(range.minB, range.maxB);
            const Exact x = ToExact(a);
            const Exact y = ToExact(b);
            // Sums and differences are judged against the size of the operands, not of the result.
            // When nearly equal values cancel, the result is tiny but still carries the rounding
            // of its large inputs, so a bound relative to the result would be too tight.
            const Exact scale = abs(x) + abs(y);
            const auto check = [&](const char* op, BigDouble got, const Exact& want,
                                   const Exact& bound) {
                const Exact error = abs(ToExact(got) - want);
                // The bound is multiplied by the tolerance, not the error divided by the bound, so
                // nothing here divides by zero.
                ASSERT_LE(error, bound * kTolerance)
                    << range.name << ": " << a.ToString() << " " << op << " " << b.ToString()
                    << " gave " << got.ToString() << ", want " << want.str(20);
            };
            check("+", a + b, x + y, scale);
            check("-", a - b, x - y, scale);
            check("*", a * b, x * y, abs(x * y));
            check("/", a / b, x / y, abs(x / y));
        }
    }
}

TEST(BigDoubleTest, ComparisonsMatchExactReference) {
    RandomBig random(77);
    for (const Range& range : kRanges) {
        for (int i = 0; i < 3000; ++i) {
            const BigDouble a = random.Next(range.minA, range.maxA);
            // Ties and opposites as well as unrelated values.
            const BigDouble b = i % 5 == 0   ? a
                                : i % 5 == 1 ? -a
                                             : random.Next(range.minB, range.maxB);
            // One three-way result from the reference decides all six operators, so they are also
            // checked for agreeing with each other. Of the 3000 rounds per range, 600 use equal
            // values and 600 use opposites.
            const int want = ToExact(a).compare(ToExact(b));
            const std::string pair = a.ToString() + " vs " + b.ToString();
            ASSERT_EQ(a < b, want < 0) << pair;
            ASSERT_EQ(a <= b, want <= 0) << pair;
            ASSERT_EQ(a > b, want > 0) << pair;
            ASSERT_EQ(a >= b, want >= 0) << pair;
            ASSERT_EQ(a == b, want == 0) << pair;
            ASSERT_EQ(a != b, want != 0) << pair;
        }
    }
}

TEST(BigDoubleTest, WholeNumbersStayExact) {
    BigDouble count;
    // The sum is carried from round to round, so a rounding slip at any step would show in the
    // later ones. For i = 7 the mixed expression is (21 - 7) / 2 = 7.
    for (int i = 1; i <= 1999; ++i) {
        count += 1;
        ASSERT_EQ(count, i);
        ASSERT_EQ(count.ToString(), std::to_string(i));
        ASSERT_EQ(count.ToInt(), i);
        ASSERT_EQ((BigDouble(i) * 3 - i) / 2, i) << i;
        ASSERT_EQ(Parse(std::to_string(i)).ToInt(), i);
    }
    // Up to two to the 53rd a double holds every whole number, so adding or taking away 1 at this
    // edge must still be exact.
    constexpr std::int64_t kTwoTo53 = std::int64_t{1} << 53;
    const BigDouble top = kTwoTo53;
    EXPECT_EQ(top.ToString(), "9007199254740992");
    EXPECT_EQ((top - 1).ToInt64(), kTwoTo53 - 1);
    EXPECT_EQ(BigDouble(kTwoTo53 - 1) + 1, top);
    EXPECT_EQ(Parse("9007199254740991").ToInt64(), kTwoTo53 - 1);
    // A balance spent to the last coin is exactly zero.
    EXPECT_EQ(BigDouble(1234567) - Parse("1234567"), 0);
}

TEST(BigDoubleTest, MixesWithPlainNumbers) {
    const BigDouble five = 5;
    // Covers int, float, double and int64 operands on either side of the comparison.
    EXPECT_TRUE(five > 3 && 3 < five && five == 5.0 && 5.0f == five && five >= std::int64_t{5});
    EXPECT_EQ(five * 0.5, 2.5);
    EXPECT_EQ(2 * five - 1u, 9);
    EXPECT_EQ(-five, -5);
    EXPECT_EQ(BigDouble::Max(five, 7), 7);
    EXPECT_EQ(BigDouble::Min(five, -Parse("1E+400")), -Parse("1E+400"));
    EXPECT_EQ(BigDouble(), 0);
}

TEST(BigDoubleTest, DivisionByZeroGivesZero) {
    for (const BigDouble value :
         {BigDouble(1), BigDouble(-1), BigDouble(0), Parse("1E+400"), Parse("-2E-400")}) {
        // Zero divided by zero is covered too, and a negative zero divisor counts as zero, so no
        // infinity or NaN comes out.
        EXPECT_EQ(value / 0, 0) << value.ToString();
        EXPECT_EQ(value / BigDouble(-0.0), 0) << value.ToString();
    }
    // A negative power of zero is a division by zero and follows the same rule.
    EXPECT_EQ(BigDouble::Pow(0, -1), 0);
}

TEST(BigDoubleTest, PowerWithIntegerExponent) {
    EXPECT_EQ(BigDouble::Pow(2, 10), 1024);
    EXPECT_EQ(BigDouble::Pow(-2, 3), -8);
    EXPECT_EQ(BigDouble::Pow(2, -2), 0.25);
    EXPECT_EQ(BigDouble::Pow(7, 0), 1);
    EXPECT_EQ(BigDouble::Pow(0, 3), 0);
    EXPECT_EQ(BigDouble::Pow(10, 400), Parse("1E+400"));
    EXPECT_EQ(BigDouble::Pow(10, -400), Parse("1E-400"));
    // Squaring the largest value stays at the largest instead of wrapping the exponent.
    EXPECT_EQ(BigDouble::Pow(BigDouble::Largest(), 2), BigDouble::Largest());
    // The true exponent would be -400 times 1e18, or -4e20, which does not fit 64 bits; the result
    // must be zero and not a wrapped exponent.
    EXPECT_EQ(BigDouble::Pow(Parse("1E-400"), 1'000'000'000'000'000'000), 0);
    for (const auto& [base, exponent] :
         {std::pair{"1.15", 5000}, {"3.3E+250", 37}, {"0.9", -9000}, {"-1.0001", 1'000'001}}) {
        // A power may be off by 64 epsilons, about 1.4e-14, against 4 for a single operation,
        // since rounding builds up over large exponents. The negative base has an odd exponent, so
        // the sign is tested as well.
        const Exact want = pow(ToExact(Parse(base)), exponent);
        const Exact got = ToExact(BigDouble::Pow(Parse(base), exponent));
        EXPECT_LE(abs(got - want) / abs(want), 64 * std::numeric_limits<double>::epsilon())
            << base << "^" << exponent;
    }
}

TEST(BigDoubleTest, ConversionsSaturate) {
    const BigDouble huge = Parse("1.5E+400");
    const BigDouble tiny = Parse("1.5E-400");
    EXPECT_EQ(huge.ToDouble(), kInf);
    EXPECT_EQ((-huge).ToDouble(), -kInf);
    EXPECT_EQ(tiny.ToDouble(), 0.0);
    // A subnormal double is still reached, not flushed to zero; 1.5E-400 lies below even the
    // smallest of those and becomes 0.
    EXPECT_EQ(Parse("2E-320").ToDouble(), 2e-320);
    // 1e39 fits a double but is above the largest float, about 3.4e38.
    EXPECT_EQ(BigDouble(1e39).ToFloat(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(BigDouble(2.5).ToFloat(), 2.5f);

    struct Case {
        BigDouble value;
        std::int64_t int64;
        std::int32_t int32;
    };
    // Fractions are cut towards zero, so -2.9 gives -2, and values out of range clamp to the
    // nearest limit. 3e9 fits 64 bits but not 32, so the two columns differ there.
    const Case cases[] = {
        {2.9, 2, 2},
        {-2.9, -2, -2},
        {3e9, 3'000'000'000, INT32_MAX},
        {-3e9, -3'000'000'000, INT32_MIN},
        {1e19, INT64_MAX, INT32_MAX},
        {-1e19, INT64_MIN, INT32_MIN},
        {huge, INT64_MAX, INT32_MAX},
        {-huge, INT64_MIN, INT32_MIN},
        {tiny, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToInt64(), c.int64) << c.value.ToString();
        EXPECT_EQ(c.value.ToInt(), c.int32) << c.value.ToString();
    }
}

TEST(BigDoubleTest, OverflowSaturatesAndUnusualDoublesAreTamed) {
    const BigDouble largest = BigDouble::Largest();
    EXPECT_EQ(largest * 10, largest);
    // Saturation keeps the sign of the product.
    EXPECT_EQ(-largest * largest, -largest);
    EXPECT_EQ(BigDouble(kInf), largest);
    EXPECT_EQ(BigDouble(-kInf), -largest);
    EXPECT_EQ(BigDouble(std::nan("")), 0);
    // The first exponent does not even fit 64 bits. Such a text still parses, to zero when the
    // exponent is negative and to the largest value when it is positive.
    EXPECT_EQ(Parse("1E-9999999999999999999999") * Parse("1E-4000000000000000000"), 0);
    EXPECT_EQ(Parse("1E+99999999999999999999999"), largest);
    // The exponent keeps full precision far beyond the double range.
    EXPECT_EQ((Parse("1.5E+1000000000000") * 2).ToString(), "3E+1000000000000");
    // The 1 lies a trillion decimal places below the leading digit, far past a double's precision,
    // so the sum is unchanged.
    EXPECT_EQ((Parse("1E+1000000000000") + 1).ToString(), "1E+1000000000000");
    EXPECT_EQ(BigDouble(1e-310).ToString(), "1E-310");
    EXPECT_EQ(BigDouble(1e-310) * 1e10, 1e-300);
}

TEST(BigDoubleTest, DefaultText) {
    // The rows fix where plain digits give way to an exponent: 1e-6 and 1e20 are written out, 1e-7
    // and 1e21 are not. Plain text shows the shortest digits that identify the double and pads
    // with zeros, hence 123456789012345680.
    const std::pair<BigDouble, const char*> cases[] = {
        {0, "0"},
        {BigDouble(-0.0), "0"},
        {1234567, "1234567"},
        {2.5, "2.5"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {1e-6, "0.000001"},
        {1e-7, "1E-7"},
        {1.5e25, "1.5E+25"},
        {1e20, "100000000000000000000"},
        {1e21, "1E+21"},
        {123456789012345678.0, "123456789012345680"},
        {Parse("-1.25E+400"), "-1.25E+400"},
        {Parse("2E-400"), "2E-400"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.ToString(), text);
    }
}

TEST(BigDoubleTest, ParsesSaveAndTableTexts) {
    // Accepted are surrounding blanks, a leading plus, leading zeros and a point without digits on
    // one side. Digits beyond a double's precision are rounded, as in the last row.
    const std::pair<const char*, BigDouble> good[] = {
        {"0", 0},
        {"-0", 0},
        {"+5", 5},
        {"  7\t", 7},
        {"1E+15", 1e15},
        {"1E-05", 1e-5},
        {"1e5", 1e5},
        {"-.5", -0.5},
        {"5.", 5},
        {"007.50", 7.5},
        {"0.000", 0},
        {"1.5E+400", BigDouble::Pow(10, 400) * 1.5},
        {"12345678901234567890123", 1.2345678901234568e22},
    };
    for (const auto& [text, value] : good) {
        const auto parsed = BigDouble::TryParse(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(*parsed, value) << text;
    }
    // The whole text must be a number: half-written exponents, inner blanks, group separators,
    // suffixes, hexadecimal and the names of infinity or NaN are all refused.
    for (const char* text :
         {"",    " ",   "-",   "+",   ".",        "e5",        "1e",   "1e+",   "1.2.3", "--1",
          "1 2", "NaN", "nan", "inf", "Infinity", "-Infinity", "0x10", "1,000", "5f",    "1e5.0"}) {
        EXPECT_FALSE(BigDouble::TryParse(text).has_value()) << text;
    }
}

TEST(BigDoubleTest, TextRoundTripsBitExact) {
    RandomBig random(4242);
    for (int i = 0; i < 100000; ++i) {
        BigDouble value;
        if (i % 2 == 0) {
            // Every finite double, subnormals included.
            const double d = std::bit_cast<double>(random.Bits());
            if (!std::isfinite(d)) {
                // NaN and the infinities are skipped because conversion turns them into 0 or the
                // largest value, so their bits could not come back.
                continue;
            }
            value = d;
        } else {
            // The shift leaves 52 random fraction bits and the constant sets the exponent field
            // for 1, giving a double from 1 up to but not including 2. Multiplying by it varies
            // the low mantissa bits.
            value = random.Next(-BigDouble::kMaxExponent, BigDouble::kMaxExponent) *
                    std::bit_cast<double>((random.Bits() >> 12) | 0x3FF0000000000000);
        }
        const std::string text = value.ToString();
        const auto back = BigDouble::TryParse(text);
        ASSERT_TRUE(back.has_value()) << text;
        // Zero is compared by value, since the text "0" does not keep the sign of a negative zero.
        ASSERT_TRUE(value == 0 ? *back == 0 : SameBits(*back, value)) << text;
    }
}

}  // namespace
}  // namespace base

#include <boost/describe.hpp>

#include "base/json_codec.h"

namespace {

// Holds one number directly and others in a vector, so both places are tried in the JSON form.
struct Purse {
    base::BigDouble amount;
    std::vector<base::BigDouble> history;
};
BOOST_DESCRIBE_STRUCT(Purse, (), (amount, history))

TEST(BigDoubleJson, SavedAsItsTextAndReadBackExactly) {
    Purse purse{base::BigDouble(113),
                {base::BigDouble(2.5), *base::BigDouble::TryParse("1.5E+30")}};
    const std::string text = base::SerializeJson(purse);
    // The numbers are written as JSON strings, so no reader has to fit them into a double; the
    // second history entry would lose nothing even with a far larger exponent.
    EXPECT_EQ(text, R"({"amount":"113","history":["2.5","1.5E+30"]})");
    auto back = base::DeserializeJson<Purse>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back.value().amount, base::BigDouble(113));
    EXPECT_EQ(back.value().history[1].ToString(), "1.5E+30");
    auto bad = base::DeserializeJson<Purse>(R"({"amount":"lots"})");
    ASSERT_FALSE(bad.has_value());
    // A text that is no number fails the whole read, and the error gives the field and the text.
    EXPECT_EQ(bad.error().ToString(), "amount: cannot read 'lots'");
}

}  // namespace
