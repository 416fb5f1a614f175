// The key hook of a push button on Qt's key events: each key pressed while the button has the
// focus goes to the form, which performs what the window rules decide.
#pragma once

#include <functional>

#include <pendulix/rules/keyboard_rules.h>

class QKeyEvent;
class QPushButton;

namespace pendulix {

// The modifiers held during the key event `key`.
KeyModifiers ModifiersOf(const QKeyEvent* key);

// From now on every key pressed on `button` goes first to `onKey`, behind the one exception guard;
// a key it returns false for goes on to Qt (Space, Tab, letters).
void InstallButtonKeys(QPushButton* button, std::function<bool(ButtonKey, KeyModifiers)> onKey);

}  // namespace pendulix
