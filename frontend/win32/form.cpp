#include "form.h"

#include <commctrl.h>

#include <string>
#include <utility>

#include <pendulix/exceptions.h>
#include <pendulix/rules/desktop_placement.h>

#include "application.h"
#include "control_ids.h"
#include "geometry_conversion.h"
#include "system_error.h"
#include "tab_order.h"
#include "wide_text.h"
#include "window_icon.h"

namespace pendulix {

namespace {

// A sizeable frame with a title bar, and the title-bar buttons the border icons ask for. Without
// a maximize box the system draws the maximize button disabled beside the minimize button, and a
// double click on the title bar does nothing. The context-help style shows no button beside a
// minimize button.
DWORD FrameStyle(unsigned borderIcons) {
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN;
    if (borderIcons & BorderIconSystemMenu)
        style |= WS_SYSMENU;
    if (borderIcons & BorderIconMinimize)
        style |= WS_MINIMIZEBOX;
    if (borderIcons & BorderIconMaximize)
        style |= WS_MAXIMIZEBOX;
    return style;
}

DWORD FrameExStyle(unsigned borderIcons, bool ownTaskbarButton) {
    DWORD exStyle = 0;
    if (borderIcons & BorderIconHelp)
        exStyle |= WS_EX_CONTEXTHELP;
    if (ownTaskbarButton)
        exStyle |= WS_EX_APPWINDOW;
    return exStyle;
}

struct ControlClass {
    const wchar_t* Name;
    DWORD Style;
    DWORD ExStyle;
};

// Labels draw their caption on one line; entry fields have a sunken border and scroll a long
// text sideways.
ControlClass ClassOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return {L"STATIC", SS_LEFTNOWORDWRAP, 0};
        case ControlKind::Edit:
            return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case ControlKind::Button:
            return {L"BUTTON", BS_PUSHBUTTON, 0};
    }
    return {L"STATIC", 0, 0};
}

HWND CreateChecked(DWORD exStyle, const wchar_t* className, const std::wstring& text, DWORD style,
                   Rect bounds, HWND parent, HMENU menuOrId, void* param) {
    HWND window = CreateWindowExW(exStyle, className, text.c_str(), style, bounds.Left, bounds.Top,
                                  bounds.Width, bounds.Height, parent, menuOrId,
                                  GetModuleHandleW(nullptr), param);
    if (window == nullptr)
        throw Exception(LastSystemErrorMessage());
    return window;
}

std::wstring WindowClassName(const FormDefinition& definition) {
    return L"T" + std::wstring(definition.Name.begin(), definition.Name.end());
}

}  // namespace

TForm::TForm(TApplication* owner, const FormDefinition& definition)
    : owner_(owner), definition_(definition) {
    const std::wstring className = WindowClassName(definition);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (!GetClassInfoExW(instance, className.c_str(), &windowClass)) {
        windowClass = {};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = instance;
        // A window without an icon of its own shows the application's.
        windowClass.hIcon = owner != nullptr ? owner->Icon() : nullptr;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = className.c_str();
        if (!RegisterClassExW(&windowClass))
            throw Exception(LastSystemErrorMessage());
    }

    const bool ownTaskbarButton = owner == nullptr || owner->MainFormOnTaskBar;
    const HWND ownerWindow = ownTaskbarButton ? nullptr : owner->Handle();
    const DWORD style = FrameStyle(definition.BorderIcons);
    const DWORD exStyle = FrameExStyle(definition.BorderIcons, ownTaskbarButton);
    RECT outer = ToRECT({0, 0, definition.ClientSize.Width, definition.ClientSize.Height});
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    CreateChecked(exStyle, className.c_str(), ToWide(definition.Caption), style,
                  {0, 0, outer.right - outer.left, outer.bottom - outer.top}, ownerWindow, nullptr,
                  this);
    try {
        CreateControls();
        BuildFormWindow(*this, definition, ScreenDpi(), GdiTextMeasures(),
                        IconFileResource(instance, definition.IconFile));
    } catch (...) {
        // No destructor runs for a form that was never built: its window must not outlive it.
        DestroyWindow(handle_);
        if (icon_ != nullptr)
            DestroyIcon(icon_);
        throw;
    }
}

TForm::~TForm() {
    // What was never set needs no taking away, nor the services loaded.
    if (annotated_) {
        for (HWND control : controls_) {
            if (control != nullptr) {
                Accessibility().Annotate(control, AccessibleProperty::Name, u"");
                Accessibility().Annotate(control, AccessibleProperty::Description, u"");
            }
        }
    }
    if (handle_ != nullptr)
        DestroyWindow(handle_);
    if (icon_ != nullptr)
        DestroyIcon(icon_);
}

