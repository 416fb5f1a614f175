#include "clipboard.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include <pendulix/exceptions.h>
#include <pendulix/rules/front_end.h>

#include "application.h"
#include "text_conversion.h"

namespace pendulix {

using emscripten::val;

namespace {

// The browser's answer to a copy it refused, as the error box shows it.
void CopyRefused(val reason) {
    TApplication::CallGuarded(std::string(), [&] {
        const val message =
            reason.isNull() || reason.isUndefined() ? val::undefined() : reason["message"];
        if (message.isString() && !message.as<std::string>().empty())
            throw Exception(FromJsString(message));
        throw Exception(std::u16string(CopyFailedMessage));
    });
}

}  // namespace

void CopyToClipboard(std::u16string_view text) {
    const val clipboard = val::global("navigator")["clipboard"];
    if (!clipboard.isUndefined()) {
        clipboard.call<val>("writeText", ToJsString(text))
            .call<val>("catch", val::module_property("CopyRefused"));
        return;
    }
    // A page served over plain HTTP from another machine has no clipboard interface: the text is
    // selected in a field of its own and copied as a selection is, and the focus comes back.
    val document = val::global("document");
    const val focused = document["activeElement"];
    val field = document.call<val>("createElement", std::string("textarea"));
    field.set("value", ToJsString(text));
    document["body"].call<void>("appendChild", field);
    field.call<void>("select");
    const bool copied = document.call<bool>("execCommand", std::string("copy"));
    field.call<void>("remove");
    if (!focused.isNull())
        focused.call<void>("focus");
    if (!copied)
        throw Exception(std::u16string(CopyFailedMessage));
}

}  // namespace pendulix

EMSCRIPTEN_BINDINGS(pendulix_clipboard) {
    emscripten::function("CopyRefused", &pendulix::CopyRefused);
}
