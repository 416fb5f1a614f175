// What every front end supplies, in one place, as contracts the compiler checks: the application's
// operations, which the frame runs on (application_frame.h), and the form's, which the walks that
// build a window (form_window.h) and a form's behaviour (form_behaviour.h, form17.h) call. Each
// front end's TApplication and TForm static_assert them: ApplicationPlatform and FrontEndForm.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include <pendulix/exceptions.h>
#include <pendulix/rules/form_colours.h>
#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/icon_directory.h>
#include <pendulix/rules/keyboard_rules.h>
#include <pendulix/rules/window_layout.h>

namespace pendulix {

// Formatters of different versions indent a requires-expression differently: kept as written.
// clang-format off

// ---- The application ----------------------------------------------------------------------

// What a platform's application class supplies to the frame.
template <class TApplication>
concept ApplicationPlatform = requires(TApplication& application, typename TApplication::Form& form,
                                       std::u16string_view text, std::u16string_view caption,
                                       unsigned flags) {
    // A modal system message box with `text` under `caption`, owned by the active form, or by the
    // application's own window when no form is active. Every other window of the program stays
    // disabled while it is shown. Returns the button pressed.
    { application.ShowModalBox(text, caption, flags) } -> std::same_as<int>;
    // The window that is active and the control in it that has the focus, as a value that
    // RestoreFocus makes active and focused again, as far as they still exist: a box takes both.
    application.RestoreFocus(application.SavedFocus());
    // Ends a mouse capture, so that no control goes on waiting for a button release that the box
    // is about to take.
    requires noexcept(application.CancelMouseCapture());
    // Told once, when the first form has been built: from now on closing it ends the message
    // loop. Its platform window exists from now on, still hidden.
    application.MainFormCreated(form);
    // Shows the main form as the process was asked to show its window, and takes and dispatches
    // messages until the quit message arrives. What the processing of a message throws goes to
    // HandleException, and the loop goes on.
    application.RunMessageLoop(form);
    // Posts the quit message: the loop ends once the message being handled is done.
    application.Terminate();
};

// ---- The form -----------------------------------------------------------------------------

// A control as the form has a front end make it, with every choice about it made by the rules
// (NewControlOf).
struct NewControl {
    std::string_view Name;  // the form's name for it, which the toolkit knows it by
    ControlKind Kind = ControlKind::Label;
    std::u16string_view Text;  // a label's or the button's caption, a field's text
    bool TabStop = false;      // reached by Tab, while enabled
    bool Enabled = true;
    std::u16string_view AccessibleName;  // what a screen reader calls it
};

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
    // `label` is that label, made before it; otherwise the null handle. Taking over a control that
    // is there already (a page's, drawn before its program arrived) is one way of making it, once
    // it is found to be the control `made` asks for; a control that cannot be made throws.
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

// A window, still hidden, for BuildFormWindow to make, lay out and dress.
template <class T>
concept FormWindowFrontEnd = ControlMakingFrontEnd<T> && LaidOutFrontEnd<T> && ColouredFrontEnd<T> &&
                             requires(T& window, const T& constWindow,
                                      typename T::Control control, const SmallIconImage& icon) {
    // The side of the square a window's small icon takes on this platform, in pixels.
    { constWindow.SmallIconSize() } -> std::same_as<int>;
    // The image the title bar, the taskbar and the task switcher show.
    window.SetWindowIcon(icon);
    // Centres the whole window, frame included, on the desktop when it is first shown, and never
    // again: the user may move it.
    window.CentreOnFirstShow();
    // `control` has the focus when the window first shows (FirstFocusedControl).
    window.FocusOnFirstShow(control);
};

// What a form's behaviour asks of its controls, as the toolkit answers it.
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
    // Replaces what the clipboard holds, for any program to paste. A copy that fails is reported
    // as every other failure is, in the error box, with the platform's words for it: thrown, or,
    // where the platform answers only later, handed to the application's one handler then.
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

// A front end's form: the window built from its definition, and the bindings of its behaviour.
template <class T>
concept FrontEndForm = FormWindowFrontEnd<T> && FormFrontEnd<T>;

// clang-format on

// What the error box says of a copy that failed where the platform gives no words for it.
inline constexpr std::u16string_view CopyFailedMessage =
    u"The text could not be put on the clipboard";

// The control of the form named `name`; throws when the front end has none, with the text
// DefinedControl throws.
template <NamedControls FrontEnd>
typename FrontEnd::Control FindControl(const FrontEnd& frontEnd, std::string_view name) {
    const typename FrontEnd::Control control = frontEnd.ControlNamed(name);
    if (control == typename FrontEnd::Control{})
        throw Exception(MissingControlMessage(name));
    return control;
}

}  // namespace pendulix
