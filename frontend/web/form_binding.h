// The form half of the front-end contract on a page: what the form's behaviour asks of a
// control, answered by the document's element of that id.
#pragma once

#include <string>
#include <string_view>

#include <pendulix/rules/front_end.h>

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
};

static_assert(FormFrontEnd<FormBinding>);

// The live region's text, written a moment after Announce emptied it: a region that changes
// from empty to the text is read out even when the text is the one it held before.
void WriteAnnouncement();

}  // namespace pendulix
