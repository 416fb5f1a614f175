// What Enter and the arrow keys do on a push button, which the dialog manager would otherwise
// take for itself.
#pragma once

#include <windows.h>

namespace pendulix {

// From now on, while `button` has the focus: Enter alone clicks it (with Shift, Ctrl or Alt it
// does nothing), and the arrow keys move the focus back (Left, Up) or on (Right, Down) along the
// tab order. Space stays the button's own.
void InstallButtonKeys(HWND button);

}  // namespace pendulix
