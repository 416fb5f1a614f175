// How an error report's message is shown: the full stop rule, one case a row.
#include <gtest/gtest.h>

#include <string>

#include <pendulix/error_message.h>

namespace pendulix {
namespace {

// The last UTF-16 unit decides: '-' is 0x2D, '.' is 0x2E and '/' is 0x2F, so "a-" stays as it is
// while "a/" becomes "a/.". The blank, '!' and ')' also lie below the full stop. An empty message
// has no last unit and must stay empty.
TEST(WithFullStop, AddsAFullStopOnlyAfterACharacterAboveTheFullStop) {
    const struct {
        const char* name;
        std::u16string message;
        std::u16string shown;
    } cases[] = {
        {"ends in a full stop", u"Done.", u"Done."},
        {"ends in a parenthesis", u"(see above)", u"(see above)"},
        {"ends in a digit", u"Value 5", u"Value 5."},
        {"ends in a blank", u"A - ", u"A - "},
        {"ends in an exclamation mark", u"Stop!", u"Stop!"},
        {"ends in a slash, just above the full stop", u"a/", u"a/."},
        {"ends in a hyphen, just below the full stop", u"a-", u"a-"},
        {"ends outside ASCII", u"Ol\u00E1", u"Ol\u00E1."},
        {"empty", u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithFullStop(c.message), c.shown) << c.name;
}

}  // namespace
}  // namespace pendulix
