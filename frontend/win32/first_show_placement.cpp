#include "first_show_placement.h"

#include <pendulix/rules/desktop_placement.h>

#include "geometry_conversion.h"

namespace pendulix {

POINT DesktopCentreCorner(Size outer) {
    const Rect desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                       GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    return ToPOINT(DesktopCentre(desktop, outer));
}

void PlaceAtDesktopCentre(HWND window, const std::optional<Rect>& madeAt) {
    RECT outer;
    GetWindowRect(window, &outer);
    const Size size = SizeOfRECT(outer);
    if (madeAt == Rect{outer.left, outer.top, size.Width, size.Height})
        return;
    const POINT corner = DesktopCentreCorner(size);
    SetWindowPos(window, nullptr, corner.x, corner.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace pendulix
