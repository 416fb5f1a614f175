// The form half of the front-end contract on Win32 windows: what the form's behaviour asks of a
// control, answered by the child window of that name.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <pendulix/rules/front_end.h>

#include "clipboard.h"
#include "form.h"

namespace pendulix {

class FormBinding {
  public:
    using Control = HWND;

    // Binds to `form`'s controls.
    explicit FormBinding(TForm& form) : form_(form) {}

    // A child window of the form, by its name in the form's definition.
    Control ControlNamed(std::string_view name) const;
    // The window text: an edit control's, a static's or a button's caption.
    std::u16string ControlText(Control control) const;
    void SetControlText(Control control, std::u16string_view text);
    // The description set through the annotation service, with the system's event for it, as
    // Windows screen readers have been told of a description ever since.
    void Describe(Control control, std::u16string_view text) { form_.Describe(control, text); }
    // A UI Automation notification, where the system has one.
    void Announce(Control control, std::u16string_view text) { form_.Announce(control, text); }
    // On behalf of the form's window.
    void CopyToClipboard(std::u16string_view text) {
        pendulix::CopyToClipboard(form_.Handle(), text);
    }
    void Click(Control control);
    // Shown, enabled and a tab stop.
    bool TakesFocus(Control control) const;
    // As the dialog manager gives it for Tab: an entry field selects its whole text.
    void FocusFromKeyboard(Control control);
    // The form's handlers of its controls' notifications, and the button's key hook; the window
    // procedures guard them.
    void OnClick(Control control, std::function<void()> handler) {
        form_.SetOnClick(control, [handler = std::move(handler)](HWND) { handler(); });
    }
    void OnChange(Control control, std::function<void()> handler) {
        form_.SetOnChange(control, [handler = std::move(handler)](HWND) { handler(); });
    }
    void OnButtonKey(Control control, std::function<bool(ButtonKey, KeyModifiers)> handler);

  private:
    TForm& form_;
};

static_assert(FormFrontEnd<FormBinding>);

}  // namespace pendulix
