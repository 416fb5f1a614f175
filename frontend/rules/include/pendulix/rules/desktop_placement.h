// Where the main window goes when it is first shown: the centre of the whole desktop.
#pragma once

#include <pendulix/rules/geometry.h>

namespace pendulix {

// The outer top-left corner that centres a window of outer size `window` (frame and title bar
// included) on `desktop`, the rectangle spanning every monitor. Halves are taken by integer
// division truncating toward zero, and the corner never lies left of or above the desktop.
//   DesktopCentre({0, 0, 1920, 1080}, {601, 251}) -> (660, 415)
//   DesktopCentre({-1280, 0, 3200, 1080}, {600, 250}) -> (20, 415)
//   DesktopCentre({0, 0, 500, 1080}, {600, 250}) -> (0, 415)
Point DesktopCentre(Rect desktop, Size window);

}  // namespace pendulix
