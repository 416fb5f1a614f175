// What the tests call besides the page's program, in a module of their own: the command-line
// program's protocol, which the engine's tests run under node, and the rules as the page's binding
// has them, which the page's tests hold the page to: the layout as the browser measures text, and
// the error box's text.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include <pendulix/current_number_separators.h>
#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/message_for_display.h>
#include <pendulix/rules/window_layout.h>

#include "fonts.h"
#include "jsonl_protocol.h"

namespace pendulix {

using emscripten::val;

namespace {

// One request line of the command-line program's JSON Lines protocol, answered by the same code;
// the marks in force are the browser's.
std::string AnswerJsonLine(const std::string& line) {
    return cli::AnswerRequestLine(line, CurrentNumberSeparators());
}

// The window's layout at `dpi` as the page measures text: the client area, the measure m it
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

// The text the error box shows for a failure's message (ErrorBoxText), for the page's tests.
std::u16string ErrorBoxTextOf(const std::u16string& message) {
    return ErrorBoxText(message);
}

}  // namespace

}  // namespace pendulix

EMSCRIPTEN_BINDINGS(pendulix_module) {
    emscripten::function("answerJsonLine", &pendulix::AnswerJsonLine);
    emscripten::function("WindowLayoutAt", &pendulix::WindowLayoutAt);
    emscripten::function("ErrorBoxText", &pendulix::ErrorBoxTextOf);
}
