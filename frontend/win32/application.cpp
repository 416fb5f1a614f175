#include "application.h"

#include <commctrl.h>

#include <exception>

#include <pendulix/current_number_separators.h>
#include <pendulix/error_message.h>
#include <pendulix/rules/application_frame.h>
#include <pendulix/rules/message_for_display.h>
#include <pendulix/rules/title.h>

#include "exception_guard.h"
#include "wide_text.h"

namespace pendulix {

TApplication* Application = nullptr;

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

std::u16string LastResortText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        const int length = MultiByteToWideChar(CP_ACP, 0, e.what(), -1, nullptr, 0);
        std::wstring text(length > 0 ? static_cast<std::size_t>(length) : 0, L'\0');
        if (length > 0)
            MultiByteToWideChar(CP_ACP, 0, e.what(), -1, text.data(), length);
        while (!text.empty() && text.back() == L'\0')
            text.pop_back();
        return FromWide(text);
    } catch (...) {
        return {};
    }
}

struct WindowsToDisable {
    HWND Keep;
    std::vector<HWND> Found;
};

BOOL CALLBACK CollectWindowToDisable(HWND window, LPARAM data) {
    CallGuarded(window, [&] {
        auto* windows = reinterpret_cast<WindowsToDisable*>(data);
        if (window != windows->Keep && IsWindowVisible(window) && IsWindowEnabled(window))
            windows->Found.push_back(window);
    });
    return TRUE;
}

}  // namespace

TApplication::TApplication() : ReadFormatSettings(RefreshNumberSeparators) {
    Application = this;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    Title = TitleFromExecutablePath(FromWide(ExecutablePath()), u'\\', LowerCase);
    icon_ = LoadIconW(instance, L"MAINICON");
    showRequest_ = StartupShowRequest();
    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (!GetClassInfoExW(instance, ApplicationClassName, &windowClass)) {
        windowClass = {};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = instance;
        windowClass.hIcon = icon_;
        windowClass.lpszClassName = ApplicationClassName;
        RegisterClassExW(&windowClass);
    }
    // Never shown and never activated. Without it the program would still run; its boxes would
    // have no owner while no form is active, and the broadcasts would go unheard.
    handle_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, ApplicationClassName,
                              ToWide(Title).c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 0,
                              nullptr, nullptr, instance, this);
}

TApplication::~TApplication() {
    // The forms go before the application they belong to.
    forms_.clear();
    mainForm_ = nullptr;
    if (handle_ != nullptr)
        DestroyWindow(handle_);
    Application = nullptr;
}

void TApplication::Initialize() {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form) {
    if (mainForm_ == nullptr) {
        mainForm_ = form.get();
        if (MainFormOnTaskBar && handle_ != nullptr)
            SetWindowTextW(handle_, L"");
    }
    forms_.push_back(std::move(form));
}

bool TApplication::IsOwnForm(HWND window) const {
    for (const auto& form : forms_)
        if (form->Handle() == window)
            return true;
    return false;
}

void TApplication::Run() {
    if (mainForm_ == nullptr)
        return;
    terminated_ = false;
    mainForm_->Show(MainFormShowCommand(showRequest_));
    while (!terminated_) {
        try {
            ProcessMessage();
        } catch (...) {
            HandleException(handle_);
        }
    }
}

void TApplication::ProcessMessage() {
    MSG message;
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) {
        terminated_ = true;
        return;
    }
    // Tab moves the focus only without Ctrl; the dialog manager would move it with Ctrl too.
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) < 0)
        return;
    const HWND form = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (form != nullptr && IsOwnForm(form) && IsDialogMessageW(form, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void TApplication::Terminate() {
    PostQuitMessage(0);
}

void TApplication::HandleException(HWND sender) noexcept {
    const std::exception_ptr failure = std::current_exception();
    if (!failure)
        return;
    if (const HWND capture = GetCapture())
        SendMessageW(capture, WM_CANCELMODE, 0, 0);
    ReportFailure(*this, sender, failure, [this](const std::exception_ptr& foreign) {
        ShowMessageBox(LastResortText(foreign), Title, MB_OK | MB_ICONSTOP);
    });
}

void TApplication::ShowException(const Exception& e) {
    ShowMessageBox(WithFullStop(e.Message()), Title, MB_OK | MB_ICONSTOP);
}

int TApplication::ShowMessageBox(std::u16string_view text, std::u16string_view caption,
                                 UINT flags) {
    const std::wstring shown = ToWide(MessageForDisplay(text)), title = ToWide(caption);
    const HWND active = GetActiveWindow();
    const HWND focused = GetFocus();
    const HWND owner = active != nullptr && IsOwnForm(active) ? active : handle_;

    // The box disables its owner itself.
    WindowsToDisable others{owner, {}};
    EnumThreadWindows(GetCurrentThreadId(), CollectWindowToDisable,
                      reinterpret_cast<LPARAM>(&others));
    for (HWND window : others.Found)
        EnableWindow(window, FALSE);

    const int answer = MessageBoxW(owner, shown.c_str(), title.c_str(), flags);

    for (HWND window : others.Found)
        EnableWindow(window, TRUE);
    if (active != nullptr && IsWindow(active))
        SetActiveWindow(active);
    if (focused != nullptr && IsWindow(focused))
        SetFocus(focused);
    return answer;
}

void TApplication::SettingsChanged() {
    if (UpdateFormatSettings && ReadFormatSettings)
        ReadFormatSettings();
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