// The controls are made where they are placed later, once the window's layout is known.
void TForm::CreateControls() {
    // The platform names an entry field after the static text right before it, and the dialog
    // manager walks the tab stops in the same order: each label goes right before its field, and
    // the tab stops in tab order.
    controls_.assign(definition_.Controls.size(), nullptr);
    for (const std::size_t i : ChildWindowOrder(definition_)) {
        const ControlDefinition& control = definition_.Controls[i];
        const ControlClass controlClass = ClassOf(control.Kind);
        DWORD style = WS_CHILD | WS_VISIBLE | controlClass.Style;
        if (control.TabOrder >= 0)
            style |= WS_TABSTOP;
        if (!control.Enabled)
            style |= WS_DISABLED;
        HWND window =
            CreateChecked(controlClass.ExStyle, controlClass.Name, ToWide(control.Text), style, {},
                          handle_, reinterpret_cast<HMENU>(ControlId(i)), nullptr);
        controls_[i] = window;
        if (control.TextColor)
            textColours_[window] =
                RGB(control.TextColor->Red, control.TextColor->Green, control.TextColor->Blue);
        if (control.Kind == ControlKind::Edit)
            SendMessageW(window, EM_SETLIMITTEXT, 0, 0);  // no limit of the field's own
        // The focus comes back to the control that had it last, however it left; a screen
        // reader's first question may be about any control.
        if (!SetWindowSubclass(window, ControlProc, 0, reinterpret_cast<DWORD_PTR>(this)))
            throw Exception(LastSystemErrorMessage());
        // A screen reader may have asked already, as the window was being built.
        if (annotated_)
            Accessibility().Annotate(window, AccessibleProperty::Name, control.AccessibleName);
    }
}

void TForm::PlaceControl(HWND control, const ControlDefinition& /*definition*/,
                         const ControlLayout& placed) {
    SetWindowPos(control, nullptr, placed.Bounds.Left, placed.Bounds.Top, placed.Bounds.Width,
                 placed.Bounds.Height, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(placed.Font)), FALSE);
}

int TForm::SmallIconSize() const {
    return GetSystemMetrics(SM_CXSMICON);
}

