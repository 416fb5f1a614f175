#include "accessibility.h"

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <string>

#include "form.h"
#include "text_conversion.h"

namespace pendulix {

using emscripten::val;

namespace {

// The text the live region is to read out next.
std::u16string& PendingAnnouncement() {
    static std::u16string text;
    return text;
}

}  // namespace

void TForm::Describe(const Control& control, std::u16string_view text) {
    val element = ElementById(control);
    if (text.empty())
        element.call<void>("removeAttribute", std::string("aria-description"));
    else
        element.call<void>("setAttribute", std::string("aria-description"), ToJsString(text));
}

void TForm::Announce(const Control& /*control*/, std::u16string_view text) {
    // The page's polite live region speaks for the focused button. A text announced a moment ago
    // is still on its way there, and is read all the same, as a window speaks it at once.
    if (text.empty()) {
        if (PendingAnnouncement().empty())
            ElementById(AnnouncementElementId).set("textContent", std::string());
        return;
    }
    ElementById(AnnouncementElementId).set("textContent", std::string());
    PendingAnnouncement() = text;
    val::global("setTimeout")(val::module_property("_WriteAnnouncement"), 50);
}

void WriteAnnouncement() {
    // Announced twice within the moment: the later text, written once.
    if (PendingAnnouncement().empty())
        return;
    ElementById(AnnouncementElementId).set("textContent", ToJsString(PendingAnnouncement()));
    PendingAnnouncement().clear();
}

}  // namespace pendulix

// What the timer Announce sets runs: a plain export of the module.
extern "C" EMSCRIPTEN_KEEPALIVE void WriteAnnouncement() {
    pendulix::WriteAnnouncement();
}
