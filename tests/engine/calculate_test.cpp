/*
 * Runs the calculation B × C ÷ A from entry texts to result text and pins down which failure is
 * reported when several are possible. The order is observable: B is read, then C, they are
 * multiplied, and only then is A read and the division done. A table covers results and failures
 * alike, and separate tests cover the exception hierarchy and a U+0000 decimal mark.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <pendulix/calculate.h>
#include <pendulix/exceptions.h>

namespace pendulix {
namespace {

constexpr NumberSeparators Comma{.DecimalMark = u',', .GroupingMark = u'.'};

// A row is either a success or a failure, told apart by errorClass; expected changes its meaning
// accordingly.
struct CalculationCase {
    std::u16string a, b, c;
    std::u16string expected;           // the result text, or the message of the failure
    const char* errorClass = nullptr;  // nothing: the calculation succeeds
};

const char* Convert = "EConvertError";
const char* Overflow = "EOverflow";
const char* ZeroDivide = "EZeroDivide";
const char* InvalidOp = "EInvalidOp";

// The extreme rows fix the order. 1e4000 × 1e1000 overflows even when A = 1e1000 would bring the
// quotient back to 1e4000, so dividing first would change the outcome. With A = 0, the product
// 1e-4000 × 1e-1000 underflows to zero, which makes the division 0 ÷ 0: an invalid operation, not
// a division by zero.
TEST(CalculateFourthProportional, OrderOfStepsAndPrecedenceOfReports) {
    const CalculationCase cases[] = {
        {u"3", u"10", u"2", u"6,67"},
        {u"4", u"1500", u"3000", u"1.125.000,00"},
        {u"2,5", u"7", u"3", u"8,40"},
        {u"-2", u"3", u"4", u"-6,00"},
        {u"7", u"1", u"1", u"0,14"},
        {u"0,3", u"0,1", u"3", u"1,00"},  // both rounded; the product lands exactly on A
        {u"3", u"1", u"0,02", u"0,01"},
        {u"-3", u"0", u"5", u"0,00"},                  // -0 is written without a sign
        {u"1e940", u"1e-2000", u"1e-2000", u"0,00"},   // a denormal quotient, no error
        {u"1e4000", u"1e-2000", u"1e-2000", u"0,00"},  // the quotient underflows to zero
        {u"1", u"1e9", u"1e9", u"1E18"},
        {u"1", u"1e4000", u"1e932", u"1E4932"},
        {u"1", u"1e4000", u"1e933", u"Floating point overflow", Overflow},
        {u"abc", u"1e4000", u"1e1000", u"Floating point overflow", Overflow},  // before A is read
        {u"1e1000", u"1e4000", u"1e1000", u"Floating point overflow", Overflow},   // (B×C)÷A
        {u"1e-4000", u"1e2000", u"1e2000", u"Floating point overflow", Overflow},  // the quotient
        {u"0", u"5", u"2", u"Floating point division by zero", ZeroDivide},
        {u"-0", u"5", u"2", u"Floating point division by zero", ZeroDivide},
        {u"0", u"0", u"7", u"Invalid floating point operation", InvalidOp},
        {u"0", u"1e-4000", u"1e-1000", u"Invalid floating point operation", InvalidOp},
        {u"0", u"x", u"5", u"'x' is not a valid floating point value", Convert},  // B before A
        {u"1", u"x", u"y", u"'x' is not a valid floating point value", Convert},
        {u"z", u"1", u"y", u"'y' is not a valid floating point value", Convert},  // C before A
        {u"", u"5", u"2", u"'' is not a valid floating point value", Convert},
        {u"1", u"1.000", u"1", u"'1.000' is not a valid floating point value", Convert},
    };
    for (const CalculationCase& c : cases) {
        // Copies code unit by code unit into char, which suits the ASCII texts of this table.
        const std::string row = "A=" + std::string(c.a.begin(), c.a.end());
        try {
            const std::u16string text = CalculateFourthProportional(c.a, c.b, c.c, Comma);
            // Reached only when nothing was thrown, so a row that expects an error fails here.
            EXPECT_EQ(c.errorClass, nullptr) << row << " succeeded";
            EXPECT_EQ(text, c.expected) << row;
        } catch (const Exception& error) {
            // An unexpected failure ends the whole test, leaving the remaining rows unchecked.
            ASSERT_NE(c.errorClass, nullptr) << row << " failed with " << error.ClassName();
            EXPECT_STREQ(error.ClassName(), c.errorClass) << row;
            EXPECT_EQ(error.Message(), c.expected) << row;
        }
    }
}

TEST(CalculateFourthProportional, ArithmeticFailuresShareTheirBaseClasses) {
    const std::function<void()> failures[] = {
        [] { CalculateFourthProportional(u"0", u"5", u"2", Comma); },
        [] { CalculateFourthProportional(u"0", u"0", u"2", Comma); },
        [] { CalculateFourthProportional(u"1", u"1e4000", u"1e4000", Comma); },
    };
    // Every lambda runs once per assertion, so each failure must be repeatable. Together they
    // raise a division by zero, an invalid operation and an overflow (1e4000 × 1e4000), and a
    // handler for any of the three base classes must catch each.
    for (const auto& failure : failures) {
        EXPECT_THROW(failure(), EMathError);
        EXPECT_THROW(failure(), EExternal);
        EXPECT_THROW(failure(), Exception);
    }
    // The numerator decides the class: 5 × 2 = 10 over zero is a division by zero, 0 × 2 = 0 over
    // zero an invalid operation.
    EXPECT_THROW(CalculateFourthProportional(u"0", u"5", u"2", Comma), EZeroDivide);
    EXPECT_THROW(CalculateFourthProportional(u"0", u"0", u"2", Comma), EInvalidOp);
}

TEST(CalculateFourthProportional, ANulDecimalMarkIsWrittenButNeverRead) {
    // The explicit length 4 keeps the characters after the U+0000. Reading stops at that
    // character, so B is 1 and the result is 1 × 1000000 ÷ -7 = -142857.14.
    const std::u16string text =
        CalculateFourthProportional(u"-7", std::u16string(u"1\0.5", 4), u"1e6",
                                    {.DecimalMark = u'\0', .GroupingMark = u'\u2019'});
    // The literal is split because "\014" would be a single octal escape. The length 11 counts the
    // sign, six digits, the grouping mark, the U+0000 and two decimals.
    EXPECT_EQ(text, std::u16string(u"-142\u2019857\0"
                                   u"14",
                                   11));
}

}  // namespace
}  // namespace pendulix
