// What a form does with the calls of its front end (FormFrontEnd, front_end.h), the same on every
// front end: the walk of the focus along the tab order, a form class's click handlers bound by the
// names the form gives them, and a key performed on a push button or in an entry field by the
// window rules.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <pendulix/exceptions.h>
#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/front_end.h>
#include <pendulix/rules/keyboard_rules.h>

namespace pendulix {

// The next of `form`'s tab stops after `from` that can take the focus, or the previous one,
// wrapping at both ends (NextInTabOrder); `from` itself when no other can. Throws when a control
// of the form is missing.
template <FormFrontEnd FrontEnd>
typename FrontEnd::Control NextTabStop(const FrontEnd& frontEnd, const FormDefinition& form,
                                       typename FrontEnd::Control from, bool forward) {
    std::vector<typename FrontEnd::Control> stops;
    for (const std::size_t index : TabStopsInOrder(form))
        stops.push_back(FindControl(frontEnd, form.Controls[index].Name));
    return NextInTabOrder(stops, from, forward,
                          [&](const auto& control) { return frontEnd.TakesFocus(control); });
}

// Gives the focus, as the keyboard does, to the next of `form`'s tab stops after `from` that can
// take it, or the previous one, wrapping at both ends (NextInTabOrder); nothing moves when no
// other can. Throws when a control of the form is missing.
template <FormFrontEnd FrontEnd>
void MoveFocusAlongTabOrder(FrontEnd& frontEnd, const FormDefinition& form,
                            typename FrontEnd::Control from, bool forward) {
    const auto next = NextTabStop(frontEnd, form, from, forward);
    if (next != from)
        frontEnd.FocusFromKeyboard(next);
}

// Performs Tab pressed with `modifiers` on `from`, a control of `form`, as the key rules say
// (ActionOfTabKey), for a front end whose toolkit leaves Tab's walk to the program. False when Tab
// is not the window's with those modifiers: nothing moved, and the key goes on to the system.
template <FormFrontEnd FrontEnd>
bool PerformTabKey(FrontEnd& frontEnd, const FormDefinition& form, typename FrontEnd::Control from,
                   KeyModifiers modifiers) {
    switch (ActionOfTabKey(modifiers)) {
        case TabKeyAction::FocusNext:
            MoveFocusAlongTabOrder(frontEnd, form, from, true);
            return true;
        case TabKeyAction::FocusPrevious:
            MoveFocusAlongTabOrder(frontEnd, form, from, false);
            return true;
        case TabKeyAction::Nothing:
            break;
    }
    return false;
}

// A form class's handler of a control's event, by the name the form gives it ("Button1Click").
template <class TFormClass, class Control>
struct NamedHandler {
    std::string_view Name;
    void (TFormClass::*Method)(Control sender);
};

// Thrown when the form names a handler its class lacks:
//   MissingHandlerMessage("Button1Click") -> u"Handler Button1Click not found in the form class"
std::u16string MissingHandlerMessage(std::string_view name);

// Makes each of the `handlers` of `owner`, an object of the form class, what runs when the user
// clicks the control whose click the form binds to it by name, with that control as the sender.
// Throws when the form names a handler that `handlers` lacks, or a control is missing.
template <FormFrontEnd FrontEnd, class TFormClass, std::size_t Count>
void BindHandlers(FrontEnd& frontEnd, const FormDefinition& form, TFormClass& owner,
                  const NamedHandler<TFormClass, typename FrontEnd::Control> (&handlers)[Count]) {
    for (const ControlDefinition& control : form.Controls) {
        if (control.OnClick.empty())
            continue;
        const auto* handler =
            std::find_if(std::begin(handlers), std::end(handlers),
                         [&](const auto& h) { return h.Name == control.OnClick; });
        if (handler == std::end(handlers))
            throw Exception(MissingHandlerMessage(control.OnClick));
        const typename FrontEnd::Control sender = FindControl(frontEnd, control.Name);
        frontEnd.OnClick(sender,
                         [&owner, method = handler->Method, sender] { (owner.*method)(sender); });
    }
}

// Performs on `button`, a control of `form`, what `key` pressed with `modifiers` does there by
// the window rules, with `copyResult` for the copy keys. False when the key is not the button's
// business and the toolkit goes on with it (Space, Tab, letters).
template <FormFrontEnd FrontEnd, class CopyResult>
bool PerformKeyOnButton(FrontEnd& frontEnd, const FormDefinition& form,
                        typename FrontEnd::Control button, ButtonKey key, KeyModifiers modifiers,
                        CopyResult copyResult) {
    switch (ActionOfKeyOnButton(key, modifiers)) {
        case ButtonKeyAction::Click:
            frontEnd.Click(button);
            return true;
        case ButtonKeyAction::FocusPrevious:
            MoveFocusAlongTabOrder(frontEnd, form, button, false);
            return true;
        case ButtonKeyAction::FocusNext:
            MoveFocusAlongTabOrder(frontEnd, form, button, true);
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

// Performs in `field`, an entry field of `form`, what `key` pressed with `modifiers` does there by
// the window rules for the screen's primary `pointer` (ActionOfKeyInField): on a touch screen,
// Enter moves on to the next tab stop that takes the focus, and presses it when it is a push
// button. False when the key is the field's own, and the toolkit goes on with it.
template <FormFrontEnd FrontEnd>
bool PerformKeyInField(FrontEnd& frontEnd, const FormDefinition& form,
                       typename FrontEnd::Control field, ButtonKey key, KeyModifiers modifiers,
                       PrimaryPointer pointer) {
    const typename FrontEnd::Control next = NextTabStop(frontEnd, form, field, true);
    ControlKind nextKind = ControlKind::Label;
    for (const ControlDefinition& control : form.Controls)
        if (frontEnd.ControlNamed(control.Name) == next)
            nextKind = control.Kind;
    switch (ActionOfKeyInField(key, modifiers, pointer, nextKind)) {
        case FieldKeyAction::FocusNext:
            if (next != field)
                frontEnd.FocusFromKeyboard(next);
            return true;
        case FieldKeyAction::PressNext:
            frontEnd.FocusFromKeyboard(next);
            frontEnd.Click(next);
            return true;
        case FieldKeyAction::PassOn:
            break;
    }
    return false;
}

}  // namespace pendulix
