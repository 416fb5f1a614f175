// The main window and the application frame, driven as a user would, on the offscreen platform.
#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <pendulix/calculate.h>
#include <pendulix/current_number_separators.h>
#include <pendulix/rules/application_frame.h>
#include <pendulix/rules/desktop_placement.h>
#include <pendulix/rules/form_colours.h>
#include <pendulix/rules/message_for_display.h>
#include <pendulix/rules/window_layout.h>

#include "application.h"
#include "box_watcher.h"
#include "colours.h"
#include "form.h"
#include "form_fixture.h"
#include "geometry_conversion.h"
#include "greyed_text.h"
#include "unit17.h"
#include "window_cases.h"

using namespace pendulix;

namespace {

// The main window's definition without Label1, which the main window's behaviour names.
const FormDefinition& WithoutLabel1() {
    static const FormDefinition form = [] {
        FormDefinition without = Form17Definition;
        std::erase_if(without.Controls, [](const auto& c) { return c.Name == "Label1"; });
        return without;
    }();
    return form;
}

// A main window whose form lacks a control its behaviour binds.
class TIncompleteForm : public TForm {
  public:
    explicit TIncompleteForm(TApplication* /*owner*/) : TForm(WithoutLabel1()) {
        TForm17Behaviour<TForm> behaviour(*this);
    }
};

// The main window as built for a screen of `dpi`, whatever the screen here.
class TLaidForm : public TForm {
  public:
    explicit TLaidForm(int dpi) : TForm(Form17Definition, dpi) {}
};

// The control's font as laid out at the design density: its own, or the window's.
FontDefinition DesignFontOf(const ControlDefinition& control) {
    return control.Font ? *control.Font : Form17Definition.Font;
}

QColor ToQColor(Rgb colour) {
    return {colour.Red, colour.Green, colour.Blue};
}
Rgb FromQColor(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

// What the error box shows of `message`.
QString BoxText(std::u16string_view message) {
    return QString::fromStdU16String(ErrorBoxText(message));
}

// Each failure the conformance cases give with the default marks and entries a user types, once a
// kind, with the text its box shows: the engine's message with the display rule applied.
struct FailureCase {
    QString Kind, A, B, C, Shown;
};
QList<FailureCase> FailureCases() {
    QFile file(QStringLiteral(PENDULIX_CONFORMANCE_DIR "/calc.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<FailureCase> cases;
    QStringList kinds;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        const QJsonObject request = entry["request"].toObject(),
                          expect = entry["expect"].toObject();
        const QStringList entries = {request["a"].toString(), request["b"].toString(),
                                     request["c"].toString()};
        const bool typable = std::ranges::all_of(entries, [](const QString& text) {
            return !text.isEmpty() && text.size() < 60 &&
                   std::ranges::all_of(text, [](QChar c) { return c.isPrint(); });
        });
        if (entry.isEmpty() || expect["ok"].toBool() ||
            kinds.contains(expect["error"].toString()) || request["decimal"].toString() != "." ||
            request["grouping"].toString() != "," || !typable)
            continue;
        kinds << expect["error"].toString();
        cases.push_back({expect["error"].toString(), entries[0], entries[1], entries[2],
                         BoxText(expect["message"].toString().toStdU16String())});
    }
    return cases;
}

// The height this platform gives the text "0" in `font`: the line height of the font.
int ZeroHeight(const QFont& font) {
    return QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("0")).height();
}

// A control's size as the self-sizing rules finish it from `scaled`, where -1 stands for a side
// they decide: a label takes its caption's extent in its font as laid out (a caption condensed to
// fit keeps that size), an entry field a line of its font and the border.
QSize SelfSized(const QWidget* control, QSize scaled) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        QFont font = label->font();
        font.setStretch(QFont::Unstretched);
        return QFontMetrics(font).size(Qt::TextSingleLine, label->text());
    }
    if (qobject_cast<const QLineEdit*>(control))
        return {scaled.width(), ZeroHeight(control->font()) + 8};
    return scaled;
}

