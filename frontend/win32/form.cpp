#include "form.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>

#include <pendulix/exceptions.h>
#include <pendulix/rules/form_window.h>

#include "application.h"
#include "control_ids.h"
#include "first_show_placement.h"
#include "geometry_conversion.h"
#include "system_error.h"
#include "text_conversion.h"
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
        const ContrastRequest request = RequestedContrast();
        BuildFormWindow(*this, definition, ScreenDpi(), ScreenTextMeasures(),
                        IconFileResource(instance, definition.IconFile), request,
                        SystemColoursFor(request));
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

// The controls are made where they are placed later, once the window's layout is known. The
// platform names an entry field after the static text right before it, and the dialog manager
// walks the tab stops in the order of the child windows: the form makes them in that order.
HWND TForm::CreateControl(const NewControl& made, HWND /*label*/) {
    const auto defined =
        std::ranges::find(definition_.Controls, made.Name, &ControlDefinition::Name);
    const std::size_t index = static_cast<std::size_t>(defined - definition_.Controls.begin());
    const ControlClass controlClass = ClassOf(made.Kind);
    DWORD style = WS_CHILD | WS_VISIBLE | controlClass.Style;
    if (made.TabStop)
        style |= WS_TABSTOP;
    if (!made.Enabled)
        style |= WS_DISABLED;
    HWND window = CreateChecked(controlClass.ExStyle, controlClass.Name, ToWide(made.Text), style,
                                {}, handle_, reinterpret_cast<HMENU>(ControlId(index)), nullptr);
    if (controls_.size() < definition_.Controls.size())
        controls_.resize(definition_.Controls.size());
    if (index < controls_.size())
        controls_[index] = window;
    if (made.Kind == ControlKind::Label)
        labels_.insert(window);
    if (made.Kind == ControlKind::Edit)
        SendMessageW(window, EM_SETLIMITTEXT, 0, 0);  // no limit of the field's own
    // The focus comes back to the control that had it last, however it left; a screen reader's
    // first question may be about any control.
    if (!SetWindowSubclass(window, ControlProc, 0, reinterpret_cast<DWORD_PTR>(this)))
        throw Exception(LastSystemErrorMessage());
    // A screen reader may have asked already, as the window was being built.
    if (annotated_)
        Accessibility().Annotate(window, AccessibleProperty::Name, made.AccessibleName);
    return window;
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

void TForm::Show(int showCommand) {
    if (std::exchange(centreOnFirstShow_, false))
        PlaceAtDesktopCentre(handle_);
    ShowWindow(handle_, showCommand);
}

ContrastRequest TForm::RequestedContrast() const {
    return pendulix::RequestedContrast(owner_ != nullptr && owner_->HighContrastOn
                                           ? owner_->HighContrastOn()
                                           : SystemHighContrastOn());
}

void TForm::Recolour() {
    const ContrastRequest request = RequestedContrast();
    ColourFormWindow(*this, definition_, request, SystemColoursFor(request));
    RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

HBRUSH TForm::PaintColours(HWND control, HDC dc) {
    const auto found = colours_.find(control);
    if (found == colours_.end())
        return nullptr;
    const ControlColours& colours = found->second;
    SetTextColor(dc, ToCOLORREF(colours.Text));
    SetBkColor(dc, ToCOLORREF(colours.Background));
    // A label draws no background of its own: the window's colour shows through.
    if (labels_.contains(control))
        SetBkMode(dc, TRANSPARENT);
    return brushes_.Of(colours.Background);
}

// An entry field draws its text in the system's grey while it is disabled, whatever colour it is
// given, and a system's grey may read poorly on its face (wine's, 166 on 245, is 2.3:1). So the
// disabled field is drawn here, in the form's colours for it, where the field would draw its
// text: the formatting rectangle's corner, from the first character, in its font.
bool TForm::PaintDisabledField(HWND control) {
    const auto found = colours_.find(control);
    if (found == colours_.end() || IsWindowEnabled(control) || labels_.contains(control) ||
        !(SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
        return false;
    const ControlColours& colours = found->second;
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(control, &paint);
    RECT client, text{};
    GetClientRect(control, &client);
    if (const HBRUSH brush = brushes_.Of(colours.Background))
        FillRect(dc, &client, brush);
    SendMessageW(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SetTextColor(dc, ToCOLORREF(colours.Text));
    SetBkMode(dc, TRANSPARENT);
    const std::wstring shown = ToWide(ControlText(control));
    ExtTextOutW(dc, text.left, text.top, ETO_CLIPPED, &text, shown.c_str(),
                static_cast<UINT>(shown.size()), nullptr);
    SelectObject(dc, previous);
    EndPaint(control, &paint);
    return true;
}

// The control that had the focus when the window was last active gets it back; at the first
// activation, and whenever that control can no longer take it, the control the form starts in.
void TForm::RestoreFocus() {
    if (lastFocus_ == nullptr || !IsWindow(lastFocus_) || !TakesFocus(lastFocus_))
        lastFocus_ = firstFocus_ != nullptr && TakesFocus(firstFocus_) ? firstFocus_ : nullptr;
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
                    handler->second();
            } else if (HIWORD(wParam) == EN_CHANGE) {
                const auto handler = changeHandlers_.find(reinterpret_cast<HWND>(lParam));
                if (handler != changeHandlers_.end())
                    handler->second();
            }
            return 0;

        // Labels and the disabled field ask as statics, entry fields as edits.
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
            if (const HBRUSH brush =
                    PaintColours(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
            break;

        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(handle_, &client);
            if (const HBRUSH brush = brushes_.Of(windowColour_)) {
                FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
                return 1;
            }
            break;
        }

        // The user turned High Contrast on or off, or changed the system's colours: the window
        // is drawn anew in the colours they give.
        case WM_SYSCOLORCHANGE:
            for (HWND child : controls_)
                if (child != nullptr)
                    SendMessageW(child, WM_SYSCOLORCHANGE, wParam, lParam);
            Recolour();
            return 0;
        case WM_SETTINGCHANGE:
            if (wParam == SPI_SETHIGHCONTRAST)
                Recolour();
            break;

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
        else if (message == WM_PAINT && reinterpret_cast<TForm*>(form)->PaintDisabledField(control))
            return;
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
