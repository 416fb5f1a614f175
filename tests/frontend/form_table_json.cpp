// The main window's form table, what the rules make of it, and the cases every front end is held
// to (window_cases.h), as one JSON file for the tests that are not C++: the tests of the real Qt
// program and the page's test read what they expect of the window from it, and the Win32 window's
// tests are registered from it. Run when the tests are built, under the build's emulator where
// there is one; writes the JSON to standard output.
//
// Colours are [red, green, blue]; a rectangle is [left, top, width, height]; in resultAnnounced,
// {result} stands where the result goes.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <pendulix/rules/form_colours.h>
#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/keyboard_rules.h>
#include <pendulix/rules/result_announcement.h>
#include <pendulix/utf8.h>

#include "window_cases.h"

namespace {

using namespace pendulix;

// A JSON text: UTF-8, with what JSON cannot hold as it is escaped.
std::string Text(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

std::string Text(std::u16string_view text) {
    return Text(Utf16ToUtf8(text));
}

std::string Boolean(bool value) {
    return value ? "true" : "false";
}

std::string Array(const std::vector<std::string>& items) {
    std::string json = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        json += (i > 0 ? ", " : "") + items[i];
    return json + "]";
}

// An array of objects, one a line.
std::string Lines(const std::vector<std::string>& items) {
    std::string json = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        json += (i > 0 ? ",\n" : "\n") + items[i];
    return json + "\n]";
}

std::string Numbers(std::initializer_list<int> numbers) {
    std::vector<std::string> items;
    for (const int number : numbers)
        items.push_back(std::to_string(number));
    return Array(items);
}

std::string Colour(Rgb colour) {
    return Numbers({colour.Red, colour.Green, colour.Blue});
}

std::string Colours(ControlColours colours) {
    return "{\"text\": " + Colour(colours.Text) +
           ", \"background\": " + Colour(colours.Background) + "}";
}

const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return "label";
        case ControlKind::Edit:
            return "edit";
        case ControlKind::Button:
            return "button";
    }
    return "";
}

// A control with its colours in the form's own look and where a page is asked for more contrast,
// on the desktop the form was drawn on.
std::string Control(const ControlDefinition& control) {
    const Rect& bounds = control.Bounds;
    return "{\"name\": " + Text(control.Name) + ", \"kind\": " + Text(KindName(control.Kind)) +
           ", \"bounds\": " + Numbers({bounds.Left, bounds.Top, bounds.Width, bounds.Height}) +
           ", \"text\": " + Text(control.Text) +
           ", \"accessibleName\": " + Text(control.AccessibleName) +
           ", \"labelFor\": " + Text(control.LabelFor) +
           ", \"enabled\": " + Boolean(control.Enabled) +
           ", \"tabStop\": " + Boolean(IsTabStop(control)) + ", \"colours\": " +
           Colours(ColoursOf(control, ContrastRequest::None, DesignSystemColours)) +
           ", \"darkerColours\": " +
           Colours(ColoursOf(control, ContrastRequest::DarkerText, DesignSystemColours)) + "}";
}

// The controls Tab goes round from the first focus, as the key rules walk the tab stops past
// those that cannot take the focus (the disabled ones), once round.
std::vector<std::string> TabCycle(const FormDefinition& form) {
    std::vector<std::string> stops;
    for (const std::size_t index : TabStopsInOrder(form))
        stops.push_back(form.Controls[index].Name);
    const auto takesFocus = [&](const std::string& name) {
        return DefinedControl(form, name).Enabled;
    };
    std::vector<std::string> cycle;
    const std::string first(FirstFocusedControl(form));
    if (first.empty())
        return cycle;
    std::string at = first;
    do {
        cycle.push_back(Text(at));
        at = NextInTabOrder(stops, at, true, takesFocus);
    } while (at != first);
    return cycle;
}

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
    return "";
}

std::string ButtonKeyCase(const window_cases::ButtonKeyCase& c) {
    const window_cases::Modifiers& held = c.Modifiers;
    return "{\"name\": " + Text(c.Name) + ", \"key\": " + Text(KeyName(c.Key)) +
           ", \"shift\": " + Boolean(held.Shift) + ", \"ctrl\": " + Boolean(held.Ctrl) +
           ", \"alt\": " + Boolean(held.Alt) + ", \"meta\": " + Boolean(held.Meta) +
           ", \"capsLock\": " + Boolean(held.CapsLock) +
           ", \"calculates\": " + Boolean(c.Calculates) +
           ", \"focusAfter\": " + Text(c.FocusAfter) + ", \"copies\": " + Boolean(c.CopiesResult) +
           "}";
}

}  // namespace

int main() {
    const FormDefinition& form = Form17Definition;
    std::vector<std::string> controls, tabOrder, buttonKeys, densities;
    for (const ControlDefinition& control : form.Controls)
        controls.push_back(Control(control));
    for (const std::size_t index : TabStopsInOrder(form))
        tabOrder.push_back(Text(form.Controls[index].Name));
    for (const window_cases::ButtonKeyCase& c : window_cases::ButtonKeyCases)
        buttonKeys.push_back(ButtonKeyCase(c));
    for (const int dpi : window_cases::LayoutDensities)
        densities.push_back(std::to_string(dpi));
    // The result is named as its field is.
    ResultAnnouncement announcement(DefinedControl(form, "Edit4").AccessibleName);

    std::string json = "{\n";
    json += "\"caption\": " + Text(form.Caption) + ",\n";
    json += "\"clientSize\": " + Numbers({form.ClientSize.Width, form.ClientSize.Height}) + ",\n";
    json += "\"windowColour\": " + Colour(WindowColour(DesignSystemColours)) + ",\n";
    json += "\"controls\": " + Lines(controls) + ",\n";
    json += "\"tabOrder\": " + Array(tabOrder) + ",\n";
    json += "\"tabCycle\": " + Array(TabCycle(form)) + ",\n";
    json += "\"firstFocus\": " + Text(FirstFocusedControl(form)) + ",\n";
    json += "\"resultAnnounced\": " + Text(announcement.Calculated(u"{result}")) + ",\n";
    json += "\"buttonKeys\": " + Lines(buttonKeys) + ",\n";
    json += "\"buttonKeyResult\": " + Text(window_cases::ButtonKeyResult) + ",\n";
    json += "\"layoutDensities\": " + Array(densities) + "\n}\n";
    return std::fputs(json.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? EXIT_SUCCESS
                                                                             : EXIT_FAILURE;
}
