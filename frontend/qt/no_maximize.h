// A window without a maximize button that does not stay maximized, whoever maximizes it.
#pragma once

class QWidget;

namespace pendulix {

// The window asks the platform for no maximize button; where the platform maximizes it anyway (a
// window manager that ignores the request and maximizes on a title-bar double click, or any other
// request), the window is restored to its size and place at once.
void KeepUnmaximized(QWidget* window);

}  // namespace pendulix
