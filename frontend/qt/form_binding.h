// The form half of the front-end contract on Qt's widgets: what the form's behaviour asks of a
// control, answered by the widget of that name.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include <pendulix/exceptions.h>
#include <pendulix/rules/front_end.h>

#include "clipboard.h"
#include "form.h"

namespace pendulix {

class FormBinding {
  public:
    using Control = QWidget*;

    // Binds to `form`'s controls.
    explicit FormBinding(TForm& form) : form_(form) {}

    // A widget of the form, by its name in the form's definition.
    Control ControlNamed(std::string_view name) const { return form_.ControlNamed(name); }
    // A line edit's, a label's or a button's text; other widgets have none.
    std::u16string ControlText(Control control) const;
    void SetControlText(Control control, std::u16string_view text);
    // The accessible description, changed without Qt's event for it.
    void Describe(Control control, std::u16string_view text) { form_.Describe(control, text); }
    // Qt's announcement where it has one, else the form's notification object shown anew.
    void Announce(Control control, std::u16string_view text) { form_.Announce(control, text); }
    void CopyToClipboard(std::u16string_view text) { pendulix::CopyToClipboard(text); }
    void Click(Control control);
    // Shown, enabled and a stop of Qt's Tab.
    bool TakesFocus(Control control) const;
    // With the reason Tab gives, for which a line edit selects its whole text.
    void FocusFromKeyboard(Control control);
    // Each handler runs behind the one exception guard, with its control as the sender; a key
    // handler sees the keys Qt gives the button (QPushButton only).
    void OnClick(Control control, std::function<void()> handler);
    void OnChange(Control control, std::function<void()> handler);
    void OnButtonKey(Control control, std::function<bool(ButtonKey, KeyModifiers)> handler);

  private:
    TForm& form_;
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
