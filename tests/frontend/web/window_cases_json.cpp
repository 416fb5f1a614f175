// The cases every front end is held to (window_cases.h), written as JSON for the page's test,
// which drives a browser from Python: run by node when the tests are built.
#include <cstdio>
#include <string>

#include "window_cases.h"

namespace {

// The text returned becomes the "key" value in the JSON, so changing a spelling here changes what
// the reader of the output must match.
const char* KeyName(window_cases::Key key) {
    switch (key) {
        case window_cases::Key::Enter:
            return "Enter";
        case window_cases::Key::KeypadEnter:
            return "KeypadEnter";
        case window_cases::Key::Space:
            return "Space";
        case window_cases::Key::Escape:
            return "Escape";
        case window_cases::Key::Up:
            return "Up";
        case window_cases::Key::Left:
            return "Left";
        case window_cases::Key::Down:
            return "Down";
        case window_cases::Key::Right:
            return "Right";
        case window_cases::Key::C:
            return "C";
        case window_cases::Key::Insert:
            return "Insert";
        case window_cases::Key::Tab:
            return "Tab";
    }
    // Reached only by a value that matches no case above; the key is then written as an empty
    // string.
    return "";
}

// JSON's own literals, printed without quotes; printf's %d would write 1 or 0 instead.
const char* Boolean(bool value) {
    return value ? "true" : "false";
}

}  // namespace

int main() {
    std::printf("{\"buttonKeys\": [");
    // Empty before the first element and a comma after it, since JSON allows no trailing comma; an
    // empty list still gives [].
    const char* separator = "";
    for (const window_cases::ButtonKeyCase& c : window_cases::ButtonKeyCases) {
        const window_cases::Modifiers& held = c.Modifiers;
        // Strings go in unescaped, so a quote or backslash in a case's name would break the JSON.
        std::printf(
            "%s\n{\"name\": \"%s\", \"key\": \"%s\", \"shift\": %s, \"ctrl\": %s, \"alt\": %s, "
            "\"meta\": %s, \"capsLock\": %s, \"calculates\": %s, \"focusAfter\": \"%s\", "
            "\"copies\": %s}",
            separator, c.Name, KeyName(c.Key), Boolean(held.Shift), Boolean(held.Ctrl),
            Boolean(held.Alt), Boolean(held.Meta), Boolean(held.CapsLock), Boolean(c.Calculates),
            c.FocusAfter, Boolean(c.CopiesResult));
        separator = ",";
    }
    std::printf("],\n\"layoutDensities\": [");
    // Reset, or the second array would open with a comma. Densities 96 and 120 would print as [96,
    // 120].
    separator = "";
    for (const int dpi : window_cases::LayoutDensities) {
        std::printf("%s%d", separator, dpi);
        separator = ", ";
    }
    std::printf("]}\n");
    return 0;
}
