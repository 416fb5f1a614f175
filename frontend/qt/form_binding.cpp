/*
 * Gives the form's logic uniform access to its Qt widgets: reading and setting text, clicking,
 * moving the focus and attaching handlers. Each operation finds out the widget's type by a cast
 * and does nothing, or returns an empty text, for a type it does not support. Click and change
 * handlers run through CallGuarded, so their exceptions stay out of Qt's signal code.
 */
#include "form_binding.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>
#include <vector>

#include <pendulix/rules/keyboard_rules.h>

#include "application.h"
#include "button_keys.h"

namespace pendulix {

namespace {

QString FromUtf16(std::u16string_view text) {
    return QString::fromUtf16(text.data(), text.size());
}

// A widget counts as visible only if its window is shown too, so before the first show no control
// qualifies.
bool TakesTabFocus(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// The window's controls in tab order, starting at `from`.
std::vector<QWidget*> TabOrderFrom(QWidget* from) {
    std::vector<QWidget*> order{from};
    // Qt's focus chain is a ring, so the walk ends on coming back to `from`. With A, B and C in
    // the ring, starting at B gives B, C, A. The window itself is also a link in it and is left
    // out.
    for (QWidget* w = from->nextInFocusChain(); w != from; w = w->nextInFocusChain()) {
        if (w != from->window() && w->window() == from->window())
            order.push_back(w);
    }
    return order;
}

}  // namespace

std::u16string FormBinding::ControlText(QWidget* control) const {
    if (const auto* field = qobject_cast<const QLineEdit*>(control))
        return field->text().toStdU16String();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text().toStdU16String();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text().toStdU16String();
    return {};
}

void FormBinding::SetControlText(QWidget* control, std::u16string_view text) {
    if (auto* field = qobject_cast<QLineEdit*>(control))
        field->setText(FromUtf16(text));
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(FromUtf16(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(FromUtf16(text));
}

// Takes the same path as a user's click: the button emits clicked, which runs the OnClick handler
// before this returns. A disabled button ignores it.
void FormBinding::Click(QWidget* control) {
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->click();
}

void FormBinding::MoveFocus(QWidget* control, bool forward) {
    QWidget* next = NextInTabOrder(TabOrderFrom(control), control, forward, TakesTabFocus);
    // The reason matters: a line edit selects its whole text when it is entered by Tab or Backtab,
    // as with the real keys.
    if (next != control)
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// Each control is the context of its own connections: Qt presents a control connected to another
// object to screen readers as that object's controller, which the form is not.
void FormBinding::OnClick(QWidget* control, std::function<void()> handler) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QObject::connect(
            button, &QAbstractButton::clicked, button,
            [button, handler = std::move(handler)] { TApplication::CallGuarded(button, handler); });
    }
}

// textChanged also fires when SetControlText changes the text, not just on typing, so a handler
// that sets its own field's text is entered again. Setting an equal text emits nothing, which ends
// such a chain.
void FormBinding::OnChange(QWidget* control, std::function<void()> handler) {
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        QObject::connect(
            field, &QLineEdit::textChanged, field,
            [field, handler = std::move(handler)] { TApplication::CallGuarded(field, handler); });
    }
}

void FormBinding::OnButtonKey(QWidget* control,
                              std::function<bool(ButtonKey, KeyModifiers)> handler) {
    // Narrower than OnClick: only a QPushButton takes a key handler, and other button types are
    // passed over.
    if (auto* button = qobject_cast<QPushButton*>(control))
        InstallButtonKeys(button, std::move(handler));
}

}  // namespace pendulix
