// The form half of the front-end contract on a page: what the form's behaviour asks of a
// control, answered by the document's element of that id.
#pragma once

#include <emscripten/val.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <pendulix/rules/front_end.h>
#include <pendulix/rules/keyboard_rules.h>

namespace pendulix {

class FormBinding {
  public:
    // A control is its element's id, which is the form's name for it; the empty id is the null
    // handle.
    using Control = std::string;

    Control ControlNamed(std::string_view name) const;
    std::u16string ControlText(const Control& control) const;
    void SetControlText(const Control& control, std::u16string_view text);
    void Describe(const Control& control, std::u16string_view text);
    void Announce(const Control& control, std::u16string_view text);
    void CopyToClipboard(std::u16string_view text);
    void Click(const Control& control);
    void MoveFocus(const Control& control, bool forward);
    void OnClick(const Control& control, std::function<void()> handler);
    void OnChange(const Control& control, std::function<void()> handler);
    void OnButtonKey(const Control& control, std::function<bool(ButtonKey, KeyModifiers)> handler);

    // Runs the handler made for the page's event on a control: a click, an input, a key. Tab and
    // Shift+Tab go round the form's controls, as in the window, rather than on to the browser's
    // own; a key that was the form's business goes no further.
    void HandleEvent(emscripten::val event);

  private:
    std::map<Control, std::function<void()>> clicks_, changes_;
    std::map<Control, std::function<bool(ButtonKey, KeyModifiers)>> keys_;
};

static_assert(FormFrontEnd<FormBinding>);

// The live region's text, written a moment after Announce emptied it: a region that changes
// from empty to the text is read out even when the text is the one it held before.
void WriteAnnouncement();

}  // namespace pendulix
