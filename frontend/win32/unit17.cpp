/*
 * Joins the main window to its behaviour: the base class builds the controls, the fields copy
 * their handles from the behaviour, and a click is passed on to it.
 */
#include "unit17.h"

#include <pendulix/rules/form_behaviour.h>
#include <pendulix/rules/form_definition.h>

namespace pendulix {

TForm17* Form17 = nullptr;

TForm17::TForm17(TApplication* owner)
    : TForm(owner, Form17Definition),
      behaviour_(*this),
      Label1(behaviour_.Label1),
      Label2(behaviour_.Label2),
      Label3(behaviour_.Label3),
      Label4(behaviour_.Label4),
      Edit1(behaviour_.Edit1),
      Edit2(behaviour_.Edit2),
      Edit3(behaviour_.Edit3),
      Edit4(behaviour_.Edit4),
      Button1(behaviour_.Button1) {
    // Done last, because the handlers attach to controls that the base constructor has created by
    // now.
    BindHandlers(*this, Form17Definition, *this, Handlers);
}

void TForm17::Button1Click(HWND /*sender*/) {
    behaviour_.Button1Click();
}

}  // namespace pendulix
