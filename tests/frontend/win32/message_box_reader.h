// Reading a system message box back: its title, text, buttons and whether it shows an icon.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct ShownBox {
    std::wstring Caption;
    std::wstring Text;
    std::vector<std::wstring> Buttons;
    bool HasIcon = false;
};

// The text of a window of this or another process; empty when it does not answer in 30 seconds.
inline std::wstring AnsweredText(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 30000, &length))
        return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_NORMAL, 30000, &copied))
        return {};
    text.resize(copied);
    return text;
}

inline bool IsWindowOfClass(HWND window, const wchar_t* className) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return _wcsicmp(name, className) == 0;
}

// The box's text is its one static control that is not the icon.
inline ShownBox ReadMessageBox(HWND box) {
    ShownBox shown;
    shown.Caption = AnsweredText(box);
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowOfClass(child, L"Static")) {
            if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                shown.HasIcon = true;
            else if (std::wstring text = AnsweredText(child); !text.empty())
                shown.Text = text;
        } else if (IsWindowOfClass(child, L"Button") && IsWindowVisible(child)) {
            shown.Buttons.push_back(AnsweredText(child));
        }
    }
    return shown;
}
