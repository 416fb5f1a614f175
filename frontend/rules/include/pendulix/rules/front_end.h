// The form half of what every front end supplies: the calls a form makes on its controls, as a
// contract the compiler checks, and what a form does with them that is the same everywhere (find
// a control by name, perform a key on a push button). The application half is in
// application_frame.h.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include <pendulix/exceptions.h>
#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/keyboard_rules.h>

namespace pendulix {

// A front end's bindings of a form to its toolkit, over its own handle of a control (a widget, a
// window, an element of a page), of which a default-constructed one is the null handle.
// Formatters of different versions indent a requires-expression differently: kept as written.
// clang-format off
template <class T>
concept FormFrontEnd = std::regular<typename T::Control> &&
                       requires(T& frontEnd, const T& constFrontEnd, typename T::Control control,
                                std::string_view name, std::u16string_view text, bool forward) {
    // The form's control named `name`; the null handle when it has none.
    { constFrontEnd.ControlNamed(name) } -> std::same_as<typename T::Control>;
    // The text a control shows: an entry's, a caption.
    { constFrontEnd.ControlText(control) } -> std::same_as<std::u16string>;
    frontEnd.SetControlText(control, text);
    // Screen readers: the description read when the focus comes to `control`, changed without
    // being spoken, and a text spoken now, once, however often the same text is announced, the
    // focus staying on `control`; an empty text takes back what would still be presented.
    frontEnd.Describe(control, text);
    frontEnd.Announce(control, text);
    // Replaces what the clipboard holds, for any program to paste.
    frontEnd.CopyToClipboard(text);
    // A push button clicked, as by the user.
    frontEnd.Click(control);
    // The focus moved along the tab order from `control`, forward or back, wrapping, past the
    // controls that cannot take it.
    frontEnd.MoveFocus(control, forward);
};
// clang-format on

// The definition of `form`'s control named `name`; throws when there is none, with the text
// FindControl throws.
const ControlDefinition& DefinedControl(const FormDefinition& form, std::string_view name);

// Thrown when a form lacks a control its class names:
//   MissingControlMessage("Edit4") -> u"Control Edit4 not found in the form definition"
std::u16string MissingControlMessage(std::string_view name);

// The control of the form named `name`; throws when the form has none.
template <FormFrontEnd FrontEnd>
typename FrontEnd::Control FindControl(const FrontEnd& frontEnd, std::string_view name);

// Performs on `button` what `key` pressed with `modifiers` does there by the window rules, with
// `copyResult` for the copy keys. False when the key is not the button's business and the
// toolkit goes on with it (Space, Tab, letters).
template <FormFrontEnd FrontEnd, class CopyResult>
bool PerformKeyOnButton(FrontEnd& frontEnd, typename FrontEnd::Control button, ButtonKey key,
                        KeyModifiers modifiers, CopyResult copyResult) {
    switch (ActionOfKeyOnButton(key, modifiers)) {
        case ButtonKeyAction::Click:
            frontEnd.Click(button);
            return true;
        case ButtonKeyAction::FocusPrevious:
            frontEnd.MoveFocus(button, false);
            return true;
        case ButtonKeyAction::FocusNext:
            frontEnd.MoveFocus(button, true);
            return true;
        case ButtonKeyAction::Swallow:
            return true;
        case ButtonKeyAction::CopyResult:
            copyResult();
            return true;
        case ButtonKeyAction::PassOn:
            break;
    }
    return false;
}

template <FormFrontEnd FrontEnd>
typename FrontEnd::Control FindControl(const FrontEnd& frontEnd, std::string_view name) {
    const typename FrontEnd::Control control = frontEnd.ControlNamed(name);
    if (control == typename FrontEnd::Control{})
        throw Exception(MissingControlMessage(name));
    return control;
}

}  // namespace pendulix
