// The form half of what every front end supplies: the calls a window built from its form
// definition and a form's behaviour make on its controls, as contracts the compiler checks, and
// what is done with them the same everywhere (find a control by name, lay out and dress the
// window, perform a key on a push button). The application half is in application_frame.h.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include <pendulix/exceptions.h>
#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/icon_directory.h>
#include <pendulix/rules/keyboard_rules.h>
#include <pendulix/rules/window_layout.h>

namespace pendulix {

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

// A window whose controls the toolkit has made from the form definition, for LayOutFormWindow
// to place.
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

// A desktop window, still hidden, for BuildFormWindow to lay out and dress.
template <class T>
concept FormWindowFrontEnd = LaidOutFrontEnd<T> &&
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
                                std::u16string_view text, bool forward) {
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

// Lays the window out (LayOutFormWindow), gives it the image of the icon file `iconFile` that its
// small icon shows, and has it centred at its first show where the form says so. A window with no
// readable image keeps the platform's.
template <FormWindowFrontEnd Window>
void BuildFormWindow(Window& window, const FormDefinition& form, int dpi,
                     const TextMeasures& measures, std::span<const std::byte> iconFile) {
    LayOutFormWindow(window, form, dpi, measures);
    if (const auto icon = ChooseSmallIconImage(iconFile, window.SmallIconSize()))
        window.SetWindowIcon(*icon);
    if (form.CentredOnDesktop)
        window.CentreOnFirstShow();
}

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

template <NamedControls FrontEnd>
typename FrontEnd::Control FindControl(const FrontEnd& frontEnd, std::string_view name) {
    const typename FrontEnd::Control control = frontEnd.ControlNamed(name);
    if (control == typename FrontEnd::Control{})
        throw Exception(MissingControlMessage(name));
    return control;
}

}  // namespace pendulix
