/*
 * Words the errors for missing controls and handlers, turns a control's definition into a
 * NewControl and finds a definition by name. The lookup throws an Exception with the
 * missing-control text when no name matches.
 */
#include <pendulix/exceptions.h>
#include <pendulix/rules/front_end.h>

namespace pendulix {

std::u16string MissingControlMessage(std::string_view name) {
    // Control names are ASCII identifiers, as the form file gives them.
    return u"Control " + std::u16string(name.begin(), name.end()) +
           u" not found in the form definition";
}

std::u16string MissingHandlerMessage(std::string_view name) {
    return u"Handler " + std::u16string(name.begin(), name.end()) + u" not found in the form class";
}

NewControl NewControlOf(const ControlDefinition& control) {
    // The position in the tab order is not carried over, only whether there is one.
    return {.Name = control.Name,
            .Kind = control.Kind,
            .Text = control.Text,
            .TabStop = control.TabOrder >= 0,
            .Enabled = control.Enabled,
            .AccessibleName = control.AccessibleName};
}

// The result refers to an element of form.Controls, so `form` must outlive its use.
const ControlDefinition& DefinedControl(const FormDefinition& form, std::string_view name) {
    for (const ControlDefinition& control : form.Controls)
        if (control.Name == name)
            return control;
    throw Exception(MissingControlMessage(name));
}

}  // namespace pendulix
