// What a caller gets from an error report, whichever base class it catches.
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include <pendulix/calculate.h>
#include <pendulix/exceptions.h>

namespace pendulix {
namespace {

constexpr NumberSeparators Point{.DecimalMark = u'.', .GroupingMark = u','};

std::exception_ptr FailureOf(std::u16string_view textA) {
    try {
        CalculateFourthProportional(textA, u"1", u"1", Point);
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

TEST(ErrorReport, WhatGivesTheMessageInUtf8) {
    const struct {
        std::u16string textA;
        std::string what;
    } cases[] = {
        {u"1\u00A0000",
         "'1\xC2\xA0"
         "000' is not a valid floating point value"},
        {u"\u20AC5",
         "'\xE2\x82\xAC"
         "5' is not a valid floating point value"},
        {u"\U0001F600", "'\xF0\x9F\x98\x80' is not a valid floating point value"},
        // UTF-8 has no form for a lone surrogate; Message() keeps it.
        {std::u16string(1, char16_t(0xD800)), "'\xEF\xBF\xBD' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        const std::exception_ptr failure = FailureOf(c.textA);
        ASSERT_TRUE(failure);
        try {
            std::rethrow_exception(failure);
        } catch (const Exception& error) {
            EXPECT_STREQ(error.what(), c.what.c_str());
            EXPECT_EQ(error.Message(), u"'" + c.textA + u"' is not a valid floating point value");
        }
    }
}

// A report that was moved from still has its texts: a handler may read it afterwards.
TEST(ErrorReport, StaysWholeWhenMovedFrom) {
    EZeroDivide report(u"Floating point division by zero");
    const EZeroDivide moved = std::move(report);
    EXPECT_STREQ(report.what(),
                 "Floating point division by zero");  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(moved.Message(), u"Floating point division by zero");
}

}  // namespace
}  // namespace pendulix
