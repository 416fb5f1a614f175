// Cases the front ends are held to, written once: each one's tests drive them with their own
// toolkit's keys and read back with their own calls.
#pragma once

#include <string_view>

namespace window_cases {

// A thrown object that is no Exception, with a what() in UTF-8 as the program's own reports give
// it, and the text its last-resort box shows.
inline constexpr std::string_view ForeignFailureWhat = "disco em chamas: n\xC3\xA3o \xE2\x82\xAC";
inline constexpr std::u16string_view ForeignFailureShown = u"disco em chamas: n\u00E3o \u20AC";

enum class Key { Enter, KeypadEnter, Space, Escape, Up, Left, Down, Right, C, Insert, Tab };

struct Modifiers {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    // The Command key, which a browser reports, and a Mac's user presses where others press Ctrl;
    // the desktop windows' tests have no such key, and leave its rows out.
    bool Meta = false;
    // Caps Lock on: it changes the letter a key types, not the key.
    bool CapsLock = false;
};

// A key pressed while Button1 has the focus, with 4, 1500 and 3000 in the fields: whether it
// calculates, which control has the focus afterwards (an entry field with its whole text
// selected, so that typing replaces it), and whether it puts the result on the clipboard (any
// other key leaves the clipboard as it was).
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
    {"Ctrl+C with Caps Lock", Key::C, {.Ctrl = true, .CapsLock = true}, false, "Button1", true},
    {"C with Caps Lock", Key::C, {.CapsLock = true}, false, "Button1"},
    {"Enter with Caps Lock", Key::Enter, {.CapsLock = true}, true, "Button1"},
    {"Meta+C", Key::C, {.Meta = true}, false, "Button1", true},
    {"Meta+Enter", Key::Enter, {.Meta = true}, false, "Button1"},
    {"Tab wraps", Key::Tab, {}, false, "Edit1"},
    {"Shift+Tab", Key::Tab, {.Shift = true}, false, "Edit3"},
    {"Ctrl+Tab", Key::Tab, {.Ctrl = true}, false, "Button1"},
    {"Alt+Tab is the system's", Key::Tab, {.Alt = true}, false, "Button1"},
};

// The densities every front end is laid out at in its tests: the design's, the desktops' usual
// 125 % and 150 %, and the densities of a page zoomed to 90 %, 110 % and 175 %, which the
// density rule rounds from 86.4, 105.6 and 168 rather than cuts.
inline constexpr int LayoutDensities[] = {96, 120, 144, 86, 106, 168};

// The result of 4, 1500 and 3000 with '.' and ','.
inline constexpr std::u16string_view ButtonKeyResult = u"1,125,000.00";

}  // namespace window_cases
