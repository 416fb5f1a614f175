// Placing the main window at the centre of the whole desktop when it is first shown.
#pragma once

class QWidget;

namespace pendulix {

// Moves `window` to the desktop centre just before it first becomes visible, and never again.
void PlaceAtDesktopCentreOnFirstShow(QWidget* window);

}  // namespace pendulix
