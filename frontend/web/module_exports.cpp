// What the tests call besides the page's program, in a module of their own: the command-line
// program's protocol, which the engine's tests run under node, and the form's table and the rules
// as the page's binding has them, which the page's tests hold the page to.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include <pendulix/current_number_separators.h>
#include <pendulix/error_message.h>
#include <pendulix/rules/form_colours.h>
#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/message_for_display.h>
#include <pendulix/rules/window_layout.h>

#include "colours.h"
#include "fonts.h"
#include "jsonl_protocol.h"
#include "text_conversion.h"

namespace pendulix {

using emscripten::val;

namespace {

// One request line of the command-line program's JSON Lines protocol, answered by the same code;
// the marks in force are the browser's.
std::string AnswerJsonLine(const std::string& line) {
    return cli::AnswerRequestLine(line, CurrentNumberSeparators());
}

// For the page's tests, which hold the page to the form's table and the rules as the module has
// them. The window's layout at `dpi` as the page measures text: the client area, the measure m it
// was scaled by, and [{name, left, top, width, height}, ...] in device pixels.
val WindowLayoutAt(int dpi) {
    const WindowLayout layout = LayOutWindow(Form17Definition, dpi, ScreenTextMeasures());
    val controls = val::array();
    for (const ControlLayout& control : layout.Controls) {
        val entry = val::object();
        entry.set("name", control.Name);
        entry.set("left", control.Bounds.Left);
        entry.set("top", control.Bounds.Top);
        entry.set("width", control.Bounds.Width);
        entry.set("height", control.Bounds.Height);
        entry.set("font", CssFont(control.Font, control.Font.PixelHeight));
        controls.call<void>("push", entry);
    }
    val result = val::object();
    result.set("clientWidth", layout.ClientSize.Width);
    result.set("clientHeight", layout.ClientSize.Height);
    result.set("m", layout.M);
    result.set("controls", controls);
    return result;
}

// The form's table: its caption, and each control with what the page is held to.
val FormTable() {
    val controls = val::array();
    for (const ControlDefinition& control : Form17Definition.Controls) {
        val entry = val::object();
        entry.set("name", control.Name);
        entry.set("kind", std::string(control.Kind == ControlKind::Label  ? "label"
                                      : control.Kind == ControlKind::Edit ? "edit"
                                                                          : "button"));
        entry.set("left", control.Bounds.Left);
        entry.set("top", control.Bounds.Top);
        entry.set("width", control.Bounds.Width);
        entry.set("height", control.Bounds.Height);
        entry.set("text", ToJsString(control.Text));
        entry.set("enabled", control.Enabled);
        entry.set("tabStop", control.TabOrder >= 0);
        entry.set("accessibleName", ToJsString(control.AccessibleName));
        entry.set("labelFor", control.LabelFor);
        for (const ContrastRequest request : {ContrastRequest::None, ContrastRequest::DarkerText}) {
            const ControlColours colours = ColoursOf(control, request, DesignSystemColours);
            val pair = val::object();
            pair.set("text", CssColour(colours.Text));
            pair.set("background", CssColour(colours.Background));
            entry.set(request == ContrastRequest::None ? "colours" : "darkerColours", pair);
        }
        controls.call<void>("push", entry);
    }
    val tabOrder = val::array();
    for (const std::size_t index : TabStopsInOrder(Form17Definition))
        tabOrder.call<void>("push", Form17Definition.Controls[index].Name);
    val table = val::object();
    table.set("caption", ToJsString(Form17Definition.Caption));
    table.set("clientWidth", Form17Definition.ClientSize.Width);
    table.set("clientHeight", Form17Definition.ClientSize.Height);
    table.set("windowColour", CssColour(WindowColour(DesignSystemColours)));
    table.set("controls", controls);
    table.set("tabOrder", tabOrder);
    return table;
}

// The text the error box shows for a failure's message: the frame's full stop, and its display
// rule.
std::u16string BoxTextOf(const std::u16string& message) {
    return MessageForDisplay(WithFullStop(message));
}

}  // namespace

}  // namespace pendulix

EMSCRIPTEN_BINDINGS(pendulix_module) {
    emscripten::function("answerJsonLine", &pendulix::AnswerJsonLine);
    emscripten::function("WindowLayoutAt", &pendulix::WindowLayoutAt);
    emscripten::function("FormTable", &pendulix::FormTable);
    emscripten::function("BoxTextOf", &pendulix::BoxTextOf);
}
