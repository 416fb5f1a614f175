/*
 * Turns a key and its modifiers into an action value for the caller to carry out; nothing here
 * moves focus, clicks or copies. The functions keep no state, so they can be called in any order.
 * The claim test asks the button's own decision, so the two can't disagree.
 */
#include <pendulix/rules/keyboard_rules.h>

namespace pendulix {

TabKeyAction ActionOfTabKey(KeyModifiers modifiers) {
    // Tested before Shift, so Shift+Alt+Tab gives Nothing rather than FocusPrevious.
    if (modifiers.Ctrl || modifiers.Alt)
        return TabKeyAction::Nothing;
    return modifiers.Shift ? TabKeyAction::FocusPrevious : TabKeyAction::FocusNext;
}

ButtonKeyAction ActionOfKeyOnButton(ButtonKey key, KeyModifiers modifiers) {
    switch (key) {
        case ButtonKey::Enter:
            return modifiers.Shift || modifiers.Ctrl || modifiers.Alt ? ButtonKeyAction::Swallow
                                                                      : ButtonKeyAction::Click;
        case ButtonKey::Left:
        case ButtonKey::Up:
            // Only Alt matters for the arrows: Ctrl+Left or Shift+Left still gives FocusPrevious.
            return modifiers.Alt ? ButtonKeyAction::Swallow : ButtonKeyAction::FocusPrevious;
        case ButtonKey::Right:
        case ButtonKey::Down:
            return modifiers.Alt ? ButtonKeyAction::Swallow : ButtonKeyAction::FocusNext;
        case ButtonKey::C:
        case ButtonKey::Insert:
            // With Alt too it is AltGr on some keyboards, typing a character; with Shift, another
            // shortcut (Shift+Insert pastes).
            return modifiers.Ctrl && !modifiers.Shift && !modifiers.Alt
                       ? ButtonKeyAction::CopyResult
                       : ButtonKeyAction::PassOn;
        // Named instead of left to a default, so compiler warnings can point out an enumerator
        // added later.
        case ButtonKey::Space:
        case ButtonKey::Other:
            break;
    }
    return ButtonKeyAction::PassOn;
}

bool ButtonClaimsKey(ButtonKey key, KeyModifiers modifiers) {
    return ActionOfKeyOnButton(key, modifiers) != ButtonKeyAction::PassOn;
}

FieldKeyAction ActionOfKeyInField(ButtonKey key, KeyModifiers modifiers, PrimaryPointer pointer,
                                  ControlKind next) {
    if (key != ButtonKey::Enter || modifiers.Shift || modifiers.Ctrl || modifiers.Alt ||
        pointer != PrimaryPointer::Coarse)
        return FieldKeyAction::PassOn;
    switch (next) {
        case ControlKind::Edit:
            return FieldKeyAction::FocusNext;
        case ControlKind::Button:
            return FieldKeyAction::PressNext;
        // A label can be neither typed in nor pressed, so Enter falls through to PassOn.
        case ControlKind::Label:
            break;
    }
    return FieldKeyAction::PassOn;
}

}  // namespace pendulix
