// Placing the main window at the centre of the whole desktop when it is first shown.
#pragma once

#include <windows.h>

#include <optional>

#include <pendulix/rules/geometry.h>

namespace pendulix {

// Where a window of `outer` size, frame included, stands at the centre of the desktop that spans
// every monitor: its top-left corner.
POINT DesktopCentreCorner(Size outer);

// Moves `window`, frame included, to the centre of the desktop, unless it stands at `madeAt`
// still, where it was made centred at the size it has: asking for the desktop costs a tenth of a
// millisecond a measure under wine, and a move most of one.
void PlaceAtDesktopCentre(HWND window, const std::optional<Rect>& madeAt = std::nullopt);

}  // namespace pendulix
