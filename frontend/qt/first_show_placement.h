// Placing the main window at the centre of the whole desktop when it is first shown.
#pragma once

#include <QRect>

class QWidget;

namespace pendulix {

// The rectangle spanning all screens.
QRect DesktopRect();

// Moves `window` to the desktop centre just before it first becomes visible, and never again.
void PlaceAtDesktopCentreOnFirstShow(QWidget* window);

}  // namespace pendulix
