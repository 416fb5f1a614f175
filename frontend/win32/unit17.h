// The main window: three entry fields for A, B and C, the result field X and the button.
#pragma once

#include <windows.h>

#include <pendulix/rules/result_announcement.h>

#include "form.h"

namespace pendulix {

class TApplication;

class TForm17 : public TForm {
  public:
    // Builds the window from its form definition and binds the controls by name. Throws when the
    // definition lacks one of them.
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

    // Writes B × C ÷ A into Edit4, and describes it on Button1 for screen readers. A failure
    // leaves as an exception and Edit4 unchanged.
    void Button1Click(HWND sender);

  private:
    ResultAnnouncement announcement_;
};

// The main window, once the application has created it.
extern TForm17* Form17;

}  // namespace pendulix
