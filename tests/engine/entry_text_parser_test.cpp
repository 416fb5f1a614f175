/*
 * Pins down how entry text becomes an 80-bit extended number, comparing results bit for bit as
 * hex. Table rows pass through one helper that calls the non-throwing parser, and an empty
 * expectation means the text must be rejected. The last two tests use the throwing form and check
 * the error it raises. The tables cover grammar, marks, U+0000, rounding and range, so a change in
 * the order of arithmetic steps shows up even when the value looks the same in decimal.
 */
#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <string>

#include <pendulix/entry_text_parser.h>
#include <pendulix/exceptions.h>

#include "hex_literal.h"

namespace pendulix {
namespace {

// The grouping mark is given in each pair although entry text may not contain it; rows such as
// "1,000" under Point check that it is rejected.
constexpr NumberSeparators Point{.DecimalMark = u'.', .GroupingMark = u','};
constexpr NumberSeparators Comma{.DecimalMark = u',', .GroupingMark = u'.'};

std::u16string Repeat(char16_t c, std::size_t count) {
    return std::u16string(count, c);
}

// The expected hex is four digits of sign and exponent, a space, then the 64-bit significand with
// its leading one bit written out.
struct ParseCase {
    std::u16string text;
    NumberSeparators marks;
    std::optional<std::string> expected;  // nothing: the text is invalid
};

// Keeps failure messages short and printable: code units outside ASCII and control codes below
// U+0020 become '?', and beyond 40 units only the total is given. Some rows hold thousands of
// units.
std::string Describe(const std::u16string& text) {
    std::string out;
    for (const char16_t c : text.substr(0, 40))
        out += c < 0x80 && c >= 0x20 ? char(c) : '?';
    return out + (text.size() > 40 ? "... (" + std::to_string(text.size()) + " units)" : "");
}

void ExpectParses(const ParseCase& c) {
    const std::optional<Extended> value = TryParseEntryText(c.text, c.marks);
    if (!c.expected) {
        // The streamed part is evaluated only when the check fails, that is, when value holds a
        // number, so the dereference never meets an empty optional.
        EXPECT_FALSE(value) << "«" << Describe(c.text) << "» gave " << ToHex(*value);
    } else {
        // Leaves only this helper, so the caller's loop goes on with the next row.
        ASSERT_TRUE(value) << "«" << Describe(c.text) << "» was rejected";
        // Comparing hex rather than numbers tells -0 from +0 and catches a difference in the last
        // bit.
        EXPECT_EQ(ToHex(*value), *c.expected) << "«" << Describe(c.text) << "»";
    }
}

const std::string One = "3FFF 8000000000000000";
const std::string PlusZero = "0000 0000000000000000";
const std::string MinusZero = "8000 0000000000000000";
// 4002 is 3 above the exponent bias 3FFF, and the significand C000... stands for 1.5, so the value
// is 1.5 × 2^3 = 12.
const std::string Twelve = "4002 C000000000000000";
const std::string HundredThousand = "400F C350000000000000";
// The result for 1E4932 and also for 4932 nines. It is not the upper limit: RangeLimits has a text
// that gives a larger significand with the same exponent.
const std::string LargestReadable = "7FFE D72CB2A95C7EF6CD";

// A decimal mark alone counts as a number with no digits and gives zero, and a sign before it is
// kept, but a sign alone or a bare exponent is rejected. An exponent letter without digits means
// exponent 0. Spaces are accepted around the number, not inside it.
TEST(ParseEntryText, Grammar) {
    const ParseCase cases[] = {
        {u"", Point, {}},
        {u"   ", Point, {}},
        {u" 12 ", Point, Twelve},
        {u"\t12", Point, {}},  // only U+0020 is a blank
        {u"12\u00A0", Point, {}},
        {u"+7", Point, "4001 E000000000000000"},
        {u"-1.5", Point, "BFFF C000000000000000"},
        {u"-", Point, {}},
        {u"+", Point, {}},
        {u"- 1", Point, {}},
        {u"+-1", Point, {}},
        {u"--1", Point, {}},
        {u"1-", Point, {}},
        {u".5", Point, "3FFE 8000000000000000"},
        {u"5.", Point, "4001 A000000000000000"},
        {u"00012.5000", Point, "4002 C800000000000000"},
        {u".", Point, PlusZero},
        {u"+.", Point, PlusZero},
        {u" .E7", Point, PlusZero},
        {u"-.", Point, MinusZero},
        {u"-0", Point, MinusZero},
        {u"-0.0", Point, MinusZero},
        {u"-0E5", Point, MinusZero},
        {u"-0E4999", Point, MinusZero},
        {u"1E", Point, One},
        {u"1E+", Point, One},
        {u"1E-", Point, One},
        {u"E5", Point, {}},
        {u"1E 5", Point, {}},
        {u"1 E5", Point, {}},
        {u"1e5.5", Point, {}},
        {u"1.2.3", Point, {}},
        {u"1e5", Point, HundredThousand},
        {u"1E000000000000000005", Point, HundredThousand},  // leading exponent zeros are read
        {u"inf", Point, {}},
        {u"0x10", Point, {}},
        {u"1_000", Point, {}},
    };
    for (const ParseCase& c : cases)
        ExpectParses(c);
}

// With 'e' as the mark, "e5" is .5, so the mark wins over the exponent letter at that position.
// With 'E' as the mark, "1E5e2" is 1.5 × 10^2 = 150: the first letter is the mark, the second
// starts the exponent.
TEST(ParseEntryText, DecimalMarkAndGroupingMarks) {
    const ParseCase cases[] = {
        {u"0.1", Point, "3FFB CCCCCCCCCCCCCCCD"},
        {u"0.1", Comma, {}},
        {u"0,1", Point, {}},
        {u"0,1", Comma, "3FFB CCCCCCCCCCCCCCCD"},
        {u"1,000", Point, {}},
        {u"1,000", Comma, One},
        {u"1 000", Point, {}},
        {u"1 000", Comma, {}},
        {u"1.000,5", Point, {}},
        {u"1.000,5", Comma, {}},
        // The mark is looked for only right after the integer digits, whatever it is.
        {u"e5", {.DecimalMark = u'e', .GroupingMark = u','}, "3FFE 8000000000000000"},
        {u"1E5e2", {.DecimalMark = u'E', .GroupingMark = u','}, "4006 9600000000000000"},
        {u"5 ", {.DecimalMark = u' ', .GroupingMark = u','}, "4001 A000000000000000"},
        {u"2\u00B75", {.DecimalMark = u'\u00B7', .GroupingMark = u','}, "4000 A000000000000000"},
        // Characters outside ASCII never read as digits, signs or blanks.
        {u"\u0661862", Point, {}},
        {u"7E\u20130", Point, {}},
        {u"-\uFF0C94E9", Point, {}},
        {u"\u00B982E7", Point, {}},
        {u"\U0001D7CF", Point, {}},
    };
    for (const ParseCase& c : cases)
        ExpectParses(c);
}

// Literals are split after \0 so that a following digit does not join the escape, and explicit
// lengths keep what follows. The end of text is recognised before the mark is compared, so "1",
// U+0000, "5" gives 1 even when U+0000 is the decimal mark.
TEST(ParseEntryText, TextEndsAtTheFirstNul) {
    const NumberSeparators nulMark{.DecimalMark = u'\0', .GroupingMark = u','};
    const ParseCase cases[] = {
        {std::u16string(u"-97714E9\0"
                        u"1",
                        10),
         Point, "C02D B1BDA084E8000000"},
        {std::u16string(u"\0"
                        u"155E7",
                        6),
         Point,
         {}},
        {std::u16string(u"1\0", 2), nulMark, One},  // a U+0000 mark never matches the end
        {std::u16string(u"1\0"
                        u"5",
                        3),
         nulMark, One},
        {std::u16string(u"\0", 1), nulMark, {}},
    };
    for (const ParseCase& c : cases)
        ExpectParses(c);
}

// Above 2^64 the format can hold only every second integer. 18446744073709551617 is 2^64 + 1,
// halfway between neighbours, and goes to the even significand, 2^64. 18446744073709551619 is 2^64
// + 3 and goes up to 2^64 + 4, hence the final 2.
TEST(ParseEntryText, AccumulatesAndScalesWithARoundingAfterEveryStep) {
    const ParseCase cases[] = {
        {u"2e-3", Point, "3FF6 83126E978D4FDF3B"},
        {u"18446744073709551617", Point, "403F 8000000000000000"},  // last addition: tie to even
        {u"18446744073709551619", Point, "403F 8000000000000002"},
        {u"123456789012345678901234567890", Point, "405F C77487FB61B9F076"},
        {u"0.1234567890123456789012345", Point, "3FFB FCD6E9BA37B2F8E1"},
        {u"0.000000000000000000000000000001", Point, "3F9B A2425FF75E14FC31"},
        {u"1E33", Point, "406C C5371912364CE306"},
        {u"1E300", Point, "43E3 BF21E44003ACDD2C"},
        {u"1E-300", Point, "3C1A AB70FE17C79AC6CB"},
        {u"1E0500", Point, "467B F9B2FF649B8695D7"},
    };
    for (const ParseCase& c : cases)
        ExpectParses(c);
}

// A written exponent of 4999 is still read, so 0E4999 and 1E-4999 give zero, while 5000 is
// rejected with either sign. Fraction digits are accumulated as an integer and scaled down
// afterwards: "1." with 4932 zeros reaches 10^4932 and returns to 1, but one more zero overflows.
// At the small end, 1E-4950 is about 2.7 times the smallest denormal and rounds to 3 units;
// 1E-4951 is about 0.27 and rounds to zero.
TEST(ParseEntryText, RangeLimits) {
    const ParseCase cases[] = {
        {u"1E4932", Point, LargestReadable},
        {u"1.18973149535723176502E4932", Point, "7FFE FFFFFFFFFFFFFFFC"},
        {u"1.19E4932", Point, {}},
        {u"1E4999", Point, {}},  // overflow
        {u"1E5000", Point, {}},
        {u"1E-5000", Point, {}},
        {u"0E99999", Point, {}},  // digit unread
        {u"0E4999", Point, PlusZero},
        {u"1E-4950", Point, "0000 0000000000000003"},
        {u"1.8225997659412373012E-4951", Point, "0000 0000000000000001"},
        {u"1E-4951", Point, PlusZero},
        {u"1E-4999", Point, PlusZero},
        {u"-1E-4951", Point, MinusZero},
        {u"1." + Repeat(u'0', 4932), Point, One},
        {u"1." + Repeat(u'0', 4933), Point, {}},  // the accumulator overflows, and stays invalid
        {Repeat(u'9', 4932), Point, LargestReadable},
        {Repeat(u'9', 4933), Point, {}},
        {u"0." + Repeat(u'0', 5000) + u"1", Point, PlusZero},
    };
    for (const ParseCase& c : cases)
        ExpectParses(c);
}

// The quote goes past the point where reading stops: the text with U+0000 must come back with its
// tail. Spaces, a lone surrogate and a text of 1,048,576 units are likewise neither trimmed,
// replaced nor shortened.
TEST(ParseEntryText, RejectionQuotesTheWholeTextUnchanged) {
    const std::u16string texts[] = {
        u"",
        u" 1,5 ",
        u"abc",
        std::u16string(u"1x\0tail", 7),
        std::u16string{char16_t(0xD800), u'1'},
        Repeat(u'x', 1 << 20),
    };
    for (const std::u16string& text : texts) {
        try {
            ParseEntryText(text, Point);
            // Reached only if the parser did not throw; without it an accepted text would pass
            // unnoticed.
            ADD_FAILURE() << "«" << Describe(text) << "» was accepted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), u"'" + text + u"' is not a valid floating point value");
        }
    }
}

// The report is an EConvertError, and a caller that knows only std::exception still reads the
// rejected text in what().
TEST(ParseEntryText, RejectionIsAnEConvertErrorReadableAsAStdException) {
    EXPECT_THROW(ParseEntryText(u"abc", Point), EConvertError);
    try {
        ParseEntryText(u"abc", Point);
        ADD_FAILURE() << "«abc» was accepted";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "'abc' is not a valid floating point value");
        // The pointer form of dynamic_cast yields null for an unrelated type, and the assertion
        // below stops the test before that pointer is used.
        const auto* report = dynamic_cast<const Exception*>(&error);
        ASSERT_NE(report, nullptr);
        EXPECT_STREQ(report->ClassName(), "EConvertError");
    }
}

}  // namespace
}  // namespace pendulix
