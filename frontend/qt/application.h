// The application object: starts the window, runs the event loop, and is the one place where
// failures become visible, in an error box under the application's title.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pendulix/exceptions.h>

namespace pendulix {

// Flags of MessageBox, with the values the error box's flags have on the platform the window's
// design comes from.
enum MessageBoxFlags : unsigned {
    MessageBoxOk = 0x00,
    MessageBoxIconStop = 0x10,
};

class TApplication : public QApplication {
  public:
    // Derives the title from the executable's path and sets the application icon as the icon of
    // every window that has none of its own. argv[0] is the only argument Qt gets to see.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Nothing is deferred on this platform; kept so the start-up order reads as it runs.
    void Initialize();

    // Builds a form owned by the application. `reference` is null until the form is built and
    // stays null when building fails; the exception then passes on. The first form created
    // becomes the main form.
    template <class TFormClass>
    void CreateForm(TFormClass*& reference) {
        reference = nullptr;
        auto form = std::make_unique<TFormClass>(nullptr);
        reference = form.get();
        AdoptForm(std::move(form));
    }

    // Shows the main form and runs the event loop until the main form closes.
    void Run();
    // Asks the event loop to end; called when the main form closes.
    void Terminate();

    // The central handler of the exception being handled; call it only from a catch block.
    // EAbort is dropped silently; OnException, when assigned, replaces the error box.
    void HandleException(QObject* sender) noexcept;
    // The error box for `e`: its message with a full stop added where it ends in a character
    // above '.', under Title, with one OK button and the stop icon.
    void ShowException(const Exception& e);
    // A modal message box over the active window. Every other window stays disabled while it is
    // shown; afterwards the window that was active gets its focus back where it was.
    int MessageBox(const QString& text, const QString& caption, unsigned flags);

    // A settings-change notification from the platform: the number marks are read again, unless
    // UpdateFormatSettings is false.
    void SettingsChanged();

    QWidget* MainForm() const { return mainForm_; }
    bool Terminated() const { return terminated_; }

    QString Title;
    // Whether the main form has a taskbar button of its own rather than sharing the application's.
    // It has no effect here, and nothing reads it: on this platform every top-level window has its
    // own taskbar button and there is no hidden application window that could hold one instead,
    // so the main form has its own button whatever the value. The start-up routine still sets it
    // before any form exists, as on the platform where it matters.
    bool MainFormOnTaskBar = false;
    bool UpdateFormatSettings = true;
    std::function<void(QObject* sender, const Exception& e)> OnException;
    // How the marks are read again on a settings change; tests replace it to watch the refresh
    // without touching the user's locale.
    std::function<void()> ReadFormatSettings;

  protected:
    // The last guard around every event: nothing the program throws goes back into the loop.
    bool notify(QObject* receiver, QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void AdoptForm(std::unique_ptr<QWidget> form);

    std::vector<std::unique_ptr<QWidget>> forms_;
    QPointer<QWidget> mainForm_;
    bool terminated_ = false;
};

// The one application object, from its construction to its destruction.
extern TApplication* Application;

}  // namespace pendulix
