// The window rules' plain positions and sizes as Win32's, and back: the one place they are
// converted.
#pragma once

#include <windows.h>

#include <pendulix/rules/geometry.h>

namespace pendulix {

inline RECT ToRECT(Rect rect) {
    return {rect.Left, rect.Top, rect.Right(), rect.Bottom()};
}
inline Size SizeOfRECT(const RECT& rect) {
    return {rect.right - rect.left, rect.bottom - rect.top};
}
inline Size FromSIZE(SIZE size) {
    return {size.cx, size.cy};
}
inline POINT ToPOINT(Point point) {
    return {point.X, point.Y};
}

}  // namespace pendulix
