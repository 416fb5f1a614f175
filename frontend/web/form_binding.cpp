#include "form_binding.h"

#include <emscripten/val.h>

#include "form.h"
#include "text_conversion.h"

namespace pendulix {

using emscripten::val;

namespace {

bool IsField(const val& element) {
    return element["localName"].as<std::string>() == ElementTagOf(ControlKind::Edit);
}

}  // namespace

std::u16string FormBinding::ControlText(const Control& control) const {
    const val element = ElementById(control);
    return FromJsString(IsField(element) ? element["value"] : element["textContent"]);
}

void FormBinding::SetControlText(const Control& control, std::u16string_view text) {
    val element = ElementById(control);
    element.set(IsField(element) ? "value" : "textContent", ToJsString(text));
}

void FormBinding::Click(const Control& control) {
    ElementById(control).call<void>("click");
}

bool FormBinding::TakesFocus(const Control& control) const {
    const val element = ElementById(control);
    return !element.isNull() && !element["disabled"].as<bool>() && !element["hidden"].as<bool>() &&
           element["tabIndex"].as<int>() >= 0;
}

void FormBinding::FocusFromKeyboard(const Control& control) {
    val element = ElementById(control);
    element.call<void>("focus");
    if (IsField(element))
        element.call<void>("select");
}

}  // namespace pendulix
