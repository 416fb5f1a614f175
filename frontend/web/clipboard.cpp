#include "clipboard.h"

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <string>

#include <pendulix/exceptions.h>
#include <pendulix/rules/front_end.h>

#include "application.h"
#include "text_conversion.h"

extern "C" void CopyRefusedHandle(emscripten::EM_VAL reason);

// What a copy the browser refused runs: CopyRefusedHandle, handed the refusal as one of the
// module's values.
// clang-format off
EM_JS(emscripten::EM_VAL, CopyRefusedHandler, (), {
    return Emval.toHandle((reason) => _CopyRefusedHandle(Emval.toHandle(reason)));
});
// clang-format on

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
            .call<val>("catch", val::take_ownership(CopyRefusedHandler()));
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

// A plain export of the module, where registering a function with embind cost the page's start.
extern "C" EMSCRIPTEN_KEEPALIVE void CopyRefusedHandle(emscripten::EM_VAL reason) {
    pendulix::CopyRefused(emscripten::val::take_ownership(reason));
}
