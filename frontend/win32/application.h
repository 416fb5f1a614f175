// The application object on Win32: its hidden window, the message loop, and the frame's platform
// operations.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string_view>

#include <pendulix/rules/application_frame.h>

#include "accessibility.h"
#include "colours.h"
#include "form.h"

namespace pendulix {

class TApplication : public TApplicationFrame<TApplication, HWND, TForm> {
  public:
    // Derives the title from the executable's name, loads the application icon MAINICON and the
    // common controls that the manifest asks for, and creates the application's hidden window of
    // class "TApplication", which receives the system's broadcasts.
    TApplication();
    ~TApplication();

    // The window that was active and its focused control.
    struct FocusState {
        HWND ActiveWindow = nullptr;
        HWND Focused = nullptr;
    };

    // The frame's platform operations (ApplicationPlatform).
    int ShowModalBox(std::u16string_view text, std::u16string_view caption, unsigned flags);
    FocusState SavedFocus() const { return {GetActiveWindow(), GetFocus()}; }
    void RestoreFocus(const FocusState& focus);
    void CancelMouseCapture() noexcept;
    void MainFormCreated(TForm& form);
    void RunMessageLoop(TForm& mainForm);
    void Terminate();

    HWND Handle() const { return handle_; }
    HICON Icon() const { return icon_; }

    // The system's services for assistive technology, which the forms use; tests put in their
    // own before creating a form.
    std::unique_ptr<AccessibilityServices> Accessibility;

    // Whether the user has turned High Contrast on, which the forms ask whenever the system's
    // colours or settings change; tests stand in for the system's answer.
    std::function<bool()> HighContrastOn = SystemHighContrastOn;

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Takes and dispatches one message; false once the quit message has been taken.
    bool ProcessMessage();
    bool IsOwnForm(HWND window) const;

    HWND handle_ = nullptr;
    HICON icon_ = nullptr;
    UINT taskbarCreated_ = 0;
    int showRequest_ = SW_SHOWNORMAL;
};

static_assert(ApplicationPlatform<TApplication>);

// The one application object, from its construction to its destruction.
inline TApplication::TApplicationFrame*& Application = TApplication::Current;

}  // namespace pendulix
