#include <algorithm>

#include <pendulix/rules/desktop_placement.h>

namespace pendulix {

Point DesktopCentre(Rect desktop, Size window) {
    // C++ division truncates toward zero, which is the rounding wanted here.
    const int x = desktop.Width / 2 + desktop.Left - window.Width / 2;
    const int y = desktop.Height / 2 + desktop.Top - window.Height / 2;
    return {std::max(x, desktop.Left), std::max(y, desktop.Top)};
}

}  // namespace pendulix
