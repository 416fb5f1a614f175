// Placing the main window at the centre of the whole desktop when it is first shown.
#pragma once

class QWidget;

namespace pendulix {

// Moves `window`, frame included, to the centre of the desktop that spans every screen.
void PlaceAtDesktopCentre(QWidget* window);

// Moves `window` there just before it first becomes visible, and never again: Qt shows a window
// itself.
void PlaceAtDesktopCentreOnFirstShow(QWidget* window);

}  // namespace pendulix