void TForm::SetWindowIcon(const SmallIconImage& image) {
    const HICON icon = CreateWindowIcon(image);
    if (icon == nullptr)
        return;
    // The one image serves the title bar, the taskbar button and the task switcher alike.
    SendMessageW(handle_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    SendMessageW(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    if (icon_ != nullptr)
        DestroyIcon(icon_);
    icon_ = icon;
}

HFONT TForm::FontFor(const FontDefinition& font) {
    for (const auto& [definition, created] : fonts_)
        if (definition == font)
            return created.get();
    fonts_.emplace_back(font, CreateDefinedFont(font));
    return fonts_.back().second.get();
}

// The frame's thickness is the system's: the outer size follows from the client size asked for.
void TForm::SetClientSize(Size size) {
    RECT client, outer;
    GetClientRect(handle_, &client);
    GetWindowRect(handle_, &outer);
    const Size now = SizeOfRECT(client), frame = SizeOfRECT(outer);
    if (now == size)
        return;
    SetWindowPos(handle_, nullptr, 0, 0, frame.Width + size.Width - now.Width,
                 frame.Height + size.Height - now.Height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND TForm::ControlNamed(std::string_view name) const {
    for (std::size_t i = 0; i < definition_.Controls.size(); ++i)
        if (definition_.Controls[i].Name == name)
            return controls_[i];
    return nullptr;
}

void TForm::SetOnClick(HWND button, std::function<void(HWND sender)> handler) {
    clickHandlers_[button] = std::move(handler);
}

void TForm::SetOnChange(HWND field, std::function<void(HWND sender)> handler) {
    changeHandlers_[field] = std::move(handler);
}

AccessibilityServices& TForm::Accessibility() const {
    static AccessibilityServices none;
    return owner_ != nullptr && owner_->Accessibility ? *owner_->Accessibility : none;
}

// The names are set when a screen reader first asks, not as the window is built: the services
// would load the component-object system while the user waits for the window, in every run. Every
// control is named, also where the platform reads no label before it.
void TForm::Annotate() {
    if (annotated_)
        return;
    annotated_ = true;
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i] != nullptr)
            Accessibility().Annotate(controls_[i], AccessibleProperty::Name,
                                     definition_.Controls[i].AccessibleName);
    for (const auto& [control, description] : descriptions_)
        Accessibility().Annotate(control, AccessibleProperty::Description, description);
}

// The change is told even before any screen reader asked: one that asks because of it reads the
// description kept here.
void TForm::Describe(HWND control, std::u16string_view description) {
    if (description.empty())
        descriptions_.erase(control);
    else
        descriptions_[control] = std::u16string(description);
    if (annotated_)
        Accessibility().Annotate(control, AccessibleProperty::Description, description);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

void TForm::Announce(HWND control, std::u16string_view text) {
    if (!text.empty())
        Accessibility().Notify(control, text);
}

void TForm::Show(int showCommand) {
    if (std::exchange(centreOnFirstShow_, false)) {
        RECT outer;
        GetWindowRect(handle_, &outer);
        const Rect desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                           GetSystemMetrics(SM_CXVIRTUALSCREEN),
                           GetSystemMetrics(SM_CYVIRTUALSCREEN)};
        const POINT corner = ToPOINT(DesktopCentre(desktop, SizeOfRECT(outer)));
        SetWindowPos(handle_, nullptr, corner.x, corner.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(handle_, showCommand);
}

// The control that had the focus when the window was last active gets it back; at the first
// activation, the first control in tab order.
void TForm::RestoreFocus() {
    if (lastFocus_ == nullptr || !IsWindow(lastFocus_) || !IsWindowEnabled(lastFocus_) ||
        !IsWindowVisible(lastFocus_))
        lastFocus_ = FirstInTabOrder(handle_);
    if (lastFocus_ != nullptr)
        SetFocus(lastFocus_);
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            // Enter in a field and Escape arrive from the dialog manager as IDOK and IDCANCEL with
            // no control: the window has no default or cancel button, so they do nothing.
            if (HIWORD(wParam) == BN_CLICKED && lParam != 0) {
                const auto handler = clickHandlers_.find(reinterpret_cast<HWND>(lParam));
                if (handler != clickHandlers_.end())
                    handler->second(reinterpret_cast<HWND>(lParam));
            } else if (HIWORD(wParam) == EN_CHANGE) {
                const auto handler = changeHandlers_.find(reinterpret_cast<HWND>(lParam));
                if (handler != changeHandlers_.end())
                    handler->second(reinterpret_cast<HWND>(lParam));
            }
            return 0;

        case WM_CTLCOLORSTATIC: {
            const auto colour = textColours_.find(reinterpret_cast<HWND>(lParam));
            if (colour == textColours_.end())
                break;
            // A label draws no background of its own: the window's colour shows through.
            const HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, colour->second);
            SetBkMode(dc, TRANSPARENT);
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }

        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam))
                RestoreFocus();
            return 0;

        case WM_SETFOCUS:
            RestoreFocus();
            return 0;

        case WM_GETOBJECT:
            Annotate();
            break;

        case WM_CLOSE:
            // Nothing can refuse the close; closing the main form ends the program.
            if (owner_ != nullptr && owner_->MainForm() == this)
                owner_->Terminate();
            ShowWindow(handle_, SW_HIDE);
            return 0;

        case WM_NCDESTROY: {
            const HWND window = std::exchange(handle_, nullptr);
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            return DefWindowProcW(window, message, wParam, lParam);
        }
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

// Every focus change among the tab stops is recorded as it happens: by the time the window is
// deactivated, minimized or covered by a box, the focus may already have left it. A screen
// reader's question is answered with the names already set.
LRESULT CALLBACK TForm::ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR subclassId, DWORD_PTR form) {
    LRESULT result = 0;
    TApplication::CallGuarded(control, [&] {
        if (message == WM_SETFOCUS && (GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP))
            reinterpret_cast<TForm*>(form)->lastFocus_ = control;
        else if (message == WM_GETOBJECT)
            reinterpret_cast<TForm*>(form)->Annotate();
        else if (message == WM_NCDESTROY)
            RemoveWindowSubclass(control, ControlProc, subclassId);
        result = DefSubclassProc(control, message, wParam, lParam);
    });
    return result;
}

LRESULT CALLBACK TForm::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    TApplication::CallGuarded(window, [&] {
        auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_NCCREATE) {
            form = static_cast<TForm*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            form->handle_ = window;
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
        }
        result = form != nullptr ? form->HandleMessage(message, wParam, lParam)
                                 : DefWindowProcW(window, message, wParam, lParam);
    });
    return result;
}

}  // namespace pendulix
