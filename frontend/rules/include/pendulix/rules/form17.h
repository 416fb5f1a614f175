// The main window's behaviour, written once over the form half of the front-end contract
// (FormFrontEnd, front_end.h): each front end's TForm17 binds it to its own TForm. It makes itself
// the handler of the entries' changes and of the keys on the button; the button's click the form
// binds by name to its class's Button1Click, which runs Button1Click here. The names are the form's
// own, as the form file names its controls and its click handler.
#pragma once

#include <initializer_list>
#include <string>

#include <pendulix/calculate.h>
#include <pendulix/current_number_separators.h>
#include <pendulix/rules/form_behaviour.h>
#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/front_end.h>
#include <pendulix/rules/keyboard_rules.h>
#include <pendulix/rules/result_announcement.h>

namespace pendulix {

template <FormFrontEnd FrontEnd>
class TForm17Behaviour {
  public:
    using Control = typename FrontEnd::Control;

    // Binds the controls by name and makes its handlers theirs; throws when the form lacks one of
    // them.
    explicit TForm17Behaviour(FrontEnd& frontEnd)
        : Label1(FindControl(frontEnd, "Label1")),
          Label2(FindControl(frontEnd, "Label2")),
          Label3(FindControl(frontEnd, "Label3")),
          Label4(FindControl(frontEnd, "Label4")),
          Edit1(FindControl(frontEnd, "Edit1")),
          Edit2(FindControl(frontEnd, "Edit2")),
          Edit3(FindControl(frontEnd, "Edit3")),
          Edit4(FindControl(frontEnd, "Edit4")),
          Button1(FindControl(frontEnd, "Button1")),
          frontEnd_(frontEnd),
          // The result is named as its field is.
          announcement_(DefinedControl(Form17Definition, "Edit4").AccessibleName) {
        for (const Control& entry : {Edit1, Edit2, Edit3})
            frontEnd.OnChange(entry, [this] { EntryChanged(); });
        frontEnd.OnButtonKey(Button1, [this](ButtonKey key, KeyModifiers modifiers) {
            return KeyOnButton1(key, modifiers);
        });
    }
    // The handlers hold this object's address.
    TForm17Behaviour(const TForm17Behaviour&) = delete;
    TForm17Behaviour& operator=(const TForm17Behaviour&) = delete;

    Control Label1;
    Control Label2;
    Control Label3;
    Control Label4;
    Control Edit1;
    Control Edit2;
    Control Edit3;
    Control Edit4;
    Control Button1;

    // Writes B × C ÷ A into Edit4 with the marks in force, describes it on Button1 and announces
    // it to screen readers, also when it is the result shown already: the user asked again. A
    // failure leaves as an exception, with Edit4 and what screen readers are told unchanged.
    void Button1Click() {
        const std::u16string result =
            CalculateFourthProportional(frontEnd_.ControlText(Edit1), frontEnd_.ControlText(Edit2),
                                        frontEnd_.ControlText(Edit3), CurrentNumberSeparators());
        frontEnd_.SetControlText(Edit4, result);
        frontEnd_.Describe(Button1, announcement_.Calculated(result));
        frontEnd_.Announce(Button1, announcement_.Description());
    }

    // A, B or C changed: the result shown no longer answers the entries, so screen readers are
    // told of it no more. Edit4 keeps it, for the user to compare.
    void EntryChanged() {
        if (!announcement_.EntryChanged())
            return;
        frontEnd_.Describe(Button1, announcement_.Description());
        frontEnd_.Announce(Button1, announcement_.Description());
    }

    // A key pressed while Button1 has the focus; false when it is not the button's business.
    // Ctrl+C and Ctrl+Insert copy the result, which the user can neither focus nor select; before
    // the first result the clipboard keeps what it holds.
    bool KeyOnButton1(ButtonKey key, KeyModifiers modifiers) {
        return PerformKeyOnButton(frontEnd_, Form17Definition, Button1, key, modifiers, [this] {
            if (const std::u16string result = frontEnd_.ControlText(Edit4); !result.empty())
                frontEnd_.CopyToClipboard(result);
        });
    }

  private:
    FrontEnd& frontEnd_;
    ResultAnnouncement announcement_;
};

}  // namespace pendulix
