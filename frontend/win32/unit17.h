// The main window: three entry fields for A, B and C, the result field X and the button; what it
// does is the form's behaviour of the window rules, over the form's bindings to Win32 windows.
#pragma once

#include <windows.h>

#include <pendulix/rules/form17.h>

#include "form.h"

namespace pendulix {

class TApplication;

class TForm17 : public TForm {
    // First, so that it exists when the controls' fields are bound from it.
    TForm17Behaviour<TForm> behaviour_;

  public:
    // Builds the window from its form definition, binds the controls and the button's click
    // handler by the names the form gives them. Throws when the definition lacks one of them.
    explicit TForm17(TApplication* owner);

    HWND Label1;
    HWND Label2;
    HWND Label3;
    HWND Label4;
    HWND Edit1;
    HWND Edit2;
    HWND Edit3;
    HWND Edit4;
    HWND Button1;

    // Writes B × C ÷ A into Edit4, describes it on Button1 and announces it to screen readers. A
    // failure leaves as an exception and Edit4 unchanged.
    void Button1Click(HWND sender);

    // The handlers the form binds by name.
    static constexpr NamedHandler<TForm17, HWND> Handlers[] = {
        {"Button1Click", &TForm17::Button1Click}};
};

// The main window, once the application has created it.
extern TForm17* Form17;

}  // namespace pendulix
