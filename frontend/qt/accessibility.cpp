#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <pendulix/exceptions.h>

#include "form.h"
#include "text_conversion.h"

namespace pendulix {

namespace {

// Qt 6.8 tells screen readers a text to speak as such; before it, a hidden object of the role
// Notification that shows itself is what screen readers speak.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
const QString AnnouncementObjectName = QStringLiteral("Announcement");

// Takes no room and no focus, and draws nothing: it exists only for screen readers.
class AnnouncementObject final : public QWidget {
  public:
    explicit AnnouncementObject(QWidget* form) : QWidget(form) {
        setObjectName(AnnouncementObjectName);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        hide();
    }
};

AnnouncementObject* AnnouncementObjectOf(const QWidget* control) {
    QWidget* found =
        control->window()->findChild<QWidget*>(AnnouncementObjectName, Qt::FindDirectChildrenOnly);
    return dynamic_cast<AnnouncementObject*>(found);
}

// Qt's own presentation of a line edit, but for its attributes: one run over the whole text.
class LineEditAsOneRun final : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
  public:
    explicit LineEditAsOneRun(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Edit()->echoMode() == QLineEdit::Normal ? Edit()->text() : Edit()->displayText();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value && !Edit()->isReadOnly())
            Edit()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (Edit()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !Edit()->hasSelectedText())
            return;
        *start = Edit()->selectionStart();
        *end = Edit()->selectionEnd();
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            Edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0)
            Edit()->setSelection(start, end - start);
    }

    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }

    QString text(int start, int end) const override {
        return Edit()->displayText().mid(start, end - start);
    }
    int characterCount() const override { return int(Edit()->displayText().size()); }

    // The line edit does not tell where its characters are; measured with its font from the left
    // of its text, which is where a one-line, left-aligned entry draws them until it scrolls.
    QRect characterRect(int offset) const override {
        const QString shown = Edit()->displayText();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics = Edit()->fontMetrics();
        const QRect contents = Edit()->contentsRect().marginsRemoved(Edit()->textMargins());
        const int left = contents.left() + metrics.horizontalAdvance(shown.left(offset));
        const QRect local(left, contents.top(), metrics.horizontalAdvance(shown.at(offset)),
                          contents.height());
        return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int /*start*/, int end) override { Edit()->setCursorPosition(end); }

    QString attributes(int /*offset*/, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (!Edit()->isReadOnly())
            Edit()->setText(Edit()->text().replace(start, end - start, text));
    }

  private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
};
#endif

// Asked for each class of an object's ancestry, most derived first: what this returns nothing for
// keeps Qt's own presentation.
QAccessibleInterface* PendulixPresentation(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QWidget")) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        if (dynamic_cast<AnnouncementObject*>(widget) != nullptr)
            return new QAccessibleWidget(widget, QAccessible::Notification);
#endif
        // The window classes Qt knows (dialogs, message boxes, main windows) never get here.
        return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
    }
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (className == QLatin1String("QLineEdit"))
        return new LineEditAsOneRun(static_cast<QLineEdit*>(widget));
#endif
    return nullptr;
}

void Unannounced(QAccessibleEvent* /*event*/) {}

}  // namespace

void PresentTopLevelWindowsAsFrames() {
    QAccessible::installFactory(PendulixPresentation);
}

void TForm::Describe(QWidget* control, std::u16string_view description) {
    // A description taken back is told: a screen reader's library remembers descriptions from the
    // events (AT-SPI's does), and would read an old result on the button long after the entries
    // changed. An empty description is nothing to speak.
    if (description.empty()) {
        control->setAccessibleDescription(QString());
        return;
    }
    // Qt announces every change of a description, and a screen reader speaks one on the focused
    // control: together with the announcement of the same news it would be heard twice.
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(Unannounced);
    control->setAccessibleDescription(ToQString(description));
    QAccessible::installUpdateHandler(previous);
}

void PrepareAnnouncements([[maybe_unused]] QWidget* form) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (AnnouncementObjectOf(form) == nullptr)
        new AnnouncementObject(form);
#endif
}

void TForm::Announce(QWidget* control, std::u16string_view text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (text.empty())
        return;
    QAccessibleAnnouncementEvent announcement(control, ToQString(text));
    QAccessible::updateAccessibility(&announcement);
#else
    AnnouncementObject* object = AnnouncementObjectOf(control);
    if (object == nullptr)
        throw Exception(u"The form of " + control->objectName().toStdU16String() +
                        u" is not ready for announcements");
    // Shown anew, it is spoken anew, even with the text it had. Nobody listens while no screen
    // reader is on, and then showing it would only cost the window a repaint.
    object->hide();
    object->setAccessibleName(ToQString(text));
    if (!text.empty() && QAccessible::isActive())
        object->show();
#endif
}

}  // namespace pendulix
