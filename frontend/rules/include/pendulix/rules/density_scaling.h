// Adapting a layout made for one screen density to the density of the screen in use.
//
// The layout was drawn at DesignDpi, where the window font's text "0" measured DesignTextHeight
// pixels. On another screen the window font first follows the density; the measure m of its "0"
// then gives the ratio r = m / DesignTextHeight by which positions, sizes and the other fonts
// grow. [x] below is x rounded to the nearest integer, halves away from zero; every step is
// exact integer arithmetic, so no tie is ever decided by a binary fraction.
#pragma once

#include <pendulix/rules/geometry.h>

namespace pendulix {

inline constexpr int DesignDpi = 96;
inline constexpr int DesignTextHeight = 14;

// [numerator / denominator] for a positive denominator.
//   RoundedQuotient(33, 2) -> 17     RoundedQuotient(-33, 2) -> -17
//   RoundedQuotient(55, 4) -> 14
int RoundedQuotient(long long numerator, long long denominator);

// The window font's pixel height on a screen of `dpi`: unchanged at the design density,
// [height × dpi / 96] elsewhere.
//   ScaledWindowFontHeight(11, 120) -> 14     ScaledWindowFontHeight(11, 144) -> 17
int ScaledWindowFontHeight(int designHeight, int dpi);

// A control's rectangle for the measure m: left and top scale on their own, and the right and
// bottom edges scale so that neighbouring controls keep touching where they touched. The width
// is therefore [right × r] − [left × r], which can differ by one from [width × r].
//   ScaledControlRect({471, 159, 90, 40}, 16) -> {538, 182, 103, 45}
//   ScaledControlRect({471, 159, 90, 40}, 18) -> {606, 204, 115, 52}   ([90 × 18/14] is 116)
Rect ScaledControlRect(Rect designRect, int m);

// The pixel height of a font of the control's own for the measure m: through whole points at
// `dpi`, as the platform holds font sizes. p = [h × 72 / dpi], p' = [p × m / 14],
// result = [p' × dpi / 72].
//   ScaledOwnFontHeight(16, 120, 16) -> 18
int ScaledOwnFontHeight(int height, int dpi, int m);

// The client area for the measure m.
//   ScaledClientSize({584, 214}, 16) -> {667, 245}
Size ScaledClientSize(Size designSize, int m);

}  // namespace pendulix
