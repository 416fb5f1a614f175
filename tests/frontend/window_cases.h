// Cases both windows are held to, written once: each window's tests drive them with their own
// toolkit's keys and read back with their own calls.
#pragma once

#include <string_view>

namespace window_cases {

// A thrown object that is no Exception, with a what() in UTF-8 as the program's own reports give
// it, and the text its last-resort box shows.
inline constexpr std::string_view ForeignFailureWhat = "disco em chamas: n\xC3\xA3o \xE2\x82\xAC";
inline constexpr std::u16string_view ForeignFailureShown = u"disco em chamas: n\u00E3o \u20AC";

enum class Key { Enter, KeypadEnter, Space, Escape, Up, Left, Down, Right, C, Insert };

struct Modifiers {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

// A key pressed while Button1 has the focus, with 4, 1500 and 3000 in the fields: whether it
// calculates, which control has the focus afterwards, and whether it puts the result on the
// clipboard (any other key leaves the clipboard as it was).
struct ButtonKeyCase {
    const char* Name;
    window_cases::Key Key;
    window_cases::Modifiers Modifiers;
    bool Calculates;
    const char* FocusAfter;
    bool CopiesResult = false;
};

inline constexpr ButtonKeyCase ButtonKeyCases[] = {
    {"Enter", Key::Enter, {}, true, "Button1"},
    {"keypad Enter", Key::KeypadEnter, {}, true, "Button1"},
    {"Space", Key::Space, {}, true, "Button1"},
    {"Ctrl+Enter", Key::Enter, {.Ctrl = true}, false, "Button1"},
    {"Shift+Enter", Key::Enter, {.Shift = true}, false, "Button1"},
    {"Alt+Enter", Key::Enter, {.Alt = true}, false, "Button1"},
    {"Escape", Key::Escape, {}, false, "Button1"},
    {"Up", Key::Up, {}, false, "Edit3"},
    {"Left", Key::Left, {}, false, "Edit3"},
    {"Down wraps", Key::Down, {}, false, "Edit1"},
    {"Right wraps", Key::Right, {}, false, "Edit1"},
    {"Alt+Down", Key::Down, {.Alt = true}, false, "Button1"},
    {"Ctrl+C", Key::C, {.Ctrl = true}, false, "Button1", true},
    {"C alone", Key::C, {}, false, "Button1"},
    {"Ctrl+Insert", Key::Insert, {.Ctrl = true}, false, "Button1", true},
    {"Shift+Insert", Key::Insert, {.Shift = true}, false, "Button1"},
};

// The result of 4, 1500 and 3000 with '.' and ','.
inline constexpr std::u16string_view ButtonKeyResult = u"1,125,000.00";

}  // namespace window_cases
