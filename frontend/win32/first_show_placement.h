// Placing the main window at the centre of the whole desktop when it is first shown.
#pragma once

#include <windows.h>

namespace pendulix {

// Moves `window`, frame included, to the centre of the desktop that spans every monitor.
void PlaceAtDesktopCentre(HWND window);

}  // namespace pendulix
