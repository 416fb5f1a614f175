/*
 * Checks how 80-bit extended values become decimal text, both the whole conversion through
 * ResultToText and the rounding step RoundToDecimal on its own. The values are given as bit
 * patterns and built by Hex, so neighbours one unit apart in the last place can be told apart. One
 * table feeds two tests: the first compares the final text, the second the 18 digits that the text
 * is then rounded from, so a failure shows which stage went wrong. The other tests cover rounding
 * to two decimals, encodings that are not ordinary numbers, and unusual marks.
 */
#include <gtest/gtest.h>

#include <string>

#include <pendulix/result_formatter.h>

#include "hex_literal.h"
#include "round_to_decimal.h"

namespace pendulix {
namespace {

constexpr NumberSeparators Point{.DecimalMark = u'.', .GroupingMark = u','};
constexpr NumberSeparators Comma{.DecimalMark = u',', .GroupingMark = u'.'};
// A grouping mark of zero means no grouping at all: the digits run together, as in -1234567,89.
constexpr NumberSeparators CommaNoGrouping{.DecimalMark = u',', .GroupingMark = u'\0'};

// Code units outside ASCII become '?', which no expected text contains, so a stray one makes the
// comparison fail instead of passing unseen.
std::string Ascii(const std::u16string& text) {
    std::string out;
    for (const char16_t c : text)
        out += c < 0x80 ? char(c) : '?';
    return out;
}

// Values are the extended reals nearest to the number in the comment (exact where marked).
// S and E are the 18-digit string and decimal exponent after the first rounding stage.
struct FormatCase {
    // Sign and exponent in four hex digits, then the significand in sixteen, its top bit being the
    // integer bit. 3FFE 8000000000000000 is 1.0 times 2^(3FFE - 3FFF), which is 0.5.
    const char* hex;
    const char* eighteenDigits;  // empty for the zero class
    // The place of the decimal point counted from before the first digit: the value is 0.DIGITS
    // times 10^exponent. Digits 12345 with 4 are 1234.5, and 5 with -2 is 0.005.
    int exponent;
    // Rows with an exponent up to 18 expect two decimals; from 19 on they expect at most 15
    // significant digits and an E whose power is one less than the exponent, so 21 gives E20.
    const char* text;
    NumberSeparators marks = Point;
};

// Rounding twice is part of the expected result. The value just below 2.675 first becomes
// 267500000000000000, and that exact half then goes up to 2.68; rounding the value once would give
// 2.67.
const FormatCase WorkedExamples[] = {
    {"0000 0000000000000000", "", 0, "0.00"},
    {"8000 0000000000000000", "", 0, "0.00"},                        // -0
    {"8000 0000000000000001", "", 0, "0.00"},                        // a negative denormal
    {"0001 8000000000000000", "336210314311209351", -4931, "0.00"},  // smallest normal
    {"3FFE 8000000000000000", "500000000000000000", 0, "0.50"},
    {"3FFE AAAAAAAAAAAAAAAB", "666666666666666667", 0, "0.67"},  // 2/3
    {"BFFE AAAAAAAAAAAAAAAB", "666666666666666667", 0, "-0.67"},
    {"3FFC 8000000000000000", "125000000000000000", 0, "0.13"},  // 0.125 exact: away from zero
    {"BFFC 8000000000000000", "125000000000000000", 0, "-0.13"},
    {"3FF7 A3D70A3D70A3D70A", "500000000000000000", -2, "0.01"},  // just below 0.005
    {"3FF8 F5C28F5C28F5C28F", "150000000000000000", -1, "0.02"},  // 0.015
    {"4000 AB33333333333333", "267500000000000000", 1, "2.68"},   // just below 2.675
    {"3FFF 80A3D70A3D70A3D7", "100500000000000000", 1, "1.01"},   // just below 1.005
    {"3FF7 A3D70A3D70A3D6F3", "499999999999999999", -2, "0.00"},  // 0.00499999999999999999
    {"BFF7 A3D70A3D70A3D6F3", "499999999999999999", -2, "0.00"},  // its negative: no sign
    {"3FFE FEB851EB851EB83F", "994999999999999999", 0, "0.99"},
    {"3FFE FEB851EB851EB852", "995000000000000000", 0, "1.00"},      // 0.995
    {"BFF7 83126E978D4FDF3B", "400000000000000000", -2, "0.00"},     // -0.004
    {"BFF7 A3D70A3D70A3D70A", "500000000000000000", -2, "-0.01"},    // -0.005
    {"4008 F9FFAE147AE147AE", "999995000000000000", 3, "1,000.00"},  // 999.995: carry adds a group
    {"400F C34FFF5C28F5C28F", "999999950000000000", 5, "100,000.00"},  // 99999.995
    {"4009 9A50000000000000", "123450000000000000", 4, "1,234.50"},
    {"4005 C800000000000000", "100000000000000000", 3, "100.00"},
    {"4008 FA00000000000000", "100000000000000000", 4, "1,000.00"},
    {"400F F120000000000000", "123456000000000000", 6, "123,456.00"},
    {"4013 96B4380000000000", "123456700000000000", 7, "1,234,567.00"},
    {"4011 A2C2AAAAAAAAAAAB", "333333333333333333", 6, "333,333.33"},  // 1000000/3
    {"C00F F12064FDF3B645A2", "123456789000000000", 6, "-123,456.79"},
    {"4013 96B43F28F5C28F5C", "123456789500000000", 7, "1,234,567.90"},  // just below ...895
    {"4019 EB79A2A400000000", "123456789125000000", 9, "123,456,789.13"},
    {"4030 E35FA931A0000800", "100000000000000012", 16, "1,000,000,000,000,000.12"},  // 10^15 + 1/8
    {"4035 8E1BC9BF040000B3", "200000000000000004", 17,
     "20,000,000,000,000,000.40"},  // 2e16 + 179/512
    {"4034 AF715175AD2E1F8F", "123456789012345679", 17, "12,345,678,901,234,567.90"},
    {"4037 B1A2BC2EC5000000", "100000000000000000", 18, "100,000,000,000,000,000.00"},
    {"4037 B1A2BC2EC50000BF", "100000000000000002", 18,
     "100,000,000,000,000,002.00"},  // 1e17+1+63/128
    {"4037 DB4DA5D31879A773", "123456789012345679", 18, "123,456,789,012,345,679.00"},
    {"403A DE0B6B3A763FFFF7", "999999999999999999", 18,
     "999,999,999,999,999,999.00"},  // 1e18 - 9/16
    {"C03A DE0B6B3A763FFFF7", "999999999999999999", 18, "-999,999,999,999,999,999.00"},
    {"403A DE0B6B3A763FFFF8", "100000000000000000", 19, "1E18"},  // 1e18 - 1/2, the next one
    {"C03A DE0B6B3A763FFFF8", "100000000000000000", 19, "-1E18"},
    {"403A DE0B6B3A76400000", "100000000000000000", 19, "1E18"},
    {"403B A688906BD8B00000", "150000000000000000", 19, "1.5E18"},
    {"4041 D629D3F025E6CD87", "123456789012345679", 21, "1.23456789012346E20"},
    {"4044 D8D726B7177A79E6", "999999999999999900", 21, "1E21"},  // 15-digit carry: new exponent
    {"414B 924D692CA61BE758", "100000000000000000", 101, "1E100"},
    {"7FFE FFFFFFFFFFFFFFFF", "118973149535723176", 4933, "1.18973149535723E4932"},
    {"FFFE FFFFFFFFFFFFFFFF", "118973149535723176", 4933, "-1.18973149535723E4932"},
    {"C013 96B43F20C49BA5E3", "123456789100000000", 7, "-1.234.567,89", Comma},
    {"403B A688906BD8B00000", "150000000000000000", 19, "1,5E18", Comma},
    {"C013 96B43F20C49BA5E3", "123456789100000000", 7, "-1234567,89", CommaNoGrouping},
};

TEST(ResultToText, WorkedExamples) {
    for (const FormatCase& c : WorkedExamples) {
        EXPECT_EQ(Ascii(ResultToText(Hex(c.hex), c.marks)), c.text) << c.hex;
    }
}

TEST(RoundToDecimal, FirstStageGivesEighteenDigitsRoundedInExtendedArithmetic) {
    for (const FormatCase& c : WorkedExamples) {
        // The zero class has no digits to compare.
        if (*c.eighteenDigits == '\0')
            continue;
        // With no limit on decimals, all 18 digits of the first stage stay.
        const RoundedDecimal rounded = RoundToDecimal(Hex(c.hex), 18, std::nullopt);
        std::string digits = c.eighteenDigits;
        // The table pads its digits to 18 places, while DigitString carries no trailing zeros:
        // 267500000000000000 is compared as 2675.
        digits.erase(digits.find_last_not_of('0') + 1);
        EXPECT_EQ(rounded.DigitString, digits) << c.hex;
        EXPECT_EQ(rounded.PointPosition, c.exponent) << c.hex;
        // The sign is still the input's at this stage, even for -0.004, whose final text 0.00 has
        // lost it.
        EXPECT_EQ(rounded.IsNegative, Hex(c.hex).IsNegative()) << c.hex;
    }
}

// With two decimals, PointPosition + 2 digits stay. For -0.125 that is two of 125, and the dropped
// 5 makes 12 into 13.
TEST(RoundToDecimal, SecondStageRoundsHalvesAwayFromZero) {
    EXPECT_EQ(RoundToDecimal(Hex("4009 9A50000000000000"), 18, 2),
              (RoundedDecimal{"12345", 4, false}));
    EXPECT_EQ(RoundToDecimal(Hex("BFFC 8000000000000000"), 18, 2), (RoundedDecimal{"13", 0, true}));
    // 0.995 keeps 99 and carries through both digits, leaving a single 1 with the point one place
    // further right.
    EXPECT_EQ(RoundToDecimal(Hex("3FFE FEB851EB851EB852"), 18, 2), (RoundedDecimal{"1", 1, false}));
    EXPECT_EQ(RoundToDecimal(Hex("BFF7 83126E978D4FDF3B"), 18, 2),
              RoundedDecimal{});  // zero: no sign
    // No digit of 0.005 stays, yet its leading 5 still rounds up to one hundredth, written as 1 at
    // position -1.
    EXPECT_EQ(RoundToDecimal(Hex("3FF7 A3D70A3D70A3D70A"), 18, 2),
              (RoundedDecimal{"1", -1, false}));
    // 2^-15 is about 0.0000305, so its point position is -4 and the count of kept digits is -2:
    // too small for even the first digit to round up.
    EXPECT_EQ(RoundToDecimal(Hex("3FF0 8000000000000000"), 18, 2), RoundedDecimal{});  // q < 0
}

// With the highest exponent, a clear integer bit gives infinity whatever the fraction holds; with
// the bit set, only a zero fraction does, and any other is a NaN. Infinity keeps its sign.
TEST(ResultToText, NonFiniteAndUnusualEncodings) {
    const struct {
        const char* hex;
        const char* text;
    } cases[] = {
        {"7FFF 8000000000000000", "INF"},
        {"FFFF 8000000000000000", "-INF"},
        {"7FFF 0000000000000000", "INF"},  // integer bit clear counts as infinity
        {"FFFF 4000000000000000", "-INF"},
        {"7FFF C000000000000000", "NAN"},
        {"FFFF C000000000000000", "NAN"},  // the sign of a NaN is ignored
        {"7FFF 8000000000000001", "NAN"},
        {"0000 8000000000000000", "0.00"},  // pseudo-denormal: the zero class
        {"4000 4000000000000000", "NAN"},   // unnormal: not a number the hardware accepts
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ascii(ResultToText(Hex(c.hex), Point)), c.text) << c.hex;
}

// Compares the UTF-16 text directly, because Ascii would turn these marks into '?'.
TEST(ResultToText, WritesAnyCodeUnitAsAMark) {
    const Extended value = Hex("C013 96B43F20C49BA5E3");  // -1234567.891
    // Unlike a zero grouping mark, a zero decimal mark is written out as a NUL. The length of 13
    // is needed because the expected string would otherwise end at that NUL.
    EXPECT_EQ(ResultToText(value, {.DecimalMark = u'\0', .GroupingMark = u'\u2019'}),
              std::u16string(u"-1\u2019234\u2019567\0"
                             u"89",
                             13));
    EXPECT_EQ(ResultToText(value, {.DecimalMark = u'.', .GroupingMark = u'\u00A0'}),
              u"-1\u00A0234\u00A0567.89");
    // The E form takes the decimal mark too, but has a single digit before it and so nothing to
    // group.
    EXPECT_EQ(ResultToText(Hex("403B A688906BD8B00000"),
                           {.DecimalMark = u'\u00B7', .GroupingMark = u'\''}),
              u"1\u00B75E18");
}

}  // namespace
}  // namespace pendulix
