// The application object: its hidden window, the message loop, and the one place where failures
// become visible, in an error box under the application's title.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pendulix/exceptions.h>

#include "form.h"

namespace pendulix {

class TApplication {
  public:
    // Derives the title from the executable's name, loads the application icon MAINICON and
    // creates the application's hidden window of class "TApplication", which receives the
    // system's broadcasts.
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Loads the common controls that the manifest asks for, before any form exists.
    void Initialize();

    // Builds a form owned by the application. `reference` is null until the form is built and
    // stays null when building fails; the exception then passes on. The first form created
    // becomes the main form.
    template <class TFormClass>
    void CreateForm(TFormClass*& reference) {
        reference = nullptr;
        auto form = std::make_unique<TFormClass>(this);
        reference = form.get();
        AdoptForm(std::move(form));
    }

    // Shows the main form as the process was asked to show its window, then takes and dispatches
    // messages until the quit message arrives. What a message's processing throws goes to
    // HandleException, and the loop goes on.
    void Run();
    // Posts the quit message; called when the main form closes.
    void Terminate();

    // The central handler of the exception being handled; call it only from a catch block.
    // EAbort is dropped silently; OnException, when assigned, replaces the error box.
    void HandleException(HWND sender) noexcept;
    // The error box for `e`: its message with a full stop added where it ends in a character
    // above '.', under Title, with one OK button and the stop icon.
    void ShowException(const Exception& e);
    // A modal message box owned by the active form, or by the application's window when no form
    // is active. Every other window of the program stays disabled while it is shown; afterwards
    // the window that was active gets its focus back where it was. A very long text is shown
    // shortened.
    int ShowMessageBox(std::u16string_view text, std::u16string_view caption, UINT flags);

    // A settings-change notification: the number marks are read again, unless
    // UpdateFormatSettings is false.
    void SettingsChanged();

    HWND Handle() const { return handle_; }
    HICON Icon() const { return icon_; }
    TForm* MainForm() const { return mainForm_; }
    bool Terminated() const { return terminated_; }

    std::u16string Title;
    // Read when the main form is created: it then gets a taskbar button of its own, and the
    // application's window keeps no caption.
    bool MainFormOnTaskBar = false;
    bool UpdateFormatSettings = true;
    std::function<void(HWND sender, const Exception& e)> OnException;
    // How the marks are read again on a settings change; tests replace it to watch the refresh.
    std::function<void()> ReadFormatSettings;

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void AdoptForm(std::unique_ptr<TForm> form);
    void ProcessMessage();
    bool IsOwnForm(HWND window) const;

    HWND handle_ = nullptr;
    HICON icon_ = nullptr;
    UINT taskbarCreated_ = 0;
    int showRequest_ = SW_SHOWNORMAL;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
};

// The one application object, from its construction to its destruction.
extern TApplication* Application;

}  // namespace pendulix
