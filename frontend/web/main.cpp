// The page's program: the start-up routine of every front end, run when the module has loaded,
// and what the page's script calls.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include <pendulix/current_number_separators.h>
#include <pendulix/error_message.h>
#include <pendulix/rules/form_colours.h>
#include <pendulix/rules/front_end.h>
#include <pendulix/rules/message_for_display.h>
#include <pendulix/rules/window_layout.h>
#include <pendulix/utf8.h>

#include "accessibility.h"
#include "application.h"
#include "colours.h"
#include "fonts.h"
#include "form.h"
#include "jsonl_protocol.h"
#include "text_conversion.h"
#include "unit17.h"

namespace pendulix {

using emscripten::val;

namespace {

// Every event the page's script passes on, as a message loop dispatches a message: the element's
// id is the sender, and what its handling throws goes to the application's one handler.
void DispatchEvent(val event) {
    const val target = event["target"];
    const std::string sender =
        target["id"].isString() ? target["id"].as<std::string>() : std::string();
    TApplication::CallGuarded(sender, [&] {
        const std::string type = event["type"].as<std::string>();
        if (type == "languagechange") {
            Application->SettingsChanged();
        } else if (sender == BoxElementId && type == "close") {
            Application->BoxClosed();
        } else if (sender == BoxElementId && type == "cancel") {
            // Escape closes nothing: the box goes with its OK button.
            event.call<void>("preventDefault");
        } else if (Form17 != nullptr) {
            Form17->HandleMessage(event);
        }
    });
}

void IgnoreFailure(val /*reason*/) {}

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

// argv[0] is the module's path, which the page passes as the program's name.
int main(int argc, char** argv) {
    using namespace pendulix;
    // Run by node, the module only answers the protocol: there is no document to show a form in.
    if (val::global("document").isUndefined())
        return 0;
    static TApplication application(Utf8ToUtf16(argc > 0 ? argv[0] : "Pendulix"));
    return RunApplication(application, Form17);
}

EMSCRIPTEN_BINDINGS(pendulix_page) {
    emscripten::function("DispatchEvent", &pendulix::DispatchEvent);
    emscripten::function("WriteAnnouncement", &pendulix::WriteAnnouncement);
    emscripten::function("IgnoreFailure", &pendulix::IgnoreFailure);
    emscripten::function("answerJsonLine", &pendulix::AnswerJsonLine);
    emscripten::function("WindowLayoutAt", &pendulix::WindowLayoutAt);
    emscripten::function("FormTable", &pendulix::FormTable);
    emscripten::function("BoxTextOf", &pendulix::BoxTextOf);
}
