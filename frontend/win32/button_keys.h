// What Enter and the arrow keys do on a push button, which the dialog manager would otherwise
// take for itself.
#pragma once

#include <windows.h>

#include <functional>

namespace pendulix {

// From now on, while `button` has the focus: Enter alone clicks it (with Shift, Ctrl or Alt it
// does nothing), the arrow keys move the focus back (Left, Up) or on (Right, Down) along the tab
// order, and Ctrl+C copies the result once SetOnCopy has said how. Space stays the button's own.
void InstallButtonKeys(HWND button);

// Makes `copy` what Ctrl+C on `button`, whose keys are installed, does. Throws when they are not.
void SetOnCopy(HWND button, std::function<void()> copy);

}  // namespace pendulix
