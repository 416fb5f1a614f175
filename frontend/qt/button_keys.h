// The push button's keys, as the window rules decide them, on Qt's key events.
#pragma once

class QPushButton;

namespace pendulix {

// Installs the button key rules on `button`: Enter clicks (with no Shift, Ctrl or Alt), the
// arrows move the focus along the tab order; Qt's own handling stays for Space and Tab.
void InstallButtonKeys(QPushButton* button);

}  // namespace pendulix
