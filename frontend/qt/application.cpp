#include "application.h"

#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <exception>

#include <pendulix/current_number_separators.h>
#include <pendulix/error_message.h>
#include <pendulix/rules/application_frame.h>
#include <pendulix/rules/message_for_display.h>
#include <pendulix/rules/title.h>

#include "exception_guard.h"
#include "window_icon.h"

namespace pendulix {

TApplication* Application = nullptr;

namespace {

// Closing the main window ends the event loop, and with it the program.
class MainFormCloseWatcher : public QObject {
  public:
    explicit MainFormCloseWatcher(QWidget* form) : QObject(form) { form->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Close && Application != nullptr)
            Application->Terminate();
        return false;
    }
};

QString LastResortText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        // The program's own reports give their text in UTF-8, the standard library's in ASCII.
        return QString::fromUtf8(e.what());
    } catch (...) {
        return {};
    }
}

}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), ReadFormatSettings(RefreshNumberSeparators) {
    Application = this;
    Title = QString::fromStdU16String(TitleFromExecutablePath(
        applicationFilePath().toStdU16String(), u'/', [](std::u16string_view text) {
            return QString::fromUtf16(text.data(), text.size()).toLower().toStdU16String();
        }));
    setWindowIcon(IcoFileIcon(QStringLiteral(":/icons/mainicon.ico")));
    setQuitOnLastWindowClosed(false);
    // Docks and task bars link the window to its launcher, com.movalquin.Pendulix.desktop, by
    // that name on Wayland and by the window class the entry names as StartupWMClass on X11; the
    // class is fixed here so that it does not follow the executable's file name.
    setApplicationName(QStringLiteral("Pendulix"));
    setDesktopFileName(QStringLiteral("com.movalquin.Pendulix"));
}

TApplication::~TApplication() {
    // The forms go before the application they belong to.
    forms_.clear();
    Application = nullptr;
}

void TApplication::Initialize() {}

void TApplication::AdoptForm(std::unique_ptr<QWidget> form) {
    if (mainForm_ == nullptr) {
        mainForm_ = form.get();
        new MainFormCloseWatcher(form.get());
        form->winId();  // its platform window exists from now on, still hidden
    }
    forms_.push_back(std::move(form));
}

void TApplication::Run() {
    if (mainForm_ == nullptr)
        return;
    terminated_ = false;
    mainForm_->show();
    exec();
    terminated_ = true;
}

void TApplication::Terminate() {
    // Queued like a posted quit message: the loop ends once the current event is done.
    QTimer::singleShot(0, this, [] { QCoreApplication::exit(0); });
}

void TApplication::HandleException(QObject* sender) noexcept {
    const std::exception_ptr failure = std::current_exception();
    if (!failure)
        return;
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    ReportFailure(*this, sender, failure, [this](const std::exception_ptr& foreign) {
        MessageBox(LastResortText(foreign), Title, MessageBoxOk | MessageBoxIconStop);
    });
}

void TApplication::ShowException(const Exception& e) {
    MessageBox(QString::fromStdU16String(WithFullStop(e.Message())), Title,
               MessageBoxOk | MessageBoxIconStop);
}

int TApplication::MessageBox(const QString& text, const QString& caption, unsigned flags) {
    const QPointer<QWidget> activeWindow = QApplication::activeWindow();
    const QPointer<QWidget> focused = QApplication::focusWidget();

    QMessageBox box((flags & MessageBoxIconStop) ? QMessageBox::Critical : QMessageBox::NoIcon,
                    caption, QString::fromStdU16String(MessageForDisplay(text.toStdU16String())),
                    QMessageBox::Ok, activeWindow);
    // The text is the user's own entry in part: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    const int answer = box.exec();

    if (activeWindow != nullptr)
        activeWindow->activateWindow();
    if (focused != nullptr)
        focused->setFocus(Qt::ActiveWindowFocusReason);
    return answer;
}

void TApplication::SettingsChanged() {
    if (UpdateFormatSettings && ReadFormatSettings)
        ReadFormatSettings();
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
    if (event->type() == QEvent::LocaleChange) {
        CallGuarded(this, [this] { SettingsChanged(); });
    }
    return QApplication::event(event);
}

}  // namespace pendulix
