/*
 * Translates browser key events into the keys and modifiers of the window rules and routes them to
 * callbacks, one per button. The callbacks sit in one map under the button's element id, and a
 * keydown is looked up by its target's id, so a hook receives keys only once it is installed under
 * that exact id.
 */
#include "button_keys.h"

#include <map>
#include <string_view>
#include <utility>

namespace pendulix {

using emscripten::val;

namespace {

// The button's keys as the window rules name them, from the browser's key names; a letter as
// typed, with Caps Lock or Shift.
ButtonKey KeyOf(const std::string& key) {
    static constexpr std::pair<std::string_view, ButtonKey> keys[] = {
        {"Enter", ButtonKey::Enter},
        {" ", ButtonKey::Space},
        {"ArrowLeft", ButtonKey::Left},
        {"ArrowUp", ButtonKey::Up},
        {"ArrowRight", ButtonKey::Right},
        {"ArrowDown", ButtonKey::Down},
        {"c", ButtonKey::C},
        {"C", ButtonKey::C},
        {"Insert", ButtonKey::Insert},
    };
    for (const auto& [name, buttonKey] : keys)
        if (key == name)
            return buttonKey;
    // Unlisted keys still reach the hook, as Other, and it decides whether to take them.
    return ButtonKey::Other;
}

std::map<std::string, std::function<bool(ButtonKey, KeyModifiers)>>& Hooks() {
    static std::map<std::string, std::function<bool(ButtonKey, KeyModifiers)>> hooks;
    return hooks;
}

}  // namespace

KeyModifiers ModifiersOf(const val& event) {
    return {.Shift = event["shiftKey"].as<bool>(),
            .Ctrl = event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>(),
            .Alt = event["altKey"].as<bool>()};
}

ButtonKey KeyPressed(const val& event) {
    return KeyOf(event["key"].as<std::string>());
}

PrimaryPointer PrimaryPointerOfPage() {
    return val::global("window")
                   .call<val>("matchMedia", std::string("(pointer: coarse)"))["matches"]
                   .as<bool>()
               ? PrimaryPointer::Coarse
               : PrimaryPointer::Fine;
}

void InstallButtonKeys(const std::string& button,
                       std::function<bool(ButtonKey, KeyModifiers)> onKey) {
    // Installing again for the same id replaces the earlier hook.
    Hooks()[button] = std::move(onKey);
}

bool PressKeyOnButton(const val& event) {
    // find adds no entry for an unknown id, where operator[] would leave an empty function that
    // throws when called.
    const auto hook = Hooks().find(event["target"]["id"].as<std::string>());
    return hook != Hooks().end() && hook->second(KeyPressed(event), ModifiersOf(event));
}

}  // namespace pendulix
