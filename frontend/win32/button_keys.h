// The key hook of a push button, which the dialog manager would otherwise take keys from: each
// key pressed while the button has the focus goes to the form, which performs what the window
// rules decide.
#pragma once

#include <windows.h>

#include <functional>

#include <pendulix/rules/keyboard_rules.h>

namespace pendulix {

// The modifiers held as the message being handled was taken from the queue.
KeyModifiers HeldModifiers();

// From now on every key pressed on `button` goes first to `onKey`, behind the one exception
// guard; a key it returns false for goes on to the button (Space, its own click). The keys the
// rules give the button (ButtonClaimsKey: Enter, the arrows, Ctrl+C, Ctrl+Insert) are claimed from
// the dialog manager, and so is the character such a key types, which goes no further.
void InstallButtonKeys(HWND button, std::function<bool(ButtonKey, KeyModifiers)> onKey);

}  // namespace pendulix