QString Q(std::u16string_view text) {
    return QString::fromUtf16(text.data(), text.size());
}

// The Qt key and modifiers of a key of the shared cases.
std::pair<Qt::Key, Qt::KeyboardModifiers> QtKeyOf(window_cases::Key key,
                                                  window_cases::Modifiers held) {
    Qt::KeyboardModifiers modifiers;
    if (held.Shift)
        modifiers |= Qt::ShiftModifier;
    if (held.Ctrl)
        modifiers |= Qt::ControlModifier;
    if (held.Alt)
        modifiers |= Qt::AltModifier;
    switch (key) {
        case window_cases::Key::Enter:
            return {Qt::Key_Return, modifiers};
        case window_cases::Key::KeypadEnter:
            return {Qt::Key_Enter, modifiers | Qt::KeypadModifier};
        case window_cases::Key::Space:
            return {Qt::Key_Space, modifiers};
        case window_cases::Key::Escape:
            return {Qt::Key_Escape, modifiers};
        case window_cases::Key::Up:
            return {Qt::Key_Up, modifiers};
        case window_cases::Key::Left:
            return {Qt::Key_Left, modifiers};
        case window_cases::Key::Down:
            return {Qt::Key_Down, modifiers};
        case window_cases::Key::Right:
            return {Qt::Key_Right, modifiers};
        case window_cases::Key::C:
            return {Qt::Key_C, modifiers};
        case window_cases::Key::Insert:
            return {Qt::Key_Insert, modifiers};
        case window_cases::Key::Tab:
            // Qt reports Shift+Tab as the back-tab key.
            return {held.Shift ? Qt::Key_Backtab : Qt::Key_Tab, modifiers};
    }
    return {Qt::Key_unknown, modifiers};
}

// The Qt widgets of the form's tab stops in tab order, but for the disabled ones, which Tab passes
// over: the round Tab and Shift+Tab go.
QList<QWidget*> TabCycle(const TForm& form) {
    QList<QWidget*> cycle;
    for (const std::size_t index : TabStopsInOrder(Form17Definition))
        if (Form17Definition.Controls[index].Enabled)
            cycle << form.ControlNamed(Form17Definition.Controls[index].Name);
    return cycle;
}

// The colours the form's table gives `name` in the window's own look, on the desktop it was drawn
// on, which is the look the Qt window takes while nothing is asked of the system's colours.
ControlColours FormColoursOf(std::string_view name) {
    return ColoursOf(DefinedControl(Form17Definition, name), ContrastRequest::None,
                     DesignSystemColours);
}

}  // namespace

class WindowTest : public FormFixture {
    Q_OBJECT

