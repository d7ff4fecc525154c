/*
 * Pins the text that numbers, strings and bools take under composite patterns in the manner of
 * .NET, and under the single-number functions. FormatComposite gives no value for a pattern it
 * can't fit to its arguments, while Format hands such a pattern back as it stands. FormatFixed,
 * FormatGrouped, FormatCustom and FormatGeneral take one number each, and fall back to readable
 * text where digits or the pattern won't do.
 */
#include "base/text_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace base {
namespace {

// The result is taken unchecked, so the text must be a number that TryParse accepts.
BigDouble Big(const char* text) {
    return BigDouble::TryParse(text).value();
}

struct CompositeCase {
    const char* pattern;
    std::vector<FormatArg> args;
    // Empty when the pattern must be refused: an index past the arguments, an unbalanced brace, or
    // a format the argument can't take, such as X2 for 2.5.
    std::optional<std::string> want;
};

TEST(TextFormatTest, CompositeTexts) {
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. X writes a negative as 64-bit
    // two's complement, hence sixteen Fs for -1. A positive width pads on the left and a negative
    // one on the right, counted in characters: the one Chinese character, three bytes in UTF-8,
    // still gets two spaces to fill a width of 3.
    const CompositeCase cases[] = {
        {"{0}/{1}", {3, 10}, "3/10"},
        {"{0} + {1:F0}", {"Attack", Big("1234.5")}, "Attack + 1235"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{{{0}}} {{}}", {7}, "{7} {}"},
        {"#{0:X2}{1:X2}{2:x2}{3:X}", {255, 10, 171, 0}, "#FF0Aab0"},
        {"{0:X}", {-1}, "FFFFFFFFFFFFFFFF"},
        {"0:{0:D2}", {5}, "0:05"},
        {"{0:D3}|{1:D}", {-7, 42u}, "-007|42"},
        {"{0:00}h{1:00}m", {3, 45}, "03h45m"},
        {"{0:F1}%", {12.5}, "12.5%"},
        {"{0:F1}", {0.8f * 10}, "8.0"},
        {"{0:F}|{1:N}", {2.0, 1234.5}, "2.00|1,234.50"},
        {"{0:N0}", {Big("1234567.5")}, "1,234,568"},
        {"{0:N0}", {-1234567}, "-1,234,567"},
        {"{0:0.##}", {12.3456}, "12.35"},
        {"{0:0.##}|{1:0.##}", {12.0, 0.005}, "12|0.01"},
        {"{0:00.0}", {5.25}, "05.3"},
        {"{0:0.0}", {0.04}, "0.0"},
        {"{0:0}", {2.5}, "3"},
        {"{0:0}", {-2.5}, "-3"},
        {"{0:#,##0}", {1234567.0}, "1,234,567"},
        {"{0:#.##}", {0.5}, ".5"},
        {"{0:0%}", {0.125}, "13%"},
        {"{0:'x'0}", {4}, "x4"},
        {"[{0,5}|{1,-4}]", {42, "ab"}, "[   42|ab  ]"},
        {"[{0, 3 }]", {"\u4e2d"}, "[  \u4e2d]"},
        {"{0}", {Big("1.5E+25")}, "1.5E+25"},
        {"{0}", {1e15}, "1000000000000000"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {true}, "True"},
        {"{0:F2}", {"text"}, "text"},
        {"{0}|{1}", {std::nan(""), -HUGE_VAL}, "NaN|-Infinity"},
        {"plain", {}, "plain"},
        {"{0} {1}", {1}, std::nullopt},
        {"{0", {1}, std::nullopt},
        {"{0}}", {1}, std::nullopt},
        {"}", {}, std::nullopt},
        {"{", {}, std::nullopt},
        {"{a}", {1}, std::nullopt},
        {"{ 0}", {1}, std::nullopt},
        {"{0,}", {1}, std::nullopt},
        {"{0:X2}", {2.5}, std::nullopt},
        {"{0:D2}", {Big("5")}, std::nullopt},
        {"{0:Q}", {1}, std::nullopt},
        {"{0:F101}", {1}, std::nullopt},
        {"{0:0;0}", {1}, std::nullopt},
        {"{0:0E+0}", {1}, std::nullopt},
    };
    for (const CompositeCase& c : cases) {
        EXPECT_EQ(FormatComposite(c.pattern, c.args), c.want) << c.pattern;
    }
}

TEST(TextFormatTest, FormatLeavesUnfitPatternsAlone) {
    EXPECT_EQ(Format("{0}:{1}", "Coin", Big("2E+30")), "Coin:2E+30");
    EXPECT_EQ(Format("{0} and {1}", 1), "{0} and {1}");
    // A string argument ignores a number format instead of making the pattern unfit.
    EXPECT_EQ(Format("{0:F0}", std::string("owned")), "owned");
}

TEST(TextFormatTest, FixedAndGroupedWriteEveryDigit) {
    struct Case {
        BigDouble value;
        int decimals;
        const char* fixed;
        const char* grouped;
    };
    // Rounding follows the shortest decimal text of a double, not its binary value: 1.005 is
    // stored slightly below that, yet two decimals give 1.01. Digits past that text are zeros, as
    // at the end of 123456789012345680. A negative that rounds to zero loses its sign, so -0.4
    // gives 0.
    const Case cases[] = {
        {2.5, 0, "3", "3"},
        {-2.5, 0, "-3", "-3"},
        {-0.4, 0, "0", "0"},
        {1.005, 2, "1.01", "1.01"},
        {9.96, 1, "10.0", "10.0"},
        {0.125 * 100, 1, "12.5", "12.5"},
        {999.5, 0, "1000", "1,000"},
        {1e-7, 3, "0.000", "0.000"},
        {0, 2, "0.00", "0.00"},
        {123456789012345678.0, 0, "123456789012345680", "123,456,789,012,345,680"},
        {Big("1.5E+25"), 1, "15000000000000000000000000.0", "15,000,000,000,000,000,000,000,000.0"},
        {Big("-1.25E+30"), 0, "-1250000000000000000000000000000",
         "-1,250,000,000,000,000,000,000,000,000,000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.fixed) << c.fixed;
        EXPECT_EQ(FormatGrouped(c.value, c.decimals), c.grouped) << c.grouped;
    }
    EXPECT_EQ(FormatFixed(0.125, 2), "0.13");
    // A negative number of decimals acts as 0.
    EXPECT_EQ(FormatFixed(2.5, -3), "3");
    EXPECT_EQ(FormatFixed(HUGE_VAL, 0), "Infinity");

    // Far past the range of a double, so the digits must come from the BigDouble itself: 1.23E+400
    // has 401 of them, 123 and then 398 zeros.
    const std::string huge = FormatFixed(Big("1.23E+400"), 0);
    EXPECT_EQ(huge, "123" + std::string(398, '0'));
    // Past a thousand integer digits the text stays readable instead.
    EXPECT_EQ(FormatFixed(Big("1E+1200"), 0), "1E+1200");
}

TEST(TextFormatTest, CustomPatterns) {
    EXPECT_EQ(FormatCustom(123456 / 10000.0, "0.##"), "12.35");
    // 0.9999 rounds to 1.00, and the optional places then drop both zeros and the point.
    EXPECT_EQ(FormatCustom(9999.0 / 10000, "0.##"), "1");
    EXPECT_EQ(FormatCustom(Big("1.5E+25"), "#,##0"), "15,000,000,000,000,000,000,000,000");
    // Each comma right before the point divides by a thousand: 1234567 becomes 1.234567, written
    // as 1.2.
    EXPECT_EQ(FormatCustom(1234567.0, "0,,.0"), "1.2");
    EXPECT_EQ(FormatCustom(5.0, "0\\#"), "5#");
    // An unsupported pattern falls back to the default text.
    EXPECT_EQ(FormatCustom(2.5, "0;(0)"), "2.5");
    EXPECT_EQ(FormatGeneral(1e-5), "0.00001");
    EXPECT_EQ(FormatGeneral(-1.5e-7), "-1.5E-7");
}

}  // namespace
}  // namespace base
