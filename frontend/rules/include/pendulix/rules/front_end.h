// The form half of what every front end supplies: the calls a window built from its form
// definition and a form's behaviour make on its controls, as contracts the compiler checks, and
// what is done with them the same everywhere (find a control by name, lay out and dress the
// window, perform a key on a push button). The application half is in application_frame.h.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <pendulix/exceptions.h>
#include <pendulix/rules/form_colours.h>
#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/icon_directory.h>
#include <pendulix/rules/keyboard_rules.h>
#include <pendulix/rules/window_layout.h>

namespace pendulix {

// A control as the form has a front end make it, with every choice about it made here.
struct NewControl {
    std::string_view Name;  // the form's name for it, which the toolkit knows it by
    ControlKind Kind = ControlKind::Label;
    std::u16string_view Text;  // a label's or the button's caption, a field's text
    bool TabStop = false;      // reached by Tab, while enabled
    bool Enabled = true;
    std::u16string_view AccessibleName;  // what a screen reader calls it
};

// What `control` is made as: a tab stop where the form gives it a place in the tab order.
//   NewControlOf(Edit4) -> {"Edit4", Edit, u"", .TabStop = true, .Enabled = false, u"X"}
//   NewControlOf(Label1) -> {"Label1", Label, u"Primeiro Valor", .TabStop = false, ...}
NewControl NewControlOf(const ControlDefinition& control);

// Formatters of different versions indent a requires-expression differently: kept as written.
// clang-format off

// A form's controls, by a front end's own handle of a control (a widget, a window, an element of
// a page), of which a default-constructed one is the null handle.
template <class T>
concept NamedControls = std::regular<typename T::Control> &&
                        requires(const T& constFrontEnd, std::string_view name) {
    // The form's control named `name`; the null handle when it has none.
    { constFrontEnd.ControlNamed(name) } -> std::same_as<typename T::Control>;
};

// A window that makes its controls as the form asks (CreateFormControls).
template <class T>
concept ControlMakingFrontEnd = NamedControls<T> &&
                                requires(T& window, typename T::Control label,
                                         const NewControl& made) {
    // A control of `made`'s kind, named, with its text, tab stop, enabled state and accessible
    // name, on the window after the controls made before it. For a control that a label names,
    // `label` is that label, made before it; otherwise the null handle.
    { window.CreateControl(made, label) } -> std::same_as<typename T::Control>;
};

// A window whose controls LayOutFormWindow places.
template <class T>
concept LaidOutFrontEnd = NamedControls<T> &&
                          requires(T& window, typename T::Control control,
                                   const ControlDefinition& definition,
                                   const ControlLayout& placed, const FontDefinition& font,
                                   Size size) {
    // The font of the window itself, for what it draws and the controls without one of their own.
    window.SetWindowFont(font);
    // A control at its place, in its font, and whatever else its kind needs once placed.
    window.PlaceControl(control, definition, placed);
    // The client area's size; the frame is the platform's.
    window.SetClientSize(size);
};

// A window that ColourFormWindow colours.
template <class T>
concept ColouredFrontEnd = NamedControls<T> &&
                           requires(T& window, typename T::Control control, Rgb colour,
                                    ControlColours colours) {
    // The window's background, and a control's text and background, drawn so from now on.
    window.SetWindowColour(colour);
    window.SetControlColours(control, colours);
};

// A desktop window, still hidden, for BuildFormWindow to make, lay out and dress.
template <class T>
concept FormWindowFrontEnd = ControlMakingFrontEnd<T> && LaidOutFrontEnd<T> && ColouredFrontEnd<T> &&
                             requires(T& window, const T& constWindow,
                                      const SmallIconImage& icon) {
    // The side of the square a window's small icon takes on this platform, in pixels.
    { constWindow.SmallIconSize() } -> std::same_as<int>;
    // The image the title bar, the taskbar and the task switcher show.
    window.SetWindowIcon(icon);
    // Centres the whole window, frame included, on the desktop when it is first shown, and never
    // again: the user may move it.
    window.CentreOnFirstShow();
};

// A front end's bindings of a form's behaviour to its toolkit.
template <class T>
concept FormFrontEnd = NamedControls<T> &&
                       requires(T& frontEnd, const T& constFrontEnd, typename T::Control control,
                                std::u16string_view text) {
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
    // Whether the keyboard can reach `control` now: shown, enabled and a tab stop.
    { constFrontEnd.TakesFocus(control) } -> std::same_as<bool>;
    // The focus given to `control` as the keyboard gives it: an entry field's whole text is
    // selected, so that typing replaces it.
    frontEnd.FocusFromKeyboard(control);
    // What runs when the user clicks a push button, changes an entry's text, or presses a key
    // while a push button has the focus, made once for a control as its form is bound. A key
    // handler answers whether the key was the button's business; one it was not goes on to the
    // toolkit. What a handler throws goes to the application's one handler.
    frontEnd.OnClick(control, std::function<void()>());
    frontEnd.OnChange(control, std::function<void()>());
    frontEnd.OnButtonKey(control, std::function<bool(ButtonKey, KeyModifiers)>());
};
// clang-format on

// The definition of `form`'s control named `name`; throws when there is none, with the text
// FindControl throws.
const ControlDefinition& DefinedControl(const FormDefinition& form, std::string_view name);

// Thrown when a form lacks a control its class names:
//   MissingControlMessage("Edit4") -> u"Control Edit4 not found in the form definition"
std::u16string MissingControlMessage(std::string_view name);

// The control of the form named `name`; throws when the form has none.
template <NamedControls FrontEnd>
typename FrontEnd::Control FindControl(const FrontEnd& frontEnd, std::string_view name);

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
// small icon shows, and has it centred at its first show where the form says so. A window with no
// readable image keeps the platform's.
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
}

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

template <NamedControls FrontEnd>
typename FrontEnd::Control FindControl(const FrontEnd& frontEnd, std::string_view name) {
    const typename FrontEnd::Control control = frontEnd.ControlNamed(name);
    if (control == typename FrontEnd::Control{})
        throw Exception(MissingControlMessage(name));
    return control;
}

}  // namespace pendulix
