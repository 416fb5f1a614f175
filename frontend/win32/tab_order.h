// Moving the keyboard focus among a window's controls in tab order, the order the dialog manager
// walks for Tab: the window order of the controls that are tab stops.
#pragma once

#include <windows.h>

namespace pendulix {

// The first control of `window` in tab order that can take the focus (visible, enabled, a tab
// stop); null when none can.
HWND FirstInTabOrder(HWND window);

// Gives the focus to the next control after `from` in tab order that can take it, or the previous
// one, wrapping at both ends, as if from the keyboard.
void MoveFocusAlongTabOrder(HWND from, bool forward);

// Gives `control` the focus as the keyboard does: an entry field selects its whole text, so that
// typing replaces it.
void FocusFromKeyboard(HWND control);

}  // namespace pendulix
