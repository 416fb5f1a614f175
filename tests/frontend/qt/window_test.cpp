// The main window and the application frame, driven as a user would, on the offscreen platform.
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <stdexcept>

#include <pendulix/current_number_separators.h>

#include "application.h"
#include "box_watcher.h"
#include "exception_guard.h"
#include "first_show_placement.h"
#include "form_binding.h"
#include "form_setup.h"
#include "geometry_conversion.h"
#include "rules/desktop_placement.h"
#include "rules/window_layout.h"
#include "startup.h"
#include "ui_Unit17.h"
#include "unit17.h"

using namespace pendulix;

namespace {

// A main window whose definition lacks the controls its class names.
class TIncompleteForm : public QWidget {
  public:
    explicit TIncompleteForm(QWidget* Owner) : QWidget(Owner) {
        BindControl(this, "Button1", Button1);
    }
    QPushButton* Button1 = nullptr;
};

// A main window whose construction throws something that is no Exception.
class TForeignFailureForm : public QWidget {
  public:
    explicit TForeignFailureForm(QWidget* Owner) : QWidget(Owner) {
        throw std::runtime_error("not an Exception");
    }
};

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm17> form;

    void ShowForm() {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void Fill(const QString& a, const QString& b, const QString& c) {
        form->Edit1->setText(a);
        form->Edit2->setText(b);
        form->Edit3->setText(c);
    }
    static QWidget* Focused() { return QApplication::focusWidget(); }
    // «1,125,000.00» with the marks in force, which are '.' and ',' unless the user's settings
    // say otherwise.
    static QString Expected1125000() {
        const NumberSeparators marks = CurrentNumberSeparators();
        const QString grouping(QChar(marks.GroupingMark)), decimal(QChar(marks.DecimalMark));
        return "1" + grouping + "125" + grouping + "000" + decimal + "00";
    }

  private slots:
    void init() { form = std::make_unique<TForm17>(nullptr); }
    void cleanup() { form.reset(); }

    void controlGeometryAtDesignDensity_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Label1") << "Label1" << QRect(26, 26, 101, 18);
        QTest::newRow("Label2") << "Label2" << QRect(314, 26, 108, 18);
        QTest::newRow("Label3") << "Label3" << QRect(26, 117, 103, 18);
        QTest::newRow("Label4") << "Label4" << QRect(411, 117, 11, 18);
        QTest::newRow("Edit1") << "Edit1" << QRect(152, 24, 121, 22);
        QTest::newRow("Edit2") << "Edit2" << QRect(440, 24, 121, 22);
        QTest::newRow("Edit3") << "Edit3" << QRect(152, 115, 121, 22);
        QTest::newRow("Edit4") << "Edit4" << QRect(440, 113, 121, 27);
        QTest::newRow("Button1") << "Button1" << QRect(471, 159, 90, 40);
    }
    void controlGeometryAtDesignDensity() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QCOMPARE(form->screen()->logicalDotsPerInchY(), 96.0);
        auto* control = form->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(form->size(), QSize(584, 214));
    }

    void windowProperties() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Movalquin - Pendulix"));
        QCOMPARE(form->font().family(), QStringLiteral("Arial"));
        QCOMPARE(form->font().pixelSize(), 11);
        QCOMPARE(form->Edit1->font().pixelSize(), 11);
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
        QVERIFY(form->minimumSize() != form->maximumSize());  // sizeable

        const QList<QLabel*> labels = {form->Label1, form->Label2, form->Label3, form->Label4};
        const QStringList captions = {"Primeiro Valor", "Segundo  Valor", "Terceiro  Valor", "X"};
        const QList<QLineEdit*> fields = {form->Edit1, form->Edit2, form->Edit3, form->Edit4};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(labels[i]->text(), captions[i]);
            QCOMPARE(labels[i]->font().pixelSize(), 16);
            QCOMPARE(labels[i]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            QCOMPARE(fields[i]->accessibleName(), captions[i]);
            QVERIFY(fields[i]->text().isEmpty());
        }
        QCOMPARE(form->Edit4->font().pixelSize(), 16);
        QVERIFY(form->Edit4->font().bold());
        QVERIFY(!form->Edit4->isEnabled());
        QCOMPARE(form->Button1->text(), QStringLiteral("Calcular"));
        QCOMPARE(form->Button1->font().pixelSize(), 16);
        QVERIFY(!form->Button1->isDefault());
    }

    // The window shows the 16-pixel globe alone; every other window gets the application icon.
    void icons() {
        QCOMPARE(form->windowIcon().availableSizes(), QList<QSize>{QSize(16, 16)});
        QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
        QWidget plain;
        QCOMPARE(plain.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    }

    // On a denser screen every control lands where the window rules put it for what this
    // platform measures, with the fonts they give.
    void scaledToDenserScreen_data() {
        QTest::addColumn<int>("dpi");
        QTest::newRow("120 dpi") << 120;
        QTest::newRow("144 dpi") << 144;
    }
    void scaledToDenserScreen() {
        QFETCH(int, dpi);
        QWidget scaled;
        Ui::TForm17().setupUi(&scaled);
        ApplyFormDefinition(&scaled, Form17Definition, dpi);
        const WindowLayout layout = LayOutWindow(Form17Definition, dpi, QtTextMeasures());
        QVERIFY(layout.M > 14);
        QCOMPARE(scaled.size(), ToQSize(layout.ClientSize));
        QCOMPARE(scaled.font().pixelSize(), layout.Font.PixelHeight);
        for (const ControlLayout& placed : layout.Controls) {
            auto* control = scaled.findChild<QWidget*>(QString::fromStdString(placed.Name));
            QVERIFY(control != nullptr);
            QCOMPARE(control->geometry(), ToQRect(placed.Bounds));
            QCOMPARE(control->font().pixelSize(), placed.Font.PixelHeight);
        }
    }

    // Where this platform draws a caption wider than the layout allows, the caption is condensed,
    // never cut: every letter stays whole inside its label.
    void captionsAreNotClipped_data() {
        QTest::addColumn<int>("dpi");
        QTest::newRow("96 dpi") << 96;
        QTest::newRow("120 dpi") << 120;
        QTest::newRow("144 dpi") << 144;
    }
    void captionsAreNotClipped() {
        QFETCH(int, dpi);
        QWidget scaled;
        Ui::TForm17().setupUi(&scaled);
        ApplyFormDefinition(&scaled, Form17Definition, dpi);
        for (QLabel* label : scaled.findChildren<QLabel*>()) {
            const QRect ink = QFontMetrics(label->font()).tightBoundingRect(label->text());
            QVERIFY2(ink.left() >= 0 && ink.right() < label->width(),
                     qPrintable(label->objectName()));
            QVERIFY2(label->font().stretch() == QFont::AnyStretch || label->font().stretch() >= 95,
                     qPrintable(label->objectName()));
        }
    }

    void resizingMovesNothing() {
        QList<QRect> before;
        const QList<QWidget*> controls = form->findChildren<QWidget*>();
        for (QWidget* c : controls)
            before << c->geometry();
        for (const QSize size : {QSize(300, 100), QSize(900, 500)}) {
            form->resize(size);
            for (int i = 0; i < controls.size(); ++i)
                QCOMPARE(controls[i]->geometry(), before[i]);
        }
    }

    void placedOnceAtDesktopCentre() {
        ShowForm();
        const QPoint centre = ToQPoint(
            DesktopCentre(FromQRect(DesktopRect()), FromQSize(form->frameGeometry().size())));
        QCOMPARE(form->frameGeometry().topLeft(), centre);
        form->move(centre + QPoint(7, 9));
        form->hide();
        ShowForm();
        QCOMPARE(form->frameGeometry().topLeft(), centre + QPoint(7, 9));
    }

    void firstActivationFocusesEdit1() {
        ShowForm();
        QCOMPARE(Focused(), form->Edit1);
    }

    void tabCycle() {
        ShowForm();
        const QList<QWidget*> forward = {form->Edit2, form->Edit3, form->Button1, form->Edit1,
                                         form->Edit2};
        for (QWidget* next : forward) {
            QTest::keyClick(Focused(), Qt::Key_Tab);
            QCOMPARE(Focused(), next);
        }
        const QList<QWidget*> backward = {form->Edit1, form->Button1, form->Edit3};
        for (QWidget* next : backward) {
            QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(Focused(), next);
        }
        QWidget* before = Focused();
        QTest::mouseClick(form->Edit4, Qt::LeftButton);
        QCOMPARE(Focused(), before);
    }

    void keysOnButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("calculates");
        QTest::addColumn<QString>("focusAfter");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << "Button1";
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << "Button1";
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true << "Button1";
        QTest::newRow("Ctrl+Enter")
            << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << "Button1";
        QTest::newRow("Shift+Enter")
            << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false << "Button1";
        QTest::newRow("Alt+Enter")
            << int(Qt::Key_Return) << int(Qt::AltModifier) << false << "Button1";
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false << "Button1";
        QTest::newRow("Up") << int(Qt::Key_Up) << int(Qt::NoModifier) << false << "Edit3";
        QTest::newRow("Left") << int(Qt::Key_Left) << int(Qt::NoModifier) << false << "Edit3";
        QTest::newRow("Down wraps") << int(Qt::Key_Down) << int(Qt::NoModifier) << false << "Edit1";
        QTest::newRow("Right wraps")
            << int(Qt::Key_Right) << int(Qt::NoModifier) << false << "Edit1";
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier) << false
                                  << "Button1";
    }
    void keysOnButton() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, calculates);
        QFETCH(QString, focusAfter);
        ShowForm();
        Fill("4", "1500", "3000");
        form->Button1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Button1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(form->Edit4->text(), calculates ? Expected1125000() : QString());
        QCOMPARE(Focused()->objectName(), focusAfter);
        QVERIFY(form->isVisible());
    }

    void enterAndEscapeInFieldsDoNothing() {
        ShowForm();
        Fill("4", "1500", "3000");
        for (QLineEdit* field : {form->Edit1, form->Edit2, form->Edit3}) {
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
            QTest::keyClick(field, Qt::Key_Escape);
            QCOMPARE(Focused(), field);
        }
        QVERIFY(form->Edit4->text().isEmpty());
        QVERIFY(form->isVisible());
    }

    void arrowsInFieldMoveTheCaret() {
        ShowForm();
        form->Edit1->setText("123");
        form->Edit1->setFocus(Qt::OtherFocusReason);
        form->Edit1->setCursorPosition(3);
        QTest::keyClick(form->Edit1, Qt::Key_Left);
        QCOMPARE(form->Edit1->cursorPosition(), 2);
        QCOMPARE(Focused(), form->Edit1);
    }

    void keyboardFocusSelectsAllButMouseDoesNot() {
        ShowForm();
        Fill("4", "1500", "3000");
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(Focused(), form->Edit2);
        QCOMPARE(form->Edit2->selectedText(), QStringLiteral("1500"));
        QTest::keyClicks(form->Edit2, "7");
        QCOMPARE(form->Edit2->text(), QStringLiteral("7"));

        QTest::mouseClick(form->Edit3, Qt::LeftButton, {}, QPoint(5, 11));
        QCOMPARE(Focused(), form->Edit3);
        QVERIFY(!form->Edit3->hasSelectedText());
        QCOMPARE(form->Edit3->text(), QStringLiteral("3000"));
    }

    void lettersAndLongTextAreAccepted() {
        ShowForm();
        QTest::keyClicks(form->Edit1, "abc");
        QCOMPARE(form->Edit1->text(), QStringLiteral("abc"));
        const QString longText(5000, u'9');
        form->Edit2->setText(longText);
        QCOMPARE(form->Edit2->text(), longText);
    }

    void calculationWritesTheResult() {
        ShowForm();
        Fill("4", "1500", "3000");
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->Edit4->text(), Expected1125000());
        if (CurrentNumberSeparators() == DefaultNumberSeparators)
            QCOMPARE(form->Edit4->text(), QStringLiteral("1,125,000.00"));
        QCOMPARE(Focused(), form->Button1);
    }

    void failureShowsOneBoxAndChangesNothing_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << "abc"
                                      << "1"
                                      << "1"
                                      << "'abc' is not a valid floating point value.";
        QTest::newRow("markup is shown as typed")
            << "<b>1</b>"
            << "1"
            << "1"
            << "'<b>1</b>' is not a valid floating point value.";
        QTest::newRow("division by zero") << "0"
                                          << "5"
                                          << "2"
                                          << "Floating point division by zero.";
        QTest::newRow("zero by zero") << "0"
                                      << "0"
                                      << "0"
                                      << "Invalid floating point operation.";
        QTest::newRow("overflow") << "1"
                                  << "1E4000"
                                  << "1E4000"
                                  << "Floating point overflow.";
    }
    void failureShowsOneBoxAndChangesNothing() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, message);
        ShowForm();
        Fill("4", "1500", "3000");
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        Fill(a, b, c);
        BoxWatcher watcher;
        QTest::keyClick(form->Button1, Qt::Key_Space);
        QCOMPARE(watcher.Boxes().size(), size_t(1));
        const ShownBox& box = watcher.Boxes().front();
        QCOMPARE(box.text, message);
        QCOMPARE(box.caption, QStringLiteral("Pendulix"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList{"OK"});
        QCOMPARE(box.modality, Qt::ApplicationModal);
        QCOMPARE(form->Edit4->text(), Expected1125000());
        QCOMPARE(form->Edit1->text(), a);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(Focused(), form->Button1);
    }

    void fullStopRule_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ends in a full stop") << "Done."
                                             << "Done.";
        QTest::newRow("ends in a parenthesis") << "(see above)"
                                               << "(see above)";
        QTest::newRow("ends in a digit") << "Value 5"
                                         << "Value 5.";
        QTest::newRow("ends in a blank") << "A - "
                                         << "A - ";
        QTest::newRow("ends in an exclamation mark") << "Stop!"
                                                     << "Stop!";
        QTest::newRow("ends in a slash, just above the full stop") << "a/"
                                                                   << "a/.";
        QTest::newRow("ends outside ASCII") << "Olá"
                                            << "Olá.";
        QTest::newRow("empty") << ""
                               << "";
    }
    void fullStopRule() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        BoxWatcher watcher;
        CallGuarded(form.get(), [&] { throw EConvertError(message.toStdU16String()); });
        QCOMPARE(watcher.Boxes().size(), size_t(1));
        QCOMPARE(watcher.Boxes().front().text, shown);
    }

    void abortIsSilent() {
        BoxWatcher watcher;
        CallGuarded(form.get(), [] { throw EAbort(u"never shown"); });
        QTest::qWait(30);
        QVERIFY(watcher.Boxes().empty());
    }

    void onExceptionReplacesTheBox() {
        QObject* sender = nullptr;
        QString message;
        Application->OnException = [&](QObject* Sender, const Exception& E) {
            sender = Sender;
            message = QString::fromStdU16String(E.Message());
        };
        BoxWatcher watcher;
        CallGuarded(form->Button1, [] { throw EZeroDivide(u"Floating point division by zero"); });
        Application->OnException = nullptr;
        QTest::qWait(30);
        QVERIFY(watcher.Boxes().empty());
        QCOMPARE(sender, form->Button1);
        QCOMPARE(message, QStringLiteral("Floating point division by zero"));
    }

    void foreignObjectWhileRunningGetsTheLastResortBox() {
        BoxWatcher watcher;
        CallGuarded(form.get(), [] { throw std::runtime_error("disk on fire"); });
        QCOMPARE(watcher.Boxes().size(), size_t(1));
        QCOMPARE(watcher.Boxes().front().text, QStringLiteral("disk on fire"));
        QCOMPARE(watcher.Boxes().front().caption, QStringLiteral("Pendulix"));
    }

    void settingsChangeRefreshesTheMarks() {
        int reads = 0;
        const auto original = Application->ReadFormatSettings;
        Application->ReadFormatSettings = [&] { ++reads; };
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(Application, &change);
        QCOMPARE(reads, 1);
        Application->UpdateFormatSettings = false;
        QCoreApplication::sendEvent(Application, &change);
        Application->UpdateFormatSettings = true;
        Application->ReadFormatSettings = original;
        QCOMPARE(reads, 1);
    }

    void startUpFailureShowsItsBoxAndReturnsZero() {
        BoxWatcher watcher;
        TIncompleteForm* incomplete = nullptr;
        QCOMPARE(RunApplication(*Application, incomplete), 0);
        QVERIFY(incomplete == nullptr);
        QCOMPARE(watcher.Boxes().size(), size_t(1));
        QCOMPARE(watcher.Boxes().front().text,
                 QStringLiteral("Control Button1 not found in the form definition."));
        QCOMPARE(watcher.Boxes().front().caption, QStringLiteral("Pendulix"));
        QVERIFY(Application->MainForm() == nullptr);
    }

    void foreignObjectAtStartUpShowsAnEmptyBox() {
        BoxWatcher watcher;
        TForeignFailureForm* failing = nullptr;
        QCOMPARE(RunApplication(*Application, failing), 0);
        QCOMPARE(watcher.Boxes().size(), size_t(1));
        QCOMPARE(watcher.Boxes().front().text, QString());
        QCOMPARE(watcher.Boxes().front().caption, QStringLiteral("Pendulix"));
        QCOMPARE(watcher.Boxes().front().icon, QMessageBox::Critical);
    }

    // Runs last: the form it creates stays the application's main form.
    void closingTheWindowEndsWithExitCodeZero() {
        TForm17* mainForm = nullptr;
        QTimer::singleShot(50, Application, [&] {
            QVERIFY(mainForm != nullptr && mainForm->isVisible());
            mainForm->close();
        });
        QCOMPARE(RunApplication(*Application, mainForm), 0);
        QVERIFY(Application->Terminated());
        QCOMPARE(Application->MainForm(), mainForm);
        QVERIFY(!mainForm->isVisible());
    }
};

int main(int argc, char** argv) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    TApplication application(argc, argv);
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
