/*
 * Builds the main window from Form17Definition and hands the button's click to the behaviour
 * object. The base form is built first, then the behaviour over it, then the widget fields taken
 * from the behaviour's own, and the handlers are bound last.
 */
#include "unit17.h"

#include <pendulix/rules/form_behaviour.h>

namespace pendulix {

TForm17* Form17 = nullptr;

// The owner frees the form.
TForm17::TForm17(TApplication* /*owner*/)
    : TForm(Form17Definition),
      behaviour_(*this),
      Label1(As<QLabel>(behaviour_.Label1)),
      Label2(As<QLabel>(behaviour_.Label2)),
      Label3(As<QLabel>(behaviour_.Label3)),
      Label4(As<QLabel>(behaviour_.Label4)),
      Edit1(As<QLineEdit>(behaviour_.Edit1)),
      Edit2(As<QLineEdit>(behaviour_.Edit2)),
      Edit3(As<QLineEdit>(behaviour_.Edit3)),
      Edit4(As<QLineEdit>(behaviour_.Edit4)),
      Button1(As<QPushButton>(behaviour_.Button1)) {
    BindHandlers(*this, Form17Definition, *this, Handlers);
}

void TForm17::Button1Click(QWidget* /*sender*/) {
    behaviour_.Button1Click();
}

}  // namespace pendulix
