#include "application.h"

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <optional>
#include <string>

#include "form.h"
#include "text_conversion.h"

extern "C" void DispatchEventHandle(emscripten::EM_VAL event);

// The module's DispatchEvent, which the page's script calls with each event.
// clang-format off
EM_JS(void, OfferDispatchEvent, (), {
    Module["DispatchEvent"] = (event) => _DispatchEventHandle(Emval.toHandle(event));
});
// clang-format on

namespace pendulix {

using emscripten::val;

TApplication* Application = nullptr;

namespace {

// The platform's case mapping: the browser's own.
std::u16string ToLower(std::u16string_view text) {
    return FromJsString(ToJsString(text).call<val>("toLowerCase"));
}

// The element that had the focus when the box was shown.
std::optional<val>& FocusBeforeBox() {
    static std::optional<val> element;
    return element;
}

}  // namespace

TApplication::TApplication(std::u16string_view modulePath)
    : TApplicationFrame(modulePath, u'/', ToLower) {
    Application = this;
    OfferDispatchEvent();
    val::global("document").set("title", ToJsString(Title));
}

TApplication::~TApplication() {
    // The forms go first, while Application still points here.
    DestroyForms();
    Application = nullptr;
}

int TApplication::ShowModalBox(std::u16string_view text, std::u16string_view caption,
                               unsigned flags) {
    val box = ElementById(BoxElementId);
    // A box shown already takes the new message.
    const bool shown = box["open"].as<bool>();
    ElementById("ErrorTitle").set("textContent", ToJsString(caption));
    ElementById("ErrorText").set("textContent", ToJsString(text));
    box["classList"].call<void>("toggle", std::string("stop"),
                                (flags & MessageBoxIconStop) == MessageBoxIconStop);
    if (!shown)
        box.call<void>("showModal");
    ElementById("ErrorOk").call<void>("focus");
    return 1;  // IDOK
}

val TApplication::SavedFocus() const {
    return val::global("document")["activeElement"];
}

void TApplication::RestoreFocus(const val& focus) {
    if (!FocusBeforeBox())
        FocusBeforeBox() = focus;
}

void TApplication::BoxClosed() {
    if (std::optional<val> focused = FocusBeforeBox(); focused && !focused->isNull())
        focused->call<void>("focus");
    // Cleared even when nothing was focused; otherwise RestoreFocus would keep this element for
    // the next box.
    FocusBeforeBox().reset();
}

void TApplication::MainFormCreated(TForm& /*form*/) {}

void TApplication::RunMessageLoop(TForm& form) {
    form.Show();
}

void DispatchEvent(val event) {
    const val target = event["target"];
    const std::string sender =
        target["id"].isString() ? target["id"].as<std::string>() : std::string();
    TApplication::CallGuarded(sender, [&] {
        const std::string type = event["type"].as<std::string>();
        if (type == "languagechange") {
            Application->SettingsChanged();
        } else if (sender == BoxElementId && type == "close") {
            // By its OK button, by Enter on it, or by Escape, as a box with one button closes.
            Application->BoxClosed();
        } else if (Application != nullptr && Application->MainForm() != nullptr) {
            Application->MainForm()->HandleMessage(event);
        }
    });
}

}  // namespace pendulix

// The page's script hands each event to the module's DispatchEvent (page.js), which passes it
// here as a handle of the module's JavaScript values: a plain export.
extern "C" EMSCRIPTEN_KEEPALIVE void DispatchEventHandle(emscripten::EM_VAL event) {
    pendulix::DispatchEvent(emscripten::val::take_ownership(event));
}
