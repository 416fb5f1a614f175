// The form half of the front-end contract on Qt's widgets: what the form's behaviour asks of a
// control, answered by the widget of that name.
#pragma once

#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

#include <pendulix/exceptions.h>
#include <pendulix/rules/front_end.h>

namespace pendulix {

class FormBinding {
  public:
    using Control = QWidget*;

    // Binds to `form`'s direct children.
    explicit FormBinding(QWidget* form) : form_(form) {}

    Control ControlNamed(std::string_view name) const;
    std::u16string ControlText(Control control) const;
    void SetControlText(Control control, std::u16string_view text);
    void Describe(Control control, std::u16string_view text);
    void Announce(Control control, std::u16string_view text);
    void CopyToClipboard(std::u16string_view text);
    void Click(Control control);
    void MoveFocus(Control control, bool forward);

  private:
    QWidget* form_;
};

static_assert(FormFrontEnd<FormBinding>);

// `control` as the widget class that its field in a form class names; throws when it is another.
//   As<QLineEdit>(binding.ControlNamed("Edit1")) -> the QLineEdit Edit1
template <class TControl>
TControl* As(QWidget* control) {
    if (auto* typed = qobject_cast<TControl*>(control))
        return typed;
    throw Exception(u"Control " + control->objectName().toStdU16String() + u" is not a " +
                    QString::fromLatin1(TControl::staticMetaObject.className()).toStdU16String());
}

}  // namespace pendulix
