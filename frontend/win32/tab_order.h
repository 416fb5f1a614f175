// The keyboard focus among a window's controls, as the dialog manager gives it for Tab.
#pragma once

#include <windows.h>

namespace pendulix {

// The first control of `window` in tab order that can take the focus (visible, enabled, a tab
// stop); null when none can.
HWND FirstInTabOrder(HWND window);

// Whether the keyboard can reach `control` now: visible, enabled and a tab stop.
bool TakesFocus(HWND control);

// Gives `control` the focus as the keyboard does: an entry field selects its whole text, so that
// typing replaces it.
void FocusFromKeyboard(HWND control);

}  // namespace pendulix
