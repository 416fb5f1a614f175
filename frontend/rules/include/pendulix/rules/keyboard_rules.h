// What the keys do on the push button, and where the focus goes when it moves along the tab order.
#pragma once

#include <vector>

namespace pendulix {

enum class ButtonKey { Enter, Space, Left, Up, Right, Down, Other };

struct KeyModifiers {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

enum class ButtonKeyAction {
    Click,          // the button is clicked
    FocusPrevious,  // the focus goes to the previous control in tab order
    FocusNext,      // ... to the next one, wrapping
    Swallow,        // nothing happens, and the key goes no further
    PassOn,         // the platform handles it (Space: the button's own press-and-release click)
};

// While the button has the focus: Enter with no Shift, Ctrl or Alt clicks it, and with any of
// them does nothing; Left and Up move the focus back, Right and Down forward, unless Alt is held
// (then the arrows belong to the system). There is no default or cancel button, so nothing else
// is the button's business.
//   ActionOfKeyOnButton(Enter, {}) -> Click     ActionOfKeyOnButton(Enter, {.Ctrl = true}) ->
//   Swallow ActionOfKeyOnButton(Up, {}) -> FocusPrevious     ActionOfKeyOnButton(Down, {.Alt =
//   true}) -> Swallow
ButtonKeyAction ActionOfKeyOnButton(ButtonKey key, KeyModifiers modifiers);

// The index of the control that Tab (forward) or Shift+Tab reaches from `from`, among controls
// listed in tab order, of which only those with `takesFocus` set (visible, enabled, a tab stop)
// count; wraps at both ends. `from` itself when no other control takes the focus.
//   NextInTabOrder({true, true, true, false, true}, 4, true) -> 0
//   NextInTabOrder({true, true, true, false, true}, 0, false) -> 4
int NextInTabOrder(const std::vector<bool>& takesFocus, int from, bool forward);

}  // namespace pendulix
