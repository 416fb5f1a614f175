// What the keys do: Tab anywhere in the window, the keys on the push button, and where the focus
// goes when it moves along the tab order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include <pendulix/rules/form_definition.h>

namespace pendulix {

// The keys the rules decide on, on the push button and in an entry field.
enum class ButtonKey { Enter, Space, Left, Up, Right, Down, C, Insert, Other };

struct KeyModifiers {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

enum class TabKeyAction {
    FocusNext,      // the focus goes to the next control in tab order, wrapping
    FocusPrevious,  // ... to the previous one
    Nothing,        // the focus stays, and the window's own walk of the tab stops leaves the key
};

// Tab pressed on any control of the window: with neither Ctrl nor Alt held it moves the focus
// forward, with Shift back; with Ctrl or Alt it moves nothing, and the toolkit's walk must not
// take it either (a dialog manager moves the focus with Ctrl too): Alt+Tab is the system's switch
// between windows, Ctrl+Tab a browser's between its tabs.
//   ActionOfTabKey({}) -> FocusNext
//   ActionOfTabKey({.Shift = true}) -> FocusPrevious
//   ActionOfTabKey({.Ctrl = true}) -> Nothing
//   ActionOfTabKey({.Shift = true, .Alt = true}) -> Nothing
TabKeyAction ActionOfTabKey(KeyModifiers modifiers);

enum class ButtonKeyAction {
    Click,          // the button is clicked
    FocusPrevious,  // the focus goes to the previous control in tab order
    FocusNext,      // ... to the next one, wrapping
    Swallow,        // nothing happens, and the key goes no further
    CopyResult,     // the result field's text goes to the clipboard; while the field is empty
                    // there is nothing to copy, and the clipboard keeps what it holds
    PassOn,         // the platform handles it (Space: the button's own press-and-release click)
};

// While the button has the focus: Enter with no Shift, Ctrl or Alt clicks it, and with any of
// them does nothing; Left and Up move the focus back, Right and Down forward, and with Alt held
// they do nothing and go no further; Ctrl+C or Ctrl+Insert alone copies the result, which the user
// can neither select nor focus where it is shown. There is no default or cancel button, so nothing
// else is the button's business.
//   ActionOfKeyOnButton(Enter, {}) -> Click
//   ActionOfKeyOnButton(Enter, {.Ctrl = true}) -> Swallow
//   ActionOfKeyOnButton(Up, {}) -> FocusPrevious
//   ActionOfKeyOnButton(Down, {.Alt = true}) -> Swallow
//   ActionOfKeyOnButton(C, {.Ctrl = true}) -> CopyResult
//   ActionOfKeyOnButton(Insert, {.Ctrl = true}) -> CopyResult
ButtonKeyAction ActionOfKeyOnButton(ButtonKey key, KeyModifiers modifiers);

// Whether the button takes `key` with `modifiers` for itself, rather than leave it to the
// platform: every key ActionOfKeyOnButton gives an action of its own, or swallows. A platform
// whose dialog keys would otherwise take such a key (Enter, the arrows) claims it from them.
//   ButtonClaimsKey(Enter, {.Ctrl = true}) -> true     ButtonClaimsKey(Space, {}) -> false
//   ButtonClaimsKey(C, {.Ctrl = true}) -> true         ButtonClaimsKey(C, {}) -> false
bool ButtonClaimsKey(ButtonKey key, KeyModifiers modifiers);

// What the user points with, first of all: a mouse or a touchpad, or a finger on a touch screen.
enum class PrimaryPointer { Fine, Coarse };

enum class FieldKeyAction {
    PassOn,     // the field's own: the platform handles it (Enter: nothing, as there is no
                // default button)
    FocusNext,  // the focus goes on to the next control in tab order, as Tab moves it
    PressNext,  // the focus goes on to the next control, a push button, which is clicked
};

// What `key` pressed with `modifiers` in an entry field does, where `next` is the kind of the
// control Tab would move on to. With a fine pointer, nothing: the desktop's Enter in a field does
// nothing. On a touch screen, whose on-screen keyboard shows Enter as "next" or "go", Enter alone
// moves on along the tab order: to the next field, or, from the last one, to the button, which it
// presses as a tap would (the focus is on the button, so the keyboard closes, and the result or
// the box shows). Every other key is the field's.
//   ActionOfKeyInField(Enter, {}, Coarse, Edit) -> FocusNext
//   ActionOfKeyInField(Enter, {}, Coarse, Button) -> PressNext
//   ActionOfKeyInField(Enter, {}, Fine, Button) -> PassOn
//   ActionOfKeyInField(Enter, {.Shift = true}, Coarse, Edit) -> PassOn
//   ActionOfKeyInField(Space, {}, Coarse, Button) -> PassOn
FieldKeyAction ActionOfKeyInField(ButtonKey key, KeyModifiers modifiers, PrimaryPointer pointer,
                                  ControlKind next);

// The control that Tab (forward) or Shift+Tab reaches from `from` among `controls`, listed in tab
// order, of which only those that `takesFocus` accepts (visible, enabled, a tab stop) count; wraps
// at both ends. `from` itself when no other control takes the focus, or when it is not listed.
// With Edit1, Edit2, Edit3, Edit4 (disabled) and Button1 listed:
//   NextInTabOrder(controls, Button1, true, takesFocus) -> Edit1
//   NextInTabOrder(controls, Edit1, false, takesFocus) -> Button1
template <class Control, class TakesFocus>
Control NextInTabOrder(const std::vector<Control>& controls, Control from, bool forward,
                       TakesFocus takesFocus) {
    const auto at = std::find(controls.begin(), controls.end(), from);
    if (at == controls.end())
        return from;
    const std::size_t count = controls.size();
    const std::size_t index = static_cast<std::size_t>(at - controls.begin());
    for (std::size_t step = 1; step < count; ++step) {
        const Control& next = controls[(forward ? index + step : index + count - step) % count];
        if (takesFocus(next))
            return next;
    }
    return from;
}

}  // namespace pendulix
