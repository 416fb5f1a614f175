// Where the main window goes when it is first shown: the centre of the whole desktop.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace pendulix {

// The outer top-left corner that centres a window of outer size `window` on `desktop` (the
// rectangle spanning every screen). Halves are taken by integer division truncating toward zero,
// and the corner never lies left of or above the desktop.
//   DesktopCentre({0, 0, 1920, 1080}, {601, 251}) -> (660, 415)
//   DesktopCentre({-1280, 0, 3200, 1080}, {600, 250}) -> (20, 415)
QPoint DesktopCentre(const QRect& desktop, const QSize& window);

// The rectangle spanning all screens.
QRect DesktopRect();

// Moves `window` to the desktop centre just before it first becomes visible, and never again.
void PlaceAtDesktopCentreOnFirstShow(QWidget* window);

}  // namespace pendulix
