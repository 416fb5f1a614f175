// The form half of the front-end contract on Win32 windows: what the form's behaviour asks of a
// control, answered by the child window of that name.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include <pendulix/rules/front_end.h>

namespace pendulix {

class TForm;

class FormBinding {
  public:
    using Control = HWND;

    // Binds to `form`'s controls.
    explicit FormBinding(TForm& form) : form_(form) {}

    Control ControlNamed(std::string_view name) const;
    std::u16string ControlText(Control control) const;
    void SetControlText(Control control, std::u16string_view text);
    void Describe(Control control, std::u16string_view text);
    void Announce(Control control, std::u16string_view text);
    void CopyToClipboard(std::u16string_view text);
    void Click(Control control);
    void MoveFocus(Control control, bool forward);

  private:
    TForm& form_;
};

static_assert(FormFrontEnd<FormBinding>);

}  // namespace pendulix
