// The key hook of a push button on the page's key events: each key pressed while the button has
// the focus goes to the form, which performs what the window rules decide.
#pragma once

#include <emscripten/val.h>

#include <functional>
#include <string>

#include <pendulix/rules/keyboard_rules.h>

namespace pendulix {

// The modifiers held during a key `event` of the page. The Command key is a Mac's Ctrl.
KeyModifiers ModifiersOf(const emscripten::val& event);

// From now on every key pressed on the button of id `button` goes first to `onKey`; a key it
// returns false for goes on to the browser (Space: the button's own click, Tab, letters).
void InstallButtonKeys(const std::string& button,
                       std::function<bool(ButtonKey, KeyModifiers)> onKey);

// The key of the keydown `event`, as the window rules name it.
ButtonKey KeyPressed(const emscripten::val& event);

// The page's primary pointer, as the browser tells it (the media feature `pointer`): coarse on a
// touch screen.
PrimaryPointer PrimaryPointerOfPage();

// Hands the keydown `event` to the hook of the button it was pressed on: true when the button
// took the key, which then goes no further.
bool PressKeyOnButton(const emscripten::val& event);

}  // namespace pendulix
