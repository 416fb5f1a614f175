// Building a window from its form definition, the same on every front end, over the form half of
// the contract (front_end.h): the walk that makes the controls, the layout walk, the colours, the
// small icon's image, the centring at the first show and the first focus.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include <pendulix/rules/form_colours.h>
#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/front_end.h>
#include <pendulix/rules/icon_directory.h>
#include <pendulix/rules/window_layout.h>

namespace pendulix {

// What `control` is made as: a tab stop where the form gives it a place in the tab order.
//   NewControlOf(Edit4) -> {"Edit4", Edit, u"", .TabStop = true, .Enabled = false, u"X"}
//   NewControlOf(Label1) -> {"Label1", Label, u"Primeiro Valor", .TabStop = false, ...}
NewControl NewControlOf(const ControlDefinition& control);

// Makes `form`'s controls on `window` in ChildWindowOrder: each label right before the control it
// names, which the platforms that name a field after the static text before it rely on, and the
// tab stops in tab order, which the toolkits walk for Tab in the order they were made. Returns
// them in definition order.
template <ControlMakingFrontEnd Window>
std::vector<typename Window::Control> CreateFormControls(Window& window,
                                                         const FormDefinition& form) {
    using Control = typename Window::Control;
    std::vector<Control> controls(form.Controls.size());
    for (const std::size_t index : ChildWindowOrder(form)) {
        const ControlDefinition& control = form.Controls[index];
        Control label{};
        for (std::size_t other = 0; other < form.Controls.size(); ++other)
            if (form.Controls[other].LabelFor == control.Name && controls[other] != Control{})
                label = controls[other];
        controls[index] = window.CreateControl(NewControlOf(control), label);
    }
    return controls;
}

// Colours the window and each of `form`'s controls as ColoursOf gives them for the user's
// `request`, in the platform's `system` colours. Throws when a control of the form is missing.
template <ColouredFrontEnd Window>
void ColourFormWindow(Window& window, const FormDefinition& form, ContrastRequest request,
                      const SystemColours& system) {
    window.SetWindowColour(WindowColour(system));
    for (const ControlDefinition& control : form.Controls)
        window.SetControlColours(FindControl(window, control.Name),
                                 ColoursOf(control, request, system));
}

// Lays the window out for a screen of `dpi` logical pixels per inch with the platform's
// `measures`. Throws when a control of the form is missing.
template <LaidOutFrontEnd Window>
void LayOutFormWindow(Window& window, const FormDefinition& form, int dpi,
                      const TextMeasures& measures) {
    const WindowLayout layout = LayOutWindow(form, dpi, measures);
    window.SetWindowFont(layout.Font);
    for (std::size_t i = 0; i < form.Controls.size(); ++i)
        window.PlaceControl(FindControl(window, form.Controls[i].Name), form.Controls[i],
                            layout.Controls[i]);
    window.SetClientSize(layout.ClientSize);
}

// Makes the controls (CreateFormControls), lays the window out (LayOutFormWindow), colours it for
// the user's `request` (ColourFormWindow), gives it the image of the icon file `iconFile` that its
// small icon shows, has it centred at its first show where the form says so, and gives the first
// focus to FirstFocusedControl. A window with no readable image keeps the platform's; a form with
// no enabled tab stop gives no control the first focus.
template <FormWindowFrontEnd Window>
void BuildFormWindow(Window& window, const FormDefinition& form, int dpi,
                     const TextMeasures& measures, std::span<const std::byte> iconFile,
                     ContrastRequest request, const SystemColours& system) {
    CreateFormControls(window, form);
    LayOutFormWindow(window, form, dpi, measures);
    ColourFormWindow(window, form, request, system);
    if (const auto icon = ChooseSmallIconImage(iconFile, window.SmallIconSize()))
        window.SetWindowIcon(*icon);
    if (form.CentredOnDesktop)
        window.CentreOnFirstShow();
    if (const std::string_view first = FirstFocusedControl(form); !first.empty())
        window.FocusOnFirstShow(FindControl(window, first));
}

}  // namespace pendulix
