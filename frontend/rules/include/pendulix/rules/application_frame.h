// The application object as every platform has it: its title and flags, the forms it owns, the
// start-up routine, the one exception guard and where a failure goes. A platform's application
// class derives from TApplicationFrame and supplies only what its platform does differently, the
// operations that ApplicationPlatform names (front_end.h); the compiler checks them where the
// frame is built.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pendulix/current_number_separators.h>
#include <pendulix/exceptions.h>
#include <pendulix/rules/front_end.h>
#include <pendulix/rules/message_for_display.h>
#include <pendulix/rules/title.h>

namespace pendulix {

// Flags of a message box, with the values they have on the platform the window's design comes
// from.
enum MessageBoxFlags : unsigned {
    MessageBoxOk = 0x00,
    MessageBoxIconStop = 0x10,
};

// The text of the last-resort box for `failure`, an object that is no Exception: its what() read
// as UTF-8, as the program's own reports and the standard library's ASCII messages give it;
// empty for an object without one.
//   LastResortText(runtime_error("disk on fire")) -> u"disk on fire"
//   LastResortText(runtime_error("n\xC3\xA3o")) -> u"n\u00E3o"     LastResortText(42) -> u""
std::u16string LastResortText(const std::exception_ptr& failure);

// The frame of TApplication, whose events are for objects of type TSender and whose forms derive
// from TForm.
template <class TApplication, class TSender, class TForm>
class TApplicationFrame {
  public:
    // The object whose event or message was being handled when something failed.
    using Sender = TSender;
    using Form = TForm;

    TApplicationFrame(const TApplicationFrame&) = delete;
    TApplicationFrame& operator=(const TApplicationFrame&) = delete;

    // Nothing is deferred: each platform initialises itself with its application object. Kept so
    // that the start-up routine reads as it runs.
    void Initialize() {}

    // Builds a form owned by the application, with the application as its owner. `reference` is
    // null until the form is built and stays null when building fails; the exception then passes
    // on. The first form created becomes the main form.
    template <class TFormClass>
    void CreateForm(TFormClass*& reference) {
        reference = nullptr;
        forms_.push_back(std::make_unique<TFormClass>(&Self()));
        auto* form = static_cast<TFormClass*>(forms_.back().get());
        if (mainForm_ == nullptr) {
            try {
                Self().MainFormCreated(*form);
            } catch (...) {
                forms_.pop_back();
                throw;
            }
            mainForm_ = form;
        }
        reference = form;
    }

    // Shows the main form and runs the message loop until the main form closes. Returns at once
    // when there is no main form.
    void Run() {
        if (mainForm_ == nullptr)
            return;
        terminated_ = false;
        Self().RunMessageLoop(*mainForm_);
        terminated_ = true;
    }

    // The central handler of the exception being handled; call it only from a catch block. A
    // mouse capture ends first. An EAbort is dropped silently; another Exception goes to
    // OnException when it is assigned, else to the error box; anything else to the last-resort
    // box. Nothing escapes: when reporting fails too (out of memory, say), there is nobody left
    // to tell.
    void HandleException(Sender sender) noexcept {
        const std::exception_ptr failure = std::current_exception();
        if (!failure)
            return;
        Self().CancelMouseCapture();
        try {
            try {
                std::rethrow_exception(failure);
            } catch (const EAbort&) {
            } catch (const Exception& e) {
                if (OnException)
                    OnException(sender, e);
                else
                    ShowException(e);
            } catch (...) {
                ShowMessageBox(LastResortText(failure), Title, MessageBoxOk | MessageBoxIconStop);
            }
        } catch (...) {
        }
    }

    // The error box for `e`: its ErrorBoxText under Title, with one OK button and the stop icon.
    void ShowException(const Exception& e) {
        ShowBox(ErrorBoxText(e.Message()), Title, MessageBoxOk | MessageBoxIconStop);
    }

    // A modal message box (ApplicationPlatform::ShowModalBox); a very long text is shown
    // shortened (MessageForDisplay). Afterwards the window that was active gets its focus back
    // where it was.
    int ShowMessageBox(std::u16string_view text, std::u16string_view caption, unsigned flags) {
        return ShowBox(MessageForDisplay(text), caption, flags);
    }

    // A settings-change notification from the platform: the number marks are read again, unless
    // UpdateFormatSettings is false.
    void SettingsChanged() {
        if (UpdateFormatSettings && ReadFormatSettings)
            ReadFormatSettings();
    }

    // Runs `work` for an event or message for `sender`. Neither toolkit can pass an exception
    // through its own frames, so whatever `work` throws is handed here to the application's
    // central handler, and the event counts as handled.
    template <class Work>
    static void CallGuarded(Sender sender, Work&& work) noexcept {
        try {
            work();
        } catch (...) {
            if (Current != nullptr)
                Current->HandleException(sender);
        }
    }

    // The forms the application owns, in the order they were created.
    const std::vector<std::unique_ptr<Form>>& Forms() const { return forms_; }
    Form* MainForm() const { return mainForm_; }
    bool Terminated() const { return terminated_; }

    // Derived once from the executable's file name.
    std::u16string Title;
    // Set by the start-up routine before any form exists: the main form then has a taskbar button
    // of its own. Only a platform whose application has a window that could hold the button
    // instead reads it.
    bool MainFormOnTaskBar = false;
    bool UpdateFormatSettings = true;
    std::function<void(Sender sender, const Exception& e)> OnException;
    // How the marks are read again on a settings change; tests replace it to watch the refresh
    // without touching the user's settings.
    std::function<void()> ReadFormatSettings = RefreshNumberSeparators;

    // The one application object, from its construction to its destruction.
    static inline TApplicationFrame* Current = nullptr;

  protected:
    // The title comes from the executable's path, with the platform's directory separator and
    // case mapping.
    TApplicationFrame(std::u16string_view executablePath, char16_t pathSeparator,
                      LowerCaseMapping toLower)
        : Title(TitleFromExecutablePath(executablePath, pathSeparator, toLower)) {
        static_assert(ApplicationPlatform<TApplication>,
                      "the application class lacks an operation the frame needs");
        Current = this;
    }

    ~TApplicationFrame() {
        DestroyForms();
        Current = nullptr;
    }

    // The forms go before anything of the platform's that they may use.
    void DestroyForms() noexcept {
        mainForm_ = nullptr;
        forms_.clear();
    }

  private:
    TApplication& Self() { return static_cast<TApplication&>(*this); }

    // `shown` as it is, with the focus saved before and restored after.
    int ShowBox(std::u16string_view shown, std::u16string_view caption, unsigned flags) {
        const auto focus = Self().SavedFocus();
        const int answer = Self().ShowModalBox(shown, caption, flags);
        Self().RestoreFocus(focus);
        return answer;
    }

    std::vector<std::unique_ptr<Form>> forms_;
    Form* mainForm_ = nullptr;
    bool terminated_ = false;
};

// The start-up routine: builds the main form of class TMainForm into `mainForm`, runs the message
// loop until it closes, and returns the exit code, 0 on every path. A failure before the loop,
// such as a main form that cannot be built, is shown in the error box; an object thrown that is
// not an Exception shows an empty box.
template <class TApplication, class TMainForm>
int RunApplication(TApplication& application, TMainForm*& mainForm) {
    try {
        application.Initialize();
        application.MainFormOnTaskBar = true;
        application.CreateForm(mainForm);
        application.Run();
    } catch (const Exception& e) {
        application.ShowException(e);
    } catch (...) {
        application.ShowException(Exception(u""));
    }
    return 0;
}

}  // namespace pendulix
