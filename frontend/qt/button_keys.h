// The push button's keys, as the window rules decide them, on Qt's key events.
#pragma once

#include <functional>

class QPushButton;

namespace pendulix {

// Installs the button key rules on `button`: Enter clicks (with no Shift, Ctrl or Alt), the
// arrows move the focus along the tab order, Ctrl+C copies the result once SetOnCopy has said
// how; Qt's own handling stays for Space and Tab.
void InstallButtonKeys(QPushButton* button);

// Makes `copy` what Ctrl+C on `button`, whose keys are installed, does. Throws when they are not.
void SetOnCopy(QPushButton* button, std::function<void()> copy);

}  // namespace pendulix
