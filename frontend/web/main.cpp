// The page's program: the start-up routine of every front end, run when the module has loaded,
// and what the page's script calls.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

#include <pendulix/current_number_separators.h>
#include <pendulix/rules/window_layout.h>
#include <pendulix/utf8.h>

#include "application.h"
#include "form.h"
#include "form_binding.h"
#include "jsonl_protocol.h"
#include "unit17.h"

namespace pendulix {

using emscripten::val;

namespace {

// Every event the page's script passes on: the element's id is the sender, and what it throws
// goes to the application's one handler.
void HandleEvent(val event) {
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
            Form17->HandleEvent(event);
        }
    });
}

void IgnoreFailure(val /*reason*/) {}

// One request line of the command-line program's JSON Lines protocol, answered by the same code;
// the marks in force are the browser's.
std::string AnswerJsonLine(const std::string& line) {
    return cli::AnswerRequestLine(line, CurrentNumberSeparators());
}

// The window's layout at `dpi` as the page measures text, for the page's tests to hold the
// controls' places against: the client area, the measure m it was scaled by, and
// [{name, left, top, width, height}, ...] in device pixels.
val WindowLayoutAt(int dpi) {
    const WindowLayout layout = LayOutWindow(Form17Definition, dpi, PageTextMeasures());
    val controls = val::array();
    for (const ControlLayout& control : layout.Controls) {
        val entry = val::object();
        entry.set("name", control.Name);
        entry.set("left", control.Bounds.Left);
        entry.set("top", control.Bounds.Top);
        entry.set("width", control.Bounds.Width);
        entry.set("height", control.Bounds.Height);
        controls.call<void>("push", entry);
    }
    val result = val::object();
    result.set("clientWidth", layout.ClientSize.Width);
    result.set("clientHeight", layout.ClientSize.Height);
    result.set("m", layout.M);
    result.set("controls", controls);
    return result;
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
    emscripten::function("HandleEvent", &pendulix::HandleEvent);
    emscripten::function("WriteAnnouncement", &pendulix::WriteAnnouncement);
    emscripten::function("IgnoreFailure", &pendulix::IgnoreFailure);
    emscripten::function("answerJsonLine", &pendulix::AnswerJsonLine);
    emscripten::function("WindowLayoutAt", &pendulix::WindowLayoutAt);
}
