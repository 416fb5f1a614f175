#include <pendulix/rules/keyboard_rules.h>

namespace pendulix {

ButtonKeyAction ActionOfKeyOnButton(ButtonKey key, KeyModifiers modifiers) {
    switch (key) {
        case ButtonKey::Enter:
            return modifiers.Shift || modifiers.Ctrl || modifiers.Alt ? ButtonKeyAction::Swallow
                                                                      : ButtonKeyAction::Click;
        case ButtonKey::Left:
        case ButtonKey::Up:
            return modifiers.Alt ? ButtonKeyAction::Swallow : ButtonKeyAction::FocusPrevious;
        case ButtonKey::Right:
        case ButtonKey::Down:
            return modifiers.Alt ? ButtonKeyAction::Swallow : ButtonKeyAction::FocusNext;
        case ButtonKey::Space:
        case ButtonKey::Other:
            break;
    }
    return ButtonKeyAction::PassOn;
}

}  // namespace pendulix
