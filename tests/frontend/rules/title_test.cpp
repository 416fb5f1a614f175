// The application's title, the error box's text, the push button's keys and the tab order, as
// tables.
#include <gtest/gtest.h>

#include <string>

#include <pendulix/rules/keyboard_rules.h>
#include <pendulix/rules/message_for_display.h>
#include <pendulix/rules/title.h>

using namespace pendulix;

namespace {

// ASCII-only lower-casing stands in for the platform's case mapping, which is the front end's.
std::u16string AsciiLower(std::u16string_view text) {
    std::u16string lower(text);
    for (char16_t& c : lower)
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
    return lower;
}

}  // namespace

TEST(TitleFromExecutablePath, KeepsTheNameBeforeTheFirstDotWithTheRestLowerCased) {
    struct Case {
        const char* name;
        std::u16string path;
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
        {"empty path", u"", u'/', u""},
        {"path ending in a separator", u"C:\\Apps\\", u'\\', u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TitleFromExecutablePath(c.path, c.separator, AsciiLower), c.title) << c.name;
}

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

TEST(ActionOfKeyOnButton, EnterClicksOnlyAloneAndArrowsMoveTheFocus) {
    const KeyModifiers none{}, shift{.Shift = true}, ctrl{.Ctrl = true}, alt{.Alt = true};
    struct Case {
        const char* name;
        ButtonKey key;
        KeyModifiers modifiers;
        ButtonKeyAction action;
    };
    const Case cases[] = {
        {"Enter", ButtonKey::Enter, none, ButtonKeyAction::Click},
        {"Shift+Enter", ButtonKey::Enter, shift, ButtonKeyAction::Swallow},
        {"Ctrl+Enter", ButtonKey::Enter, ctrl, ButtonKeyAction::Swallow},
        {"Alt+Enter", ButtonKey::Enter, alt, ButtonKeyAction::Swallow},
        {"Space is the button's own", ButtonKey::Space, none, ButtonKeyAction::PassOn},
        {"Left", ButtonKey::Left, none, ButtonKeyAction::FocusPrevious},
        {"Up", ButtonKey::Up, none, ButtonKeyAction::FocusPrevious},
        {"Right", ButtonKey::Right, none, ButtonKeyAction::FocusNext},
        {"Down", ButtonKey::Down, none, ButtonKeyAction::FocusNext},
        {"Shift+Down still moves", ButtonKey::Down, shift, ButtonKeyAction::FocusNext},
        {"Alt+Down belongs to the system", ButtonKey::Down, alt, ButtonKeyAction::Swallow},
        {"Alt+Left", ButtonKey::Left, alt, ButtonKeyAction::Swallow},
        {"Escape and the rest are not the button's", ButtonKey::Other, none,
         ButtonKeyAction::PassOn},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActionOfKeyOnButton(c.key, c.modifiers), c.action) << c.name;
}

// Edit1, Edit2, Edit3, Edit4 (disabled), Button1 as 0 to 4: the cycle skips Edit4 both ways and
// wraps.
TEST(NextInTabOrder, SkipsWhatCannotTakeTheFocusAndWraps) {
    const std::vector<int> window{0, 1, 2, 3, 4};
    const auto enabled = [](int control) { return control != 3; };
    struct Case {
        int from;
        bool forward;
        int next;
    };
    const Case cases[] = {{0, true, 1},  {2, true, 4},  {4, true, 0},
                          {0, false, 4}, {4, false, 2}, {1, false, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(NextInTabOrder(window, c.from, c.forward, enabled), c.next)
            << "from " << c.from << (c.forward ? " forward" : " backward");
    const auto onlyTheFirst = [](int control) { return control == 0; };
    EXPECT_EQ(NextInTabOrder(std::vector{0, 1, 2}, 0, true, onlyTheFirst), 0);
    EXPECT_EQ(NextInTabOrder(std::vector{0}, 0, false, enabled), 0);
    EXPECT_EQ(NextInTabOrder(window, 7, true, enabled), 7) << "a control that is not listed";
}
