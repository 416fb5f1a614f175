// The UTF-8 decoder on ill-formed text, where a lenient decoder would turn bytes that are no
// character into one: C0 AE read as "." makes 1<C0 AE>5 the number 1.5. Each row follows the
// Unicode standard's recommended practice: one U+FFFD for each maximal subpart, the longest start
// of a well-formed sequence (or else one byte), and decoding goes on at the byte after it.
#include <gtest/gtest.h>

#include <string>

#include <pendulix/utf8.h>

namespace pendulix {
namespace {

constexpr char16_t R = u'\uFFFD';

TEST(Utf8ToUtf16, ReplacesEachMaximalSubpartOfIllFormedText) {
    const struct {
        const char* name;
        std::string bytes;
        std::u16string decoded;
    } cases[] = {
        {"overlong full stop in a number",
         "1\xC0\xAE"
         "5",
         {u'1', R, R, u'5'}},
        {"overlong two bytes", "\xC0\x80", {R, R}},
        {"overlong two bytes, largest", "\xC1\xBF", {R, R}},
        {"overlong three bytes", "\xE0\x80\x80", {R, R, R}},
        {"overlong three bytes, largest", "\xE0\x9F\xBF", {R, R, R}},
        {"overlong four bytes", "\xF0\x80\x80\x80", {R, R, R, R}},
        {"overlong four bytes, largest", "\xF0\x8F\xBF\xBF", {R, R, R, R}},
        {"first surrogate", "\xED\xA0\x80", {R, R, R}},
        {"last surrogate", "\xED\xBF\xBF", {R, R, R}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"lead byte F5", "\xF5\x80\x80\x80", {R, R, R, R}},
        {"lead byte F8, five bytes", "\xF8\x88\x80\x80\x80", {R, R, R, R, R}},
        {"FE and FF", "\xFE\xFF", {R, R}},
        {"lone continuation bytes",
         "\x80"
         "a"
         "\xBF",
         {R, u'a', R}},
        {"two bytes cut at the end", "a\xC3", {u'a', R}},
        {"three bytes cut at the end", "a\xE2\x82", {u'a', R}},
        {"four bytes cut at the end", "a\xF0\x9F\x98", {u'a', R}},
        {"two bytes cut in the middle",
         "\xC3"
         "5",
         {R, u'5'}},
        {"three bytes cut in the middle",
         "\xE2\x82"
         "5",
         {R, u'5'}},
        {"four bytes cut in the middle",
         "\xF0\x9F\x98"
         "5",
         {R, u'5'}},
        {"cut before another lead byte", "\xE2\x82\xC3\xA9", {R, u'\u00E9'}},
        {"the standard's own example",
         "a\xF1\x80\x80\xE1\x80\xC2"
         "b\x80"
         "c\x80\xBF"
         "d",
         {u'a', R, R, R, u'b', R, u'c', R, R, u'd'}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8ToUtf16(c.bytes), c.decoded) << c.name;
}

// The limits of each form decode as what they are: a decoder that is too strict loses text.
TEST(Utf8ToUtf16, DecodesTheEdgesOfEveryWellFormedRange) {
    const struct {
        std::string bytes;
        std::u16string decoded;
    } cases[] = {
        {"\x7F", u"\u007F"},
        {"\xC2\x80", u"\u0080"},
        {"\xDF\xBF", u"\u07FF"},
        {"\xE0\xA0\x80", u"\u0800"},
        {"\xED\x9F\xBF", u"\uD7FF"},
        {"\xEE\x80\x80", u"\uE000"},
        {"\xEF\xBF\xBF", u"\uFFFF"},
        {"\xF0\x90\x80\x80", u"\U00010000"},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"1\xE2\x80\xAF"
         "000,5",
         u"1\u202F000,5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.bytes), c.decoded) << testing::PrintToString(c.bytes);
        EXPECT_EQ(Utf16ToUtf8(c.decoded), c.bytes) << testing::PrintToString(c.bytes);
    }
}

}  // namespace
}  // namespace pendulix
