// The yardstick for Pendulix.exe's start-up: a bare Win32 window with the main window's nine
// controls, in the visual styles of the program's manifest, with their texts, fonts and text
// colours at their places, all from the form's table at the design density, and nothing else: one
// window class, one window, one message loop. Built BARE_EMPTY, it is the least a Win32 program
// does to show a window of that size, without the manifest.
#include <windows.h>

#include <string>
#include <vector>

#include <pendulix/rules/form_definition.h>

namespace {

std::wstring Wide(const std::u16string& text) {
    return {text.begin(), text.end()};
}

// The colours the labels' WM_CTLCOLORSTATIC answers, by control.
std::vector<std::pair<HWND, COLORREF>> TextColours;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CTLCOLORSTATIC:
            for (const auto& [control, colour] : TextColours) {
                if (control == reinterpret_cast<HWND>(lParam)) {
                    SetTextColor(reinterpret_cast<HDC>(wParam), colour);
                    SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
                    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
                }
            }
            break;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

#ifndef BARE_EMPTY
HFONT Font(const pendulix::FontDefinition& font) {
    return CreateFontW(-font.PixelHeight, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                       FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Wide(font.Family).c_str());
}

void CreateControls(const pendulix::FormDefinition& form, HWND window, HINSTANCE instance) {
    std::vector<std::pair<pendulix::FontDefinition, HFONT>> fonts;
    for (const pendulix::ControlDefinition& control : form.Controls) {
        const wchar_t* className = L"STATIC";
        DWORD style = WS_CHILD | WS_VISIBLE, exStyle = 0;
        switch (control.Kind) {
            case pendulix::ControlKind::Label:
                style |= SS_LEFTNOWORDWRAP;
                break;
            case pendulix::ControlKind::Edit:
                className = L"EDIT";
                style |= WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
                exStyle = WS_EX_CLIENTEDGE;
                break;
            case pendulix::ControlKind::Button:
                className = L"BUTTON";
                style |= WS_TABSTOP | BS_PUSHBUTTON;
                break;
        }
        if (!control.Enabled)
            style |= WS_DISABLED;
        const HWND created =
            CreateWindowExW(exStyle, className, Wide(control.Text).c_str(), style,
                            control.Bounds.Left, control.Bounds.Top, control.Bounds.Width,
                            control.Bounds.Height, window, nullptr, instance, nullptr);
        const pendulix::FontDefinition& font = control.Font ? *control.Font : form.Font;
        HFONT made = nullptr;
        for (const auto& [defined, existing] : fonts)
            if (defined == font)
                made = existing;
        if (made == nullptr)
            made = fonts.emplace_back(font, Font(font)).second;
        SendMessageW(created, WM_SETFONT, reinterpret_cast<WPARAM>(made), FALSE);
        if (control.TextColor)
            TextColours.emplace_back(created, RGB(control.TextColor->Red, control.TextColor->Green,
                                                  control.TextColor->Blue));
    }
}
#endif

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    const pendulix::FormDefinition& form = pendulix::Form17Definition;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);
    // The main window's frame: title-bar buttons, help and taskbar button as the form asks.
    constexpr DWORD style =
        WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX;
    constexpr DWORD exStyle = WS_EX_CONTEXTHELP | WS_EX_APPWINDOW;
    RECT outer{0, 0, form.ClientSize.Width, form.ClientSize.Height};
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    HWND window = CreateWindowExW(exStyle, L"BareWindow", Wide(form.Caption).c_str(), style,
                                  CW_USEDEFAULT, CW_USEDEFAULT, outer.right - outer.left,
                                  outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
#ifndef BARE_EMPTY
    CreateControls(form, window, instance);
#endif
    ShowWindow(window, showCommand);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
