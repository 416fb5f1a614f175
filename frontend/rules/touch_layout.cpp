/*
 * Turns a designed form into one column of rows for touch screens, and decides when that column
 * replaces the design and what Enter does in its fields. Sorted indexes of the controls other than
 * labels drive the column: each brings along the labels that name it, just above, and leftover
 * labels end the list. The controls' designed positions play no part in the order.
 */
#include <algorithm>
#include <climits>
#include <cstddef>
#include <tuple>

#include <pendulix/rules/touch_layout.h>

namespace pendulix {

namespace {

// The caption's title a step above the controls' text, and the icon half as large again as the
// designed window's 16 pixels.
constexpr int TouchTitleHeight = 20;
constexpr int TouchIconSize = 24;

// Where a control other than a label stands in the column: the entries first, then what shows a
// result, then the buttons.
int GroupOf(const ControlDefinition& control) {
    // Kind is tested before Enabled, so a disabled button still stands with the buttons rather
    // than among the results.
    if (control.Kind == ControlKind::Button)
        return 2;
    return control.Enabled ? 0 : 1;
}

TouchControl RowOf(const FormDefinition& form, const ControlDefinition& control) {
    FontDefinition font = control.Font ? *control.Font : form.Font;
    font.PixelHeight = std::max(font.PixelHeight, TouchTextHeight);
    return {.Name = control.Name,
            .Kind = control.Kind,
            .Font = font,
            .Height = TouchTargetHeight,
            .SpaceAbove = control.Kind == ControlKind::Button ? TouchMargin : 0};
}

}  // namespace

TouchLayout LayOutForTouch(const FormDefinition& form) {
    const std::vector<ControlDefinition>& controls = form.Controls;
    std::vector<std::size_t> named;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].Kind != ControlKind::Label)
            named.push_back(i);
    // The index ends the key, so no two keys are equal and std::sort, which is not stable, still
    // keeps form order among ties. INT_MAX puts controls without a tab stop last in their group.
    // An enabled edit that is a tab stop with TabOrder 3 at index 5 gives (0, 3, 5).
    const auto place = [&](std::size_t i) {
        const int tabOrder = IsTabStop(controls[i]) ? controls[i].TabOrder : INT_MAX;
        return std::tuple(GroupOf(controls[i]), tabOrder, i);
    };
    std::sort(named.begin(), named.end(),
              [&](std::size_t a, std::size_t b) { return place(a) < place(b); });

    TouchLayout layout{.Bar = {form.Caption, TouchTargetHeight, TouchTitleHeight, TouchIconSize},
                       .Margin = TouchMargin,
                       .ColumnMaxWidth = form.ClientSize.Width,
                       .Controls = {}};
    std::vector<bool> placed(controls.size(), false);
    for (const std::size_t control : named) {
        // The placed check gives a label one row even when two controls share the name it refers
        // to; the first in sorted order takes it.
        for (std::size_t label = 0; label < controls.size(); ++label) {
            if (controls[label].Kind == ControlKind::Label && !placed[label] &&
                controls[label].LabelFor == controls[control].Name) {
                layout.Controls.push_back(RowOf(form, controls[label]));
                placed[label] = true;
            }
        }
        layout.Controls.push_back(RowOf(form, controls[control]));
        // The last loop visits every control, so an unmarked one would get a second row there.
        placed[control] = true;
    }
    for (std::size_t label = 0; label < controls.size(); ++label)
        if (!placed[label])
            layout.Controls.push_back(RowOf(form, controls[label]));
    return layout;
}

int TouchLayoutBelowWidth(const FormDefinition& form, int frameWidth) {
    return form.ClientSize.Width + frameWidth;
}

FormLayout LayoutForScreen(PrimaryPointer pointer, double viewportWidth, int touchBelowWidth) {
    // The comparison is strict: a viewport exactly as wide as the limit keeps the designed layout
    // unless the pointer is coarse.
    return pointer == PrimaryPointer::Coarse || viewportWidth < touchBelowWidth
               ? FormLayout::Touch
               : FormLayout::Designed;
}

FieldKeyAction EnterOnTouchIn(const FormDefinition& form, std::string_view field) {
    const std::vector<std::size_t> stops = TabStopsInOrder(form);
    const auto at = std::find_if(stops.begin(), stops.end(), [&](std::size_t index) {
        return form.Controls[index].Name == field;
    });
    if (at == stops.end())
        return FieldKeyAction::PassOn;
    // What Enter does depends on the kind of the control that follows, with disabled ones rejected
    // by the predicate.
    const std::size_t next = NextInTabOrder(
        stops, *at, true, [&](std::size_t index) { return form.Controls[index].Enabled; });
    return ActionOfKeyInField(ButtonKey::Enter, {}, PrimaryPointer::Coarse,
                              form.Controls[next].Kind);
}

}  // namespace pendulix
