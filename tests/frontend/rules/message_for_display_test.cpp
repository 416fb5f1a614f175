// What the error box shows of a message: how much of a long one, and the box's text.
#include <gtest/gtest.h>

#include <string>

#include <pendulix/rules/message_for_display.h>

using namespace pendulix;

// A high surrogate at 999 and its low half at 1000 straddle the head's end; a low surrogate at the
// tail's first place has its high half in the dropped middle.
TEST(MessageForDisplay, ShowsHeadAndTailOfALongMessageWithoutSplittingASurrogatePair) {
    const std::u16string pair = u"\U0001D400";
    const std::u16string a(1000, u'a'), b(1000, u'b'), c(200, u'c');
    struct Case {
        const char* name;
        std::u16string message;
        std::u16string shown;
    };
    const Case cases[] = {
        {"empty", u"", u""},
        {"short", u"Floating point overflow", u"Floating point overflow"},
        {"head, tail and one more are still whole", a + u"b" + c, a + u"b" + c},
        {"two more are cut", a + u"bb" + c, a + u"\x2026" + c},
        {"a megabyte", a + std::u16string(1 << 20, u'b') + c, a + u"\x2026" + c},
        {"pair across the head's end", a.substr(1) + pair + b + c, a.substr(1) + u"\x2026" + c},
        {"pair across the tail's start", a + b + pair + c.substr(1), a + u"\x2026" + c.substr(1)},
        {"pair wholly inside the head", a.substr(2) + pair + b + c,
         a.substr(2) + pair + u"\x2026" + c},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageForDisplay(c.message), c.shown) << c.name;
}

// The full stop comes before the shortening, so that a message cut short still ends in it; a
// message that ends in a mark at or below '.' gets none.
TEST(ErrorBoxText, AddsTheFullStopThenShortens) {
    const std::u16string sevens(1500, u'7');
    struct Case {
        const char* name;
        std::u16string message;
        std::u16string shown;
    };
    const Case cases[] = {
        {"a message of the engine's", u"Floating point division by zero",
         u"Floating point division by zero."},
        {"an entry quoted", u"'1.000' is not a valid floating point value",
         u"'1.000' is not a valid floating point value."},
        {"a full stop already", u"Done.", u"Done."},
        {"a closing parenthesis", u"(see above)", u"(see above)"},
        {"empty", u"", u""},
        {"a long entry quoted", u"'" + sevens + u"x' is no number",
         u"'" + sevens.substr(0, 999) + u"\x2026" + std::u16string(184, u'7') +
             u"x' is no number."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.name;
}
