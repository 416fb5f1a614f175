// The window rules' plain positions and sizes as Qt's, and back: the one place they are converted.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <pendulix/rules/geometry.h>

namespace pendulix {

inline QRect ToQRect(Rect rect) {
    return {rect.Left, rect.Top, rect.Width, rect.Height};
}
inline QSize ToQSize(Size size) {
    return {size.Width, size.Height};
}
inline QPoint ToQPoint(Point point) {
    return {point.X, point.Y};
}
inline Rect FromQRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}
inline Size FromQSize(const QSize& size) {
    return {size.width(), size.height()};
}

}  // namespace pendulix