  private slots:
    // Every control where the window rules put it, in its font, by what Qt measures of the
    // fonts here, and the window as large as they say: at the design density that is the form's
    // table, elsewhere the scaled and self-sized layout.
    void layoutIsTheRulesLayout_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("index");
        for (const int dpi : window_cases::LayoutDensities)
            for (std::size_t i = 0; i < Form17Definition.Controls.size(); ++i)
                QTest::addRow("%d dpi, %s", dpi, Form17Definition.Controls[i].Name.c_str())
                    << dpi << int(i);
    }
    void layoutIsTheRulesLayout() {
        QFETCH(int, dpi);
        QFETCH(int, index);
        const WindowLayout layout = LayOutWindow(Form17Definition, dpi, ScreenTextMeasures());
        const ControlLayout& expected = layout.Controls[index];
        TLaidForm laid(dpi);
        QCOMPARE(laid.font().pixelSize(), layout.Font.PixelHeight);
        QCOMPARE(laid.size(), ToQSize(layout.ClientSize));
        const QWidget* control = laid.ControlNamed(expected.Name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->geometry(), ToQRect(expected.Bounds));
        QCOMPARE(control->font().pixelSize(), expected.Font.PixelHeight);
        QCOMPARE(control->font().bold(), expected.Font.Bold);
        if (dpi == 96) {
            QCOMPARE(control->geometry(), ToQRect(Form17Definition.Controls[index].Bounds));
        } else if (index == 0) {
            // A density close to the design's may keep the measure, and scale the fonts alone.
            QVERIFY2(layout.M != 14 || dpi < 120, "the rule would scale nothing");
            qInfo("at %d dpi the %d-px window font's \"0\" measures %d", dpi,
                  layout.Font.PixelHeight, layout.M);
        }
    }

    // The window and each control as the form's table gives them: caption, fonts, texts, the
    // colours of the form's own look, the enabled state and the names screen readers read.
    void windowProperties() {
        QCOMPARE(form->windowTitle(), Q(Form17Definition.Caption));
        QCOMPARE(form->font().family(), Q(Form17Definition.Font.Family));
        QCOMPARE(form->font().pixelSize(), Form17Definition.Font.PixelHeight);
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
        QVERIFY(form->minimumSize() != form->maximumSize());  // sizeable
        QCOMPARE(form->palette().color(QPalette::Window),
                 ToQColor(WindowColour(DesignSystemColours)));

        for (const ControlDefinition& control : Form17Definition.Controls) {
            const QWidget* widget = form->ControlNamed(control.Name);
            QVERIFY2(widget != nullptr, control.Name.c_str());
            QCOMPARE(widget->font().family(), Q(DesignFontOf(control).Family));
            QCOMPARE(widget->font().pixelSize(), DesignFontOf(control).PixelHeight);
            QCOMPARE(widget->font().bold(), DesignFontOf(control).Bold);
            QCOMPARE(widget->isEnabled(), control.Enabled);
            QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget))
                         ->text(QAccessible::Name),
                     Q(control.AccessibleName));
            const ControlColours colours =
                ColoursOf(control, ContrastRequest::None, DesignSystemColours);
            const QPalette::ColorGroup group =
                control.Enabled ? QPalette::Active : QPalette::Disabled;
            if (const auto* label = qobject_cast<const QLabel*>(widget)) {
                QCOMPARE(label->text(), Q(control.Text));
                QCOMPARE(label->palette().color(group, QPalette::WindowText),
                         ToQColor(colours.Text));
                QCOMPARE(label->buddy(), form->ControlNamed(control.LabelFor));
            } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
                QCOMPARE(field->text(), Q(control.Text));
                QCOMPARE(field->palette().color(group, QPalette::Text), ToQColor(colours.Text));
                QCOMPARE(field->palette().color(group, QPalette::Base),
                         ToQColor(colours.Background));
            } else {
                const auto* button = qobject_cast<const QPushButton*>(widget);
                QVERIFY(button != nullptr);
                QCOMPARE(button->text(), Q(control.Text));
                QVERIFY(!button->isDefault());
            }
        }
        // The labels' red, on the face colour, as the form draws them.
        QCOMPARE(form->Label1->palette().color(QPalette::WindowText),
                 ToQColor(FormColoursOf("Label1").Text));
    }

    // The window shows the 16-pixel globe alone; every other window gets the application icon.
    void icons() {
        QCOMPARE(form->windowIcon().availableSizes(), QList<QSize>{QSize(16, 16)});
        QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
        QWidget plain;
        QCOMPARE(plain.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    }

    // Where this platform draws a caption wider than the layout allows, the caption is condensed,
    // never cut: every letter stays whole inside its label.
    void captionsAreNotClipped_data() {
        QTest::addColumn<int>("dpi");
        for (const int dpi : window_cases::LayoutDensities)
            QTest::addRow("%d dpi", dpi) << dpi;
    }
    void captionsAreNotClipped() {
        QFETCH(int, dpi);
        TLaidForm scaled(dpi);
        for (QLabel* label : scaled.findChildren<QLabel*>()) {
            const QRect ink = QFontMetrics(label->font()).tightBoundingRect(label->text());
            QVERIFY2(ink.left() >= 0 && ink.right() < label->width(),
                     qPrintable(label->objectName()));
            QVERIFY2(label->font().stretch() == QFont::AnyStretch || label->font().stretch() >= 95,
                     qPrintable(label->objectName()));
        }
    }

    // The self-sizing rules hold after the first layout too: whenever a control's font changes,
    // a field becomes a line of its new font and the border high and keeps its width, a label
    // takes its caption's extent in the new font, and both keep their place. Each control's font
    // changes twice, to the size of the row and back, and is refitted each time, by what this
    // platform measures (where the design's stored sizes may differ by a pixel).
    void laterFontChangeRefits_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pixels");
        QTest::newRow("Edit1 larger") << "Edit1" << 20;
        QTest::newRow("Edit3 smaller") << "Edit3" << 8;
        QTest::newRow("Edit4 larger") << "Edit4" << 24;
        QTest::newRow("Label1 larger") << "Label1" << 24;
        QTest::newRow("Label3 smaller") << "Label3" << 10;
        QTest::newRow("Label4 larger") << "Label4" << 30;
    }
    void laterFontChangeRefits() {
        QFETCH(QString, name);
        QFETCH(int, pixels);
        auto* control = form->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        const QRect laidOut = control->geometry();
        const QFont original = control->font();
        QFont changed = original;
        changed.setPixelSize(pixels);
        for (const QFont& font : {changed, original}) {
            control->setFont(font);
            QCOMPARE(control->font().pixelSize(), font.pixelSize());
            QCOMPARE(control->pos(), laidOut.topLeft());
            QCOMPARE(control->size(), SelfSized(control, laidOut.size()));
        }
        control->setFont(changed);
        QVERIFY(control->height() != laidOut.height());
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
        QRect desktop;
        for (const QScreen* screen : QGuiApplication::screens())
            desktop |= screen->geometry();
        const QPoint centre =
            ToQPoint(DesktopCentre(FromQRect(desktop), FromQSize(form->frameGeometry().size())));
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

    // Tab and Shift+Tab go round the form's tab stops in tab order, past the disabled result,
    // twice round each way.
    void tabCycle() {
        ShowForm();
        const QList<QWidget*> cycle = TabCycle(*form);
        QCOMPARE(Focused(), cycle.first());
        for (int step = 1; step <= 2 * cycle.size(); ++step) {
            QTest::keyClick(Focused(), Qt::Key_Tab);
            QCOMPARE(Focused(), cycle[step % cycle.size()]);
        }
        for (int step = 2 * cycle.size() - 1; step >= 0; --step) {
            QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(Focused(), cycle[step % cycle.size()]);
        }
        QWidget* before = Focused();
        QTest::mouseClick(form->Edit4, Qt::LeftButton);
        QCOMPARE(Focused(), before);
    }

    // The rows the Win32 window and the page are held to as well. Caps Lock changes the letter a
    // key types, which the key hook does not read; the Command key is a browser's.
    void keysOnButton_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < std::size(window_cases::ButtonKeyCases); ++i)
            QTest::newRow(window_cases::ButtonKeyCases[i].Name) << int(i);
    }
    void keysOnButton() {
        QFETCH(int, row);
        const window_cases::ButtonKeyCase& c = window_cases::ButtonKeyCases[row];
        if (c.Modifiers.Meta)
            QSKIP("the Command key is a browser's");
        ShowForm();
        Fill("4", "1500", "3000");
        form->Button1->setFocus(Qt::TabFocusReason);
        // A result to copy, shown before the key, and the user's own text on the clipboard.
        const QString shown = Result(u"2", u"1500", u"3000");
        form->Edit4->setText(shown);
        QGuiApplication::clipboard()->setText(QStringLiteral("the user's own"));
        const auto [key, modifiers] = QtKeyOf(c.Key, c.Modifiers);
        QTest::keyClick(form->Button1, key, modifiers);
        QCOMPARE(form->Edit4->text(), c.Calculates ? Result(u"4", u"1500", u"3000") : shown);
        QCOMPARE(Focused()->objectName(), QString::fromLatin1(c.FocusAfter));
        if (const auto* field = qobject_cast<const QLineEdit*>(Focused()))
            QCOMPARE(field->selectedText(), field->text());
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 c.CopiesResult ? shown : QStringLiteral("the user's own"));
        QVERIFY(form->isVisible());
    }

    // Before the first result there is nothing to copy, and the clipboard keeps the user's text;
    // in an entry field Ctrl+C copies the field's selection, as anywhere else.
    void ctrlCCopiesNoEmptyResultAndStaysTheFieldsOwn() {
        ShowForm();
        Fill("4", "1500", "3000");
        QGuiApplication::clipboard()->setText(QStringLiteral("the user's own"));
        form->Button1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Button1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("the user's own"));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        form->Edit2->setFocus(Qt::TabFocusReason);
        QCOMPARE(form->Edit2->selectedText(), QStringLiteral("1500"));
        QTest::keyClick(form->Edit2, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1500"));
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
        QCOMPARE(Focused(), TabCycle(*form)[1]);
        auto* reached = qobject_cast<QLineEdit*>(Focused());
        QVERIFY(reached != nullptr && !reached->text().isEmpty());
        QCOMPARE(reached->selectedText(), reached->text());
        QTest::keyClicks(reached, "7");
        QCOMPARE(reached->text(), QStringLiteral("7"));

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
        QCOMPARE(form->Edit4->text(), Result(u"4", u"1500", u"3000"));
        QCOMPARE(Focused(), form->Button1);
    }

    // A result wider than its field shows from its first character: cut at the left it would read
    // as a much smaller number, and the user cannot scroll the disabled field.
    void longResultShowsItsFirstCharacter() {
        ShowForm();
        Fill("1", "123456789012345", "1000");
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->Edit4->text(), Result(u"1", u"123456789012345", u"1000"));
        const QFontMetrics metrics(form->Edit4->font());
        QVERIFY(metrics.horizontalAdvance(form->Edit4->text()) > form->Edit4->width());
        const QImage shown = form->Edit4->grab().toImage();
        // The same field holding only the beginning, which fits and so shows as it is.
        const QString head = form->Edit4->text().left(4);
        form->Edit4->setText(head);
        const QImage beginning = form->Edit4->grab().toImage();
        const QRect start(0, 0, metrics.horizontalAdvance(head), shown.height());
        QCOMPARE(shown.copy(start), beginning.copy(start));
    }

    // The result field is drawn as disabled, in grey on the button face, yet legible: a contrast
    // of at least 4.5:1, where Qt's own pale grey gives about 1.6:1.
    void disabledResultIsGreyedAndLegible() {
        ShowForm();
        Fill("4", "1500", "3000");
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QVERIFY(!form->Edit4->isEnabled());
        const QPalette palette = form->Edit4->palette();
        const QColor text = palette.color(QPalette::Disabled, QPalette::Text);
        const QColor background = palette.color(QPalette::Disabled, QPalette::Base);
        const ControlColours result = FormColoursOf("Edit4");
        QCOMPARE(text, ToQColor(result.Text));
        QCOMPARE(background, ToQColor(result.Background));
        const double contrast = ContrastRatio(FromQColor(text), FromQColor(background));
        qInfo("result text on its background: %.2f:1", contrast);
        QVERIFY(contrast >= ReadableContrast);
        // Still visibly disabled: the entry fields' text is darker.
        QVERIFY(form->Edit1->palette().color(QPalette::Active, QPalette::Text).lightness() <
                text.lightness());

        // And drawn so: inside the field's frame, the background and, at its darkest, the text.
        const QImage image = form->Edit4->grab().toImage();
        const QRect inside = form->Edit4->rect().adjusted(3, 3, -3, -3);
        QColor darkest = Qt::white;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (image.pixelColor(x, y).lightness() < darkest.lightness())
                    darkest = image.pixelColor(x, y);
        QCOMPARE(darkest, text);
        QCOMPARE(image.pixelColor(inside.topLeft()), background);
    }

    // When the desktop asks for more contrast, every control takes the theme's colours from Qt's
    // palette, as Qt draws its kind: a label's text on the window, a field's on its base, the
    // button's caption on its face; the form's red is gone. The disabled result shows the
    // palette's disabled text, moved towards black or white just enough to read at 4.5:1 where
    // it reads below, and is drawn so. Once on the platform's own palette, once on a dark theme's
    // whose roles each have a colour of their own.
    void moreContrastTakesThePalettesColours_data() {
        QTest::addColumn<QPalette>("theme");
        QTest::newRow("the platform's palette") << QGuiApplication::palette();
        QPalette dark;
        for (const auto& [role, colour] : {std::pair{QPalette::Window, QColor(0, 0, 0)},
                                           {QPalette::WindowText, Qt::white},
                                           {QPalette::Base, QColor(0, 0, 48)},
                                           {QPalette::Text, Qt::white},
                                           {QPalette::Button, QColor(0, 0, 0)},
                                           {QPalette::ButtonText, QColor(255, 255, 0)}})
            dark.setColor(role, colour);
        dark.setColor(QPalette::Disabled, QPalette::Text, QColor(63, 242, 63));
        dark.setColor(QPalette::Disabled, QPalette::Base, QColor(0, 0, 0));
        QTest::newRow("a dark high-contrast theme") << dark;
    }
    void moreContrastTakesThePalettesColours() {
        QFETCH(QPalette, theme);
        const QPalette platforms = QGuiApplication::palette();
        const auto restore = qScopeGuard([&] {
            emit ContrastSetting::Instance().RequestChanged(int(ContrastRequest::None));
            QApplication::setPalette(platforms);
        });
        QApplication::setPalette(theme);
        ShowForm();
        Fill("4", "1500", "3000");
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        emit ContrastSetting::Instance().RequestChanged(int(ContrastRequest::SystemColours));

        const auto role = [](const QWidget* widget, QPalette::ColorRole colourRole) {
            return widget->palette().color(
                widget->isEnabled() ? QPalette::Active : QPalette::Disabled, colourRole);
        };
        QCOMPARE(role(form.get(), QPalette::Window), theme.color(QPalette::Window));
        for (const QLabel* label : form->findChildren<QLabel*>())
            QCOMPARE(role(label, QPalette::WindowText), theme.color(QPalette::WindowText));
        QCOMPARE(role(form->Button1, QPalette::ButtonText), theme.color(QPalette::ButtonText));
        QCOMPARE(role(form->Button1, QPalette::Button), theme.color(QPalette::Button));
        for (const QLineEdit* field : {form->Edit1, form->Edit2, form->Edit3}) {
            QCOMPARE(role(field, QPalette::Text), theme.color(QPalette::Text));
            QCOMPARE(role(field, QPalette::Base), theme.color(QPalette::Base));
        }

        // The result: the palette's grey where it reads, or the nearest colour on its way to black
        // or white that reads at 4.5:1.
        const QColor background = theme.color(QPalette::Disabled, QPalette::Base),
                     grey = theme.color(QPalette::Disabled, QPalette::Text),
                     text = role(form->Edit4, QPalette::Text);
        QCOMPARE(role(form->Edit4, QPalette::Base), background);
        const double contrast = ContrastRatio(FromQColor(text), FromQColor(background));
        qInfo("the result's grey %s on %s: %.2f:1", qPrintable(text.name()),
              qPrintable(background.name()), contrast);
        QVERIFY(
            greyed_text::ReadableFrom(FromQColor(text), FromQColor(grey), FromQColor(background)));
        const QImage image = form->Edit4->grab().toImage();
        const QRect inside = form->Edit4->rect().adjusted(3, 3, -3, -3);
        QColor farthest = background;
        const auto distance = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue());
        };
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (distance(image.pixelColor(x, y), background) > distance(farthest, background))
                    farthest = image.pixelColor(x, y);
        QCOMPARE(image.pixelColor(inside.topLeft()), background);
        QCOMPARE(farthest, text);
    }

    // Whoever maximizes the window, it goes back to its size and place.
    void maximizeIsTakenBack() {
        ShowForm();
        const QRect before = form->geometry();
        form->setWindowState(Qt::WindowMaximized);
        QTRY_COMPARE(form->windowState(), Qt::WindowNoState);
        QTRY_COMPARE(form->geometry(), before);
    }

    // One box for each kind of failure, with the conformance cases' entries and message, and
    // an entry that Qt would take for markup, shown as typed.
    void failureShowsOneBoxAndChangesNothing_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("message");
        const QList<FailureCase> cases = FailureCases();
        QVERIFY(cases.size() >= 4);
        for (const FailureCase& c : cases)
            QTest::newRow(qPrintable(c.Kind)) << c.A << c.B << c.C << c.Shown;
        try {
            CalculateFourthProportional(u"<b>1</b>", u"1", u"1", CurrentNumberSeparators());
            QFAIL("markup taken for a number");
        } catch (const Exception& e) {
            QTest::newRow("markup is shown as typed") << "<b>1</b>"
                                                      << "1"
                                                      << "1" << BoxText(e.Message());
        }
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
        QCOMPARE(watcher.Count(), 1);
        const ShownBox& box = watcher.Last();
        QCOMPARE(box.text, message);
        QCOMPARE(box.caption, QStringLiteral("Pendulix"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList{"OK"});
        QCOMPARE(box.modality, Qt::ApplicationModal);
        QCOMPARE(box.owner, form.get());
        QCOMPARE(form->Edit4->text(), Result(u"4", u"1500", u"3000"));
        QCOMPARE(form->Edit1->text(), a);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(Focused(), form->Button1);
    }

    // Where each failure goes is the frame's; here, that a click's failure reaches it with the
    // button as the sender.
    void onExceptionIsToldTheButton() {
        QObject* sender = nullptr;
        QString message;
        Application->OnException = [&](QObject* handedSender, const Exception& e) {
            sender = handedSender;
            message = QString::fromStdU16String(e.Message());
        };
        ShowForm();
        Fill("0", "5", "2");
        BoxWatcher watcher;
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QTest::qWait(30);
        QCOMPARE(watcher.Count(), 0);
        QCOMPARE(sender, form->Button1);
        QVERIFY(!message.isEmpty());
    }

    // Qt's locale change is the platform's settings change: it reaches the frame, whose rule
    // decides what to read.
    void settingsChangeReachesTheFrame() {
        int reads = 0;
        const auto original = Application->ReadFormatSettings;
        Application->ReadFormatSettings = [&] { ++reads; };
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        Application->ReadFormatSettings = original;
        QCOMPARE(reads, 1);
    }

    void startUpFailureShowsItsBoxAndReturnsZero() {
        BoxWatcher watcher;
        TIncompleteForm* incomplete = nullptr;
        QCOMPARE(RunApplication(*Application, incomplete), 0);
        QVERIFY(incomplete == nullptr);
        QCOMPARE(watcher.Count(), 1);
        QCOMPARE(watcher.Last().text, BoxText(MissingControlMessage("Label1")));
        QCOMPARE(watcher.Last().caption, QStringLiteral("Pendulix"));
        QVERIFY2(watcher.Last().owner == nullptr, "no window is active yet: a box of its own");
        QVERIFY(Application->MainForm() == nullptr);
    }

    // Runs last: the form it creates stays the application's main form.
    void closingTheWindowEndsWithExitCodeZero() {
        TForm17* mainForm = nullptr;
        QTimer::singleShot(50, qApp, [&] {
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
