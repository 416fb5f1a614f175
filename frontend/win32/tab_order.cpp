/*
 * Walks a window's direct children in sibling order, which is the dialog manager's tab order, to
 * find where the focus can go, and hands it over as Tab would.
 */
#include "tab_order.h"

#include <vector>

namespace pendulix {

namespace {

std::vector<HWND> TabStops(HWND window) {
    std::vector<HWND> stops;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetWindowLongW(child, GWL_STYLE) & WS_TABSTOP)
            stops.push_back(child);
    }
    return stops;
}

}  // namespace

bool TakesFocus(HWND control) {
    // IsWindowVisible looks at the parents too, so no control of a hidden window qualifies.
    return IsWindowVisible(control) && IsWindowEnabled(control) &&
           (GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP);
}

HWND FirstInTabOrder(HWND window) {
    for (HWND control : TabStops(window))
        if (TakesFocus(control))
            return control;
    return nullptr;
}

void FocusFromKeyboard(HWND control) {
    if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageW(control, EM_SETSEL, 0, -1);
    SetFocus(control);
}

}  // namespace pendulix
