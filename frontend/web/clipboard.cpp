#include "clipboard.h"

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <string>

#include "text_conversion.h"

namespace pendulix {

using emscripten::val;

void CopyToClipboard(std::u16string_view text) {
    const val clipboard = val::global("navigator")["clipboard"];
    if (!clipboard.isUndefined()) {
        clipboard.call<val>("writeText", ToJsString(text))
            .call<val>("catch", val::module_property("_IgnoreFailure"));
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
    document.call<bool>("execCommand", std::string("copy"));
    field.call<void>("remove");
    if (!focused.isNull())
        focused.call<void>("focus");
}

}  // namespace pendulix

// A copy the browser refused leaves the clipboard as it was, and nothing to report. A plain export
// of the module, which ignores the reason it is handed.
extern "C" EMSCRIPTEN_KEEPALIVE void IgnoreFailure() {}
