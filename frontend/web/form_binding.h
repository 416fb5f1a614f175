// The form half of the front-end contract on a page: what the form's behaviour asks of a
// control, answered by the document's element of that id.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <pendulix/rules/front_end.h>

#include "button_keys.h"
#include "clipboard.h"
#include "form.h"

namespace pendulix {

class FormBinding {
  public:
    using Control = std::string;

    // Binds to `form`'s controls.
    explicit FormBinding(TForm& form) : form_(form) {}

    // An element of the form, by its name in the form's definition.
    Control ControlNamed(std::string_view name) const { return form_.ControlNamed(name); }
    // A field's value, or a label's or a button's caption.
    std::u16string ControlText(const Control& control) const;
    void SetControlText(const Control& control, std::u16string_view text);
    // The element's accessible description, set and taken back.
    void Describe(const Control& control, std::u16string_view text) {
        form_.Describe(control, text);
    }
    // The page's polite live region.
    void Announce(const Control& control, std::u16string_view text) {
        form_.Announce(control, text);
    }
    void CopyToClipboard(std::u16string_view text) { pendulix::CopyToClipboard(text); }
    // As the user's click: the element's click event.
    void Click(const Control& control);
    // Shown, enabled and in the browser's tab order.
    bool TakesFocus(const Control& control) const;
    // Focused, a field with its whole text selected.
    void FocusFromKeyboard(const Control& control);
    // The form's handlers of its elements' events, and the button's key hook.
    void OnClick(const Control& control, std::function<void()> handler) {
        form_.SetOnClick(control, [handler = std::move(handler)](const Control&) { handler(); });
    }
    void OnChange(const Control& control, std::function<void()> handler) {
        form_.SetOnChange(control, [handler = std::move(handler)](const Control&) { handler(); });
    }
    void OnButtonKey(const Control& control, std::function<bool(ButtonKey, KeyModifiers)> handler) {
        InstallButtonKeys(control, std::move(handler));
    }

  private:
    TForm& form_;
};

static_assert(FormFrontEnd<FormBinding>);

}  // namespace pendulix
