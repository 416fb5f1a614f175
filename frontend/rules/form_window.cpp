/*
 * Copies what a new control needs from its definition, reducing the tab order to a yes or no.
 */
#include <pendulix/rules/form_window.h>

namespace pendulix {

NewControl NewControlOf(const ControlDefinition& control) {
    return {.Name = control.Name,
            .Kind = control.Kind,
            .Text = control.Text,
            .TabStop = IsTabStop(control),
            .Enabled = control.Enabled,
            .AccessibleName = control.AccessibleName};
}

}  // namespace pendulix
