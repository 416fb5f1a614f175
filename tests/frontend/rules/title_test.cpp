// The application's title, derived from the executable's path.
#include <gtest/gtest.h>

#include <string>

#include <pendulix/rules/title.h>

using namespace pendulix;

namespace {

// ASCII-only lower-casing stands in for the platform's case mapping, which is the front end's.
std::u16string AsciiLower(std::u16string_view text) {
    std::u16string lower(text);
    // Surrogate halves lie outside A to Z, so a pair or a lone half passes through unchanged, and
    // the length stays the same.
    for (char16_t& c : lower)
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
    return lower;
}

}  // namespace

// The table expects the text after the last separator, cut at its first dot, with the first
// character kept as written and the rest lower-cased: "ABC Tool.Portable.exe" leaves "ABC Tool",
// which becomes "Abc tool".
TEST(TitleFromExecutablePath, KeepsTheNameBeforeTheFirstDotWithTheRestLowerCased) {
    struct Case {
        const char* name;
        std::u16string path;
        // Giving the separator with each row lets the paths of both platforms be checked in one
        // build.
        char16_t separator;
        std::u16string title;
    };
    const Case cases[] = {
        {"windows path", u"C:\\Apps\\Pendulix.exe", u'\\', u"Pendulix"},
        {"blank and second dot", u"D:\\Apps\\ABC Tool.Portable.exe", u'\\', u"Abc tool"},
        {"nothing before the dot", u"D:\\Apps\\.exe", u'\\', u""},
        {"unix path", u"/usr/bin/Pendulix", u'/', u"Pendulix"},
        {"lower-case first letter stays", u"/opt/pendulix", u'/', u"pendulix"},
        {"dot in a directory name is no cut", u"/home/a.b/PENDULIX.bin", u'/', u"Pendulix"},
        {"the other platform's separator is no separator", u"/tmp/X\\Y.Z", u'/', u"X\\y"},
        {"no directory", u"PENDULIX.EXE", u'\\', u"Pendulix"},
        {"first character outside the BMP stays whole", u"/x/\U0001D400BC.exe", u'/',
         u"\U0001D400bc"},
        {"a lone high surrogate is one character",
         u"/x/\xD835"
         u"BC.exe",
         u'/',
         u"\xD835"
         u"bc"},
        {"a name of one character", u"C:\\Q.EXE", u'\\', u"Q"},
        {"empty path", u"", u'/', u""},
        {"path ending in a separator", u"C:\\Apps\\", u'\\', u""},
    };
    // A mismatch prints the row's name and the loop goes on, so one run shows every failing row.
    for (const Case& c : cases)
        EXPECT_EQ(TitleFromExecutablePath(c.path, c.separator, AsciiLower), c.title) << c.name;
}
