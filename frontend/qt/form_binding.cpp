// The bindings of a form's behaviour to Qt's widgets: what the behaviour asks of a control,
// answered by the widget of that name.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "application.h"
#include "button_keys.h"
#include "clipboard.h"
#include "form.h"
#include "text_conversion.h"

namespace pendulix {

std::u16string TForm::ControlText(QWidget* control) const {
    if (const auto* field = qobject_cast<const QLineEdit*>(control))
        return field->text().toStdU16String();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text().toStdU16String();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text().toStdU16String();
    return {};
}

void TForm::SetControlText(QWidget* control, std::u16string_view text) {
    if (auto* field = qobject_cast<QLineEdit*>(control))
        field->setText(ToQString(text));
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(ToQString(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(ToQString(text));
}

void TForm::CopyToClipboard(std::u16string_view text) {
    pendulix::CopyToClipboard(text);
}

void TForm::Click(QWidget* control) {
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->click();
}

bool TForm::TakesFocus(QWidget* control) const {
    return control->isVisible() && control->isEnabled() &&
           (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

void TForm::FocusFromKeyboard(QWidget* control) {
    control->setFocus(Qt::TabFocusReason);
}

// Each control is the context of its own connections: Qt presents a control connected to another
// object to screen readers as that object's controller, which the form is not.
void TForm::OnClick(QWidget* control, std::function<void()> handler) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QObject::connect(
            button, &QAbstractButton::clicked, button,
            [button, handler = std::move(handler)] { TApplication::CallGuarded(button, handler); });
    }
}

void TForm::OnChange(QWidget* control, std::function<void()> handler) {
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        QObject::connect(
            field, &QLineEdit::textChanged, field,
            [field, handler = std::move(handler)] { TApplication::CallGuarded(field, handler); });
    }
}

void TForm::OnButtonKey(QWidget* control, std::function<bool(ButtonKey, KeyModifiers)> handler) {
    if (auto* button = qobject_cast<QPushButton*>(control))
        InstallButtonKeys(button, std::move(handler));
}

}  // namespace pendulix
