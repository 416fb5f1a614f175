// The main window on a page: its controls created from the form's table, and what they do, the
// form's behaviour of the window rules, bound here to the document's elements.
#pragma once

#include <emscripten/val.h>

#include <optional>
#include <string>

#include <pendulix/rules/form17.h>

#include "form_binding.h"

namespace pendulix {

class TApplication;

class TForm17 {
  public:
    // Creates the controls from the form definition and binds them by name. Throws when the
    // definition lacks one of them.
    explicit TForm17(TApplication* owner);

    // The ids of the controls, as the form names them.
    std::string Label1, Label2, Label3, Label4, Edit1, Edit2, Edit3, Edit4, Button1;

    // Writes B × C ÷ A into Edit4, describes it on Button1 and announces it to screen readers. A
    // failure leaves as an exception and Edit4 unchanged.
    void Button1Click(const std::string& sender);

    // An event of the page for one of the controls (or the window's resize).
    void HandleEvent(emscripten::val event);

    // Laid out for the page's density, shown, with the focus on the first control.
    void Show();

  private:
    emscripten::val frame_;
    int dpi_ = 0;
    FormBinding binding_;
    std::optional<TForm17Behaviour<FormBinding>> behaviour_;
};

// The main window, once the application has created it.
extern TForm17* Form17;

}  // namespace pendulix
