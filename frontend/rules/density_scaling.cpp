/*
 * Scales design-time fonts, rectangles and sizes to the screen, with every result rounded by
 * RoundedQuotient. The window font follows the dpi; controls and the client area follow the
 * measured text height m.
 */
#include <cstdlib>

#include <pendulix/rules/density_scaling.h>

namespace pendulix {

int RoundedQuotient(long long numerator, long long denominator) {
    // Rounds halves away from zero by working on the magnitude: 5 / 2 gives (10 + 2) / 4 = 3, and
    // -5 / 2 gives -3. The denominator must be positive.
    const long long magnitude = (2 * std::llabs(numerator) + denominator) / (2 * denominator);
    return static_cast<int>(numerator < 0 ? -magnitude : magnitude);
}

int ScaledWindowFontHeight(int designHeight, int dpi) {
    if (dpi == DesignDpi)
        return designHeight;
    return RoundedQuotient(static_cast<long long>(designHeight) * dpi, DesignDpi);
}

namespace {

// A design value in the ratio of the measured text height m to the design height.
int ScaledByMeasure(int value, int m) {
    return RoundedQuotient(static_cast<long long>(value) * m, DesignTextHeight);
}

}  // namespace

Rect ScaledControlRect(Rect designRect, int m) {
    const int left = ScaledByMeasure(designRect.Left, m);
    const int top = ScaledByMeasure(designRect.Top, m);
    // Edges are scaled and the size is their difference, so controls that touch in the design
    // still touch.
    return {left, top, ScaledByMeasure(designRect.Right(), m) - left,
            ScaledByMeasure(designRect.Bottom(), m) - top};
}

int ScaledOwnFontHeight(int height, int dpi, int m) {
    // Goes through whole points: at 96 dpi a height of 13 is 9.75, so 10 points.
    const int points = RoundedQuotient(static_cast<long long>(height) * 72, dpi);
    const int scaledPoints = ScaledByMeasure(points, m);
    return RoundedQuotient(static_cast<long long>(scaledPoints) * dpi, 72);
}

Size ScaledClientSize(Size designSize, int m) {
    return {ScaledByMeasure(designSize.Width, m), ScaledByMeasure(designSize.Height, m)};
}

}  // namespace pendulix
