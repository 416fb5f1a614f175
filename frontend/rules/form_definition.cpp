/*
 * Derives tab order, first focus and child window order from a form's list of controls, and finds
 * a control by name. The orders are lists of indices into form.Controls, so they hold only while
 * that list stays unchanged.
 */
#include <algorithm>

#include <pendulix/exceptions.h>
#include <pendulix/rules/form_definition.h>

namespace pendulix {

bool IsTabStop(const ControlDefinition& control) {
    // Zero is a valid place in the tab order; a negative value means no tab stop.
    return control.TabOrder >= 0;
}

std::vector<std::size_t> TabStopsInOrder(const FormDefinition& form) {
    std::vector<std::size_t> stops;
    for (std::size_t i = 0; i < form.Controls.size(); ++i)
        if (IsTabStop(form.Controls[i]))
            stops.push_back(i);
    // Stable, so that controls with equal TabOrder keep the order of the definition.
    std::stable_sort(stops.begin(), stops.end(), [&](std::size_t a, std::size_t b) {
        return form.Controls[a].TabOrder < form.Controls[b].TabOrder;
    });
    return stops;
}

std::string_view FirstFocusedControl(const FormDefinition& form) {
    for (const std::size_t index : TabStopsInOrder(form))
        if (form.Controls[index].Enabled)
            return form.Controls[index].Name;
    // Empty when the form has no enabled tab stop.
    return {};
}

std::vector<std::size_t> ChildWindowOrder(const FormDefinition& form) {
    const std::vector<ControlDefinition>& controls = form.Controls;
    // The controls other than labels: the tab stops in tab order, then the others.
    std::vector<std::size_t> named = TabStopsInOrder(form);
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].Kind != ControlKind::Label && !IsTabStop(controls[i]))
            named.push_back(i);

    std::vector<std::size_t> order;
    std::vector<bool> placed(controls.size(), false);
    for (const std::size_t control : named) {
        // Labels go directly before the control they name: if Label1 is for Edit1, the order has
        // Label1, then Edit1. The `placed` check keeps a label from being put before a second
        // control of the same name.
        for (std::size_t label = 0; label < controls.size(); ++label) {
            if (controls[label].Kind == ControlKind::Label && !placed[label] &&
                controls[label].LabelFor == controls[control].Name) {
                order.push_back(label);
                placed[label] = true;
            }
        }
        order.push_back(control);
        placed[control] = true;
    }
    // Labels that belong to none of the controls above go last, in definition order.
    for (std::size_t label = 0; label < controls.size(); ++label)
        if (!placed[label])
            order.push_back(label);
    return order;
}

std::u16string MissingControlMessage(std::string_view name) {
    // Control names are ASCII identifiers, as the form file gives them.
    return u"Control " + std::u16string(name.begin(), name.end()) +
           u" not found in the form definition";
}

// The first match wins when names repeat. The reference points into `form`, so it must not outlive
// it.
const ControlDefinition& DefinedControl(const FormDefinition& form, std::string_view name) {
    for (const ControlDefinition& control : form.Controls)
        if (control.Name == name)
            return control;
    throw Exception(MissingControlMessage(name));
}

}  // namespace pendulix
