/*
 * Centres a window by its outer size, leaving its size, stacking order and activation alone.
 */
#include "first_show_placement.h"

#include <pendulix/rules/desktop_placement.h>

#include "geometry_conversion.h"

namespace pendulix {

void PlaceAtDesktopCentre(HWND window) {
    RECT outer;
    GetWindowRect(window, &outer);
    // The origin can be negative, when a monitor lies left of or above the primary one.
    const Rect desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                       GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    const POINT corner = ToPOINT(DesktopCentre(desktop, SizeOfRECT(outer)));
    SetWindowPos(window, nullptr, corner.x, corner.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace pendulix
