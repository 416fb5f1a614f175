/*
 * Works out the order of a form's child windows as indexes into its controls. Controls other than
 * labels are sorted by tab order, each is preceded by its labels, and the remaining labels come
 * last.
 */
#include <algorithm>

#include <pendulix/rules/form_definition.h>

namespace pendulix {

std::vector<std::size_t> ChildWindowOrder(const FormDefinition& form) {
    const std::vector<ControlDefinition>& controls = form.Controls;
    std::vector<std::size_t> named;  // the controls other than labels, tab stops first
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].Kind != ControlKind::Label)
            named.push_back(i);
    std::stable_sort(named.begin(), named.end(), [&](std::size_t a, std::size_t b) {
        const int orderA = controls[a].TabOrder, orderB = controls[b].TabOrder;
        // A negative tab order sorts after the others; the stable sort keeps definition order
        // among equals, so orders 1, -1, 0 give indexes 2, 0, 1.
        return orderA >= 0 && (orderB < 0 || orderA < orderB);
    });

    std::vector<std::size_t> order;
    std::vector<bool> placed(controls.size(), false);
    for (const std::size_t control : named) {
        for (std::size_t label = 0; label < controls.size(); ++label) {
            // The placed mark keeps a label from being listed twice when two controls share a
            // name.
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
