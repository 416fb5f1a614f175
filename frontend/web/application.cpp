/*
 * Answers the frame's platform operations through the page's document. Showing a box returns at
 * once, so the focus is handed back in stages: SavedFocus reads the element, RestoreFocus stores
 * it, and BoxClosed focuses it. SavedFocus has to be read before ShowModalBox, which moves the
 * focus to the OK button.
 */
#include "application.h"

#include <emscripten/val.h>

#include <optional>

#include "form.h"
#include "unit17.h"

namespace pendulix {

using emscripten::val;

TApplication* Application = nullptr;

namespace {

// The platform's case mapping: the browser's own.
std::u16string ToLower(std::u16string_view text) {
    return val(std::u16string(text)).call<std::u16string>("toLowerCase");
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
    val::global("document").set("title", val(Title));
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
    ElementById("ErrorTitle").set("textContent", val(std::u16string(caption)));
    ElementById("ErrorText").set("textContent", val(std::u16string(text)));
    // The second argument forces the class on or off, so a reused box doesn't keep the look of its
    // previous message.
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

void TApplication::MainFormCreated(TForm17& /*form*/) {}

void TApplication::RunMessageLoop(TForm17& form) {
    // Returns once the form is shown, so the caller must keep the application and form alive for
    // later events.
    form.Show();
}

}  // namespace pendulix
