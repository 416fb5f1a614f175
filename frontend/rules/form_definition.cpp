#include <algorithm>

#include <pendulix/rules/form_definition.h>

namespace pendulix {

std::vector<std::size_t> TabStopsInOrder(const FormDefinition& form) {
    std::vector<std::size_t> stops;
    for (std::size_t i = 0; i < form.Controls.size(); ++i)
        if (form.Controls[i].TabOrder >= 0)
            stops.push_back(i);
    std::stable_sort(stops.begin(), stops.end(), [&](std::size_t a, std::size_t b) {
        return form.Controls[a].TabOrder < form.Controls[b].TabOrder;
    });
    return stops;
}

std::string_view FirstFocusedControl(const FormDefinition& form) {
    for (const std::size_t index : TabStopsInOrder(form))
        if (form.Controls[index].Enabled)
            return form.Controls[index].Name;
    return {};
}

std::vector<std::size_t> ChildWindowOrder(const FormDefinition& form) {
    const std::vector<ControlDefinition>& controls = form.Controls;
    // The controls other than labels: the tab stops in tab order, then the others.
    std::vector<std::size_t> named = TabStopsInOrder(form);
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].Kind != ControlKind::Label && controls[i].TabOrder < 0)
            named.push_back(i);

    std::vector<std::size_t> order;
    std::vector<bool> placed(controls.size(), false);
    for (const std::size_t control : named) {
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
    for (std::size_t label = 0; label < controls.size(); ++label)
        if (!placed[label])
            order.push_back(label);
    return order;
}

}  // namespace pendulix
