// The main window on a page: three entry fields for A, B and C, the result field X and the
// button; what it does is the form's behaviour of the window rules, over the form's bindings to the
// document's elements.
#pragma once

#include <string>

#include <pendulix/rules/form17.h>

#include "form.h"

namespace pendulix {

class TApplication;

class TForm17 : public TForm {
    // First, so that it exists when the controls' fields are bound from it.
    TForm17Behaviour<TForm> behaviour_;

  public:
    // Takes over the page's form, binds the controls and the button's click handler by the names
    // the form gives them. Throws when the page or the definition lacks one of them.
    explicit TForm17(TApplication* owner);

    // The ids of the controls, as the form names them.
    std::string Label1, Label2, Label3, Label4, Edit1, Edit2, Edit3, Edit4, Button1;

    // Writes B × C ÷ A into Edit4, describes it on Button1 and announces it to screen readers. A
    // failure leaves as an exception and Edit4 unchanged.
    void Button1Click(std::string sender);

    // The handlers the form binds by name.
    static constexpr NamedHandler<TForm17, std::string> Handlers[] = {
        {"Button1Click", &TForm17::Button1Click}};
};

// The main window, once the application has created it.
extern TForm17* Form17;

}  // namespace pendulix
