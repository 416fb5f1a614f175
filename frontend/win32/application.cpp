#include "application.h"

#include <commctrl.h>

#include <string>
#include <utility>
#include <vector>

#include <pendulix/rules/keyboard_rules.h>

#include "button_keys.h"
#include "text_conversion.h"

namespace pendulix {

namespace {

constexpr wchar_t ApplicationClassName[] = L"TApplication";

std::wstring ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size() || path.size() >= 32768) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::u16string LowerCase(std::u16string_view text) {
    std::wstring wide = ToWide(text);
    if (!wide.empty())
        CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return FromWide(wide);
}

// How the process was asked to show its window: the show setting of the shortcut that started
// it, say.
int StartupShowRequest() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWNORMAL;
}

// A maximized request opens the main form maximized and a minimized one that must not activate it
// opens it minimized; any other shows the form as it is defined.
int MainFormShowCommand(int showRequest) {
    switch (showRequest) {
        case SW_SHOWMAXIMIZED:
        case SW_SHOWMINNOACTIVE:
            return showRequest;
        default:
            return SW_SHOWNORMAL;
    }
}

struct WindowsToDisable {
    HWND Keep;
    std::vector<HWND> Found;
};

BOOL CALLBACK CollectWindowToDisable(HWND window, LPARAM data) {
    TApplication::CallGuarded(window, [&] {
        auto* windows = reinterpret_cast<WindowsToDisable*>(data);
        if (window != windows->Keep && IsWindowVisible(window) && IsWindowEnabled(window))
            windows->Found.push_back(window);
    });
    return TRUE;
}

}  // namespace

TApplication::TApplication()
    : TApplicationFrame(FromWide(ExecutablePath()), u'\\', LowerCase),
      Accessibility(SystemAccessibilityServices()) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    showRequest_ = StartupShowRequest();
    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (!GetClassInfoExW(instance, ApplicationClassName, &windowClass)) {
        windowClass = {};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = ApplicationClassName;
        RegisterClassExW(&windowClass);
    }
}

TApplication::~TApplication() {
    DestroyForms();
    if (handle_ != nullptr)
        DestroyWindow(handle_);
}

// Never shown and never activated. Without it the program would still run; its boxes would have
// no owner while no form is active, and the broadcasts would go unheard.
HWND TApplication::Handle() {
    if (std::exchange(windowMade_, true))
        return handle_;
    // Made after the main form, it has the empty caption MainFormCreated would have given it.
    const std::wstring caption =
        MainFormOnTaskBar && MainForm() != nullptr ? std::wstring() : ToWide(Title);
    handle_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, ApplicationClassName,
                              caption.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 0,
                              nullptr, nullptr, GetModuleHandleW(nullptr), this);
    return handle_;
}

HICON TApplication::Icon() const {
    if (icon_ == nullptr)
        icon_ = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
    return icon_;
}

void TApplication::MainFormCreated(TForm& /*form*/) {
    if (MainFormOnTaskBar && handle_ != nullptr)
        SetWindowTextW(handle_, L"");
}

bool TApplication::IsOwnForm(HWND window) const {
    for (const auto& form : Forms())
        if (form->Handle() == window)
            return true;
    return false;
}

void TApplication::RunMessageLoop(TForm& mainForm) {
    mainForm.Show(MainFormShowCommand(showRequest_));
    for (;;) {
        try {
            if (!ProcessMessage())
                return;
            // The application's window is made once the main form has been drawn and nothing
            // waits, unless something needed it before: the form appears without waiting for a
            // second window (1 to 2 ms under wine). The marks are read again then, in case the
            // settings changed while no window of the program heard it.
            if (!windowMade_ && HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0) {
                Handle();
                SettingsChanged();
            }
        } catch (...) {
            HandleException(handle_);
        }
    }
}

bool TApplication::ProcessMessage() {
    MSG message;
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0 || got == -1)
        return false;
    // The key rules decide which Tab moves the focus; the dialog manager, which walks the child
    // windows in the tab order they were made in, would move it with Ctrl too.
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB &&
        ActionOfTabKey(HeldModifiers()) == TabKeyAction::Nothing)
        return true;
    const HWND form = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (form != nullptr && IsOwnForm(form) && IsDialogMessageW(form, &message))
        return true;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

void TApplication::Terminate() {
    PostQuitMessage(0);
}

void TApplication::CancelMouseCapture() noexcept {
    if (const HWND capture = GetCapture())
        SendMessageW(capture, WM_CANCELMODE, 0, 0);
}

int TApplication::ShowModalBox(std::u16string_view text, std::u16string_view caption,
                               unsigned flags) {
    const std::wstring shown = ToWide(text), title = ToWide(caption);
    const HWND active = GetActiveWindow();
    const HWND owner = active != nullptr && IsOwnForm(active) ? active : Handle();

    // The box disables its owner itself.
    WindowsToDisable others{owner, {}};
    EnumThreadWindows(GetCurrentThreadId(), CollectWindowToDisable,
                      reinterpret_cast<LPARAM>(&others));
    for (HWND window : others.Found)
        EnableWindow(window, FALSE);

    const int answer = MessageBoxW(owner, shown.c_str(), title.c_str(), flags);

    for (HWND window : others.Found)
        EnableWindow(window, TRUE);
    return answer;
}

// Either may have gone with the box's nested loop.
void TApplication::RestoreFocus(const FocusState& focus) {
    if (focus.ActiveWindow != nullptr && IsWindow(focus.ActiveWindow))
        SetActiveWindow(focus.ActiveWindow);
    if (focus.Focused != nullptr && IsWindow(focus.Focused))
        SetFocus(focus.Focused);
}

LRESULT CALLBACK TApplication::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    CallGuarded(window, [&] {
        auto* application =
            reinterpret_cast<TApplication*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        switch (message) {
            case WM_NCCREATE:
                application = static_cast<TApplication*>(
                    reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
                SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(application));
                break;
            case WM_NCDESTROY:
                SetWindowLongPtrW(window, GWLP_USERDATA, 0);
                break;
            default:
                // The system's notice that settings changed, or the taskbar's notice that it
                // was created anew, after which changes may have gone unannounced: the marks
                // are read again, before anything else the window does with the message.
                if (application != nullptr &&
                    (message == WM_SETTINGCHANGE || (application->taskbarCreated_ != 0 &&
                                                     message == application->taskbarCreated_)))
                    application->SettingsChanged();
                break;
        }
        result = DefWindowProcW(window, message, wParam, lParam);
    });
    return result;
}

}  // namespace pendulix
