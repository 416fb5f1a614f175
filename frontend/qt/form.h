// A top-level window built from its form definition: the frame and title-bar buttons, the
// controls made as the form asks, with their fonts and layout for the screen's density,
// self-sizing, their colours for what the user asks of contrast, the window icon, its placement
// and its focus at the first show; and the bindings of a form's behaviour to its widgets. A form
// class adds the fields that name its controls and its handlers.
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include <pendulix/exceptions.h>
#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/front_end.h>

#include "fonts.h"

namespace pendulix {

class TForm : public QWidget {
  public:
    using Control = QWidget*;

    // The control of the definition named `name`; null when there is none.
    QWidget* ControlNamed(std::string_view name) const;

    // What building the window from its definition asks of it (FormWindowFrontEnd).
    QWidget* CreateControl(const NewControl& control, QWidget* label);
    void SetWindowFont(const FontDefinition& font);
    void PlaceControl(QWidget* control, const ControlDefinition& definition,
                      const ControlLayout& placed);
    void SetClientSize(Size size);
    void SetWindowColour(Rgb colour);
    void SetControlColours(QWidget* control, ControlColours colours);
    int SmallIconSize() const;
    void SetWindowIcon(const SmallIconImage& image);
    void CentreOnFirstShow();
    // Qt gives the focus to the window's focus widget as it is activated.
    void FocusOnFirstShow(QWidget* control);

    // What the form's behaviour asks of a control (FormFrontEnd), answered by the widget
    // (form_binding.cpp). A line edit's, a label's or a button's text; other widgets have none.
    std::u16string ControlText(QWidget* control) const;
    void SetControlText(QWidget* control, std::u16string_view text);
    // What screen readers are told beyond what the widgets tell them (accessibility.cpp): the
    // accessible description, changed without Qt's event for it, and Qt's announcement where it
    // has one, else the form's notification object shown anew.
    void Describe(QWidget* control, std::u16string_view text);
    void Announce(QWidget* control, std::u16string_view text);
    // Qt's clipboard reports no failure.
    void CopyToClipboard(std::u16string_view text);
    void Click(QWidget* control);
    // Shown, enabled and a stop of Qt's Tab.
    bool TakesFocus(QWidget* control) const;
    // With the reason Tab gives, for which a line edit selects its whole text.
    void FocusFromKeyboard(QWidget* control);
    // Each handler runs behind the one exception guard, with its control as the sender; a key
    // handler sees the keys Qt gives the button (QPushButton only).
    void OnClick(QWidget* control, std::function<void()> handler);
    void OnChange(QWidget* control, std::function<void()> handler);
    void OnButtonKey(QWidget* control, std::function<bool(ButtonKey, KeyModifiers)> handler);

    const FormDefinition& Definition() const { return definition_; }

  protected:
    // Builds the window, still hidden, for a screen of `dpi` logical pixels per inch, and colours
    // it as the user asks from now on. As a top-level window it has no parent widget.
    explicit TForm(const FormDefinition& definition, int dpi = ScreenDpi());

    // Tab on one of the form's controls, where the key rules decide what it does with which
    // modifiers; Qt's walk of its focus chain, made in tab order, moves the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ColourFor(ContrastRequest request);

    const FormDefinition& definition_;
    QByteArray iconFile_;  // while the window is built: the icon's image lies in it
};

static_assert(FrontEndForm<TForm>);

// `control` as the widget class that its field in a form class names; throws when it is another.
//   As<QLineEdit>(form.ControlNamed("Edit1")) -> the QLineEdit Edit1
template <class TControl>
TControl* As(QWidget* control) {
    if (auto* typed = qobject_cast<TControl*>(control))
        return typed;
    throw Exception(u"Control " + control->objectName().toStdU16String() + u" is not a " +
                    QString::fromLatin1(TControl::staticMetaObject.className()).toStdU16String());
}

}  // namespace pendulix
