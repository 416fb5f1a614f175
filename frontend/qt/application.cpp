#include "application.h"

#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "accessibility.h"
#include "window_icon.h"

namespace pendulix {

namespace {

std::u16string LowerCase(std::u16string_view text) {
    return QString::fromUtf16(text.data(), text.size()).toLower().toStdU16String();
}

// Closing the main window ends the event loop, and with it the program.
class MainFormCloseWatcher : public QObject {
  public:
    MainFormCloseWatcher(QWidget* form, TApplication* application)
        : QObject(form), application_(application) {
        form->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Close)
            application_->Terminate();
        return false;
    }

  private:
    TApplication* application_;
};

}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv),
      TApplicationFrame(applicationFilePath().toStdU16String(), u'/', LowerCase) {
    setWindowIcon(IcoFileIcon(QStringLiteral(":/icons/mainicon.ico")));
    setQuitOnLastWindowClosed(false);
    // Docks and task bars link the window to its launcher, com.movalquin.Pendulix.desktop, by
    // that name on Wayland and by the window class the entry names as StartupWMClass on X11; the
    // class is fixed here so that it does not follow the executable's file name.
    setApplicationName(QStringLiteral("Pendulix"));
    setDesktopFileName(QStringLiteral("com.movalquin.Pendulix"));
    PresentTopLevelWindowsAsFrames();
}

TApplication::~TApplication() {
    DestroyForms();
}

void TApplication::MainFormCreated(QWidget& form) {
    new MainFormCloseWatcher(&form, this);
    form.winId();  // its platform window exists from now on, still hidden
}

void TApplication::RunMessageLoop(QWidget& mainForm) {
    mainForm.show();
    exec();
}

void TApplication::Terminate() {
    // Queued like a posted quit message: the loop ends once the current event is done.
    QTimer::singleShot(0, this, [] { QCoreApplication::exit(0); });
}

void TApplication::CancelMouseCapture() noexcept {
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

int TApplication::ShowModalBox(std::u16string_view text, std::u16string_view caption,
                               unsigned flags) {
    QWidget* activeWindow = QApplication::activeWindow();
    QMessageBox box((flags & MessageBoxIconStop) ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QString::fromUtf16(caption.data(), caption.size()),
                    QString::fromUtf16(text.data(), text.size()), QMessageBox::Ok, activeWindow);
    // The text is the user's own entry in part: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec();
}

void TApplication::RestoreFocus(const FocusState& focus) {
    if (focus.ActiveWindow != nullptr)
        focus.ActiveWindow->activateWindow();
    if (focus.Focused != nullptr)
        focus.Focused->setFocus(Qt::ActiveWindowFocusReason);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(this);
        return true;
    }
}

bool TApplication::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        CallGuarded(this, [this] { SettingsChanged(); });
    return QApplication::event(event);
}

}  // namespace pendulix
