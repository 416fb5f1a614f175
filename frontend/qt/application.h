// The application object on Qt: the frame's platform operations and where Qt's events enter it.
#pragma once

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <string_view>

#include <pendulix/rules/application_frame.h>

namespace pendulix {

class TApplication : public QApplication,
                     public TApplicationFrame<TApplication, QObject*, QWidget> {
  public:
    // Derives the title from the executable's path and sets the application icon as the icon of
    // every window that has none of its own. argv[0] is the only argument Qt gets to see.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // The window that was active and its focused widget, as long as they exist.
    struct FocusState {
        QPointer<QWidget> ActiveWindow;
        QPointer<QWidget> Focused;
    };

    // The frame's platform operations (ApplicationPlatform).
    int ShowModalBox(std::u16string_view text, std::u16string_view caption, unsigned flags);
    FocusState SavedFocus() const {
        return {QApplication::activeWindow(), QApplication::focusWidget()};
    }
    void RestoreFocus(const FocusState& focus);
    void CancelMouseCapture() noexcept;
    void MainFormCreated(QWidget& form);
    void RunMessageLoop(QWidget& mainForm);
    void Terminate();

  protected:
    // The last guard around every event: nothing the program throws goes back into the loop.
    bool notify(QObject* receiver, QEvent* event) override;
    // The locale changed: the platform's settings-change notification.
    bool event(QEvent* event) override;
};

static_assert(ApplicationPlatform<TApplication>);

// The one application object, from its construction to its destruction.
inline TApplication::TApplicationFrame*& Application = TApplication::Current;

}  // namespace pendulix
