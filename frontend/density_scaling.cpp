/*
 * Converts design sizes to the screen's density in integer arithmetic, rounding through
 * RoundedQuotient. Window fonts follow the dpi directly, while positions, sizes and control fonts
 * follow m, a text height that CalibratedMeasure can derive from two measurements.
 */
#include "density_scaling.h"

#include <cstdlib>

namespace pendulix {

int RoundedQuotient(long long numerator, long long denominator) {
    // Halves round away from zero: -7 / 2 gives (14 + 2) / 4 = 4, then -4. The denominator must be
    // positive.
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

QRect ScaledControlRect(const QRect& designRect, int m) {
    const auto scale = [m](int value) { return ScaledByMeasure(value, m); };
    const int left = scale(designRect.left());
    const int top = scale(designRect.top());
    // The right edge is scaled and the left subtracted, so controls that touch in the design still
    // touch; scaling the width alone could open a one-pixel gap.
    const int width = scale(designRect.left() + designRect.width()) - left;
    const int height = scale(designRect.top() + designRect.height()) - top;
    return {left, top, width, height};
}

int ScaledOwnFontHeight(int height, int dpi, int m) {
    // Rounding to whole points can change the height even at ratio 1: at 96 dpi, 14 pixels become
    // 11 points and then 15 pixels.
    const int points = RoundedQuotient(static_cast<long long>(height) * 72, dpi);
    const int scaledPoints = ScaledByMeasure(points, m);
    return RoundedQuotient(static_cast<long long>(scaledPoints) * dpi, 72);
}

QSize ScaledClientSize(const QSize& designSize, int m) {
    return {ScaledByMeasure(designSize.width(), m), ScaledByMeasure(designSize.height(), m)};
}

int CalibratedMeasure(int designValue, int measuredNow, int measuredAtDesign) {
    if (measuredAtDesign <= 0)
        return designValue;
    return RoundedQuotient(static_cast<long long>(designValue) * measuredNow, measuredAtDesign);
}

}  // namespace pendulix
