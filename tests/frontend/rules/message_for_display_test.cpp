// How much of a long message the error box shows.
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
