// The bindings of a form's behaviour to the page: what the behaviour asks of a control, answered
// by the document's element of that id.
#include <emscripten/val.h>

#include <utility>

#include "button_keys.h"
#include "clipboard.h"
#include "form.h"
#include "text_conversion.h"

namespace pendulix {

using emscripten::val;

namespace {

bool IsField(const val& element) {
    return element["localName"].as<std::string>() == ElementTagOf(ControlKind::Edit);
}

}  // namespace

std::u16string TForm::ControlText(const Control& control) const {
    const val element = ElementById(control);
    // What the user types into a field is in its value and not in its textContent; labels and
    // buttons hold their caption as content.
    return FromJsString(IsField(element) ? element["value"] : element["textContent"]);
}

void TForm::SetControlText(const Control& control, std::u16string_view text) {
    val element = ElementById(control);
    element.set(IsField(element) ? "value" : "textContent", ToJsString(text));
}

void TForm::CopyToClipboard(std::u16string_view text) {
    // Qualified, because the bare name would find this method again and recurse without end.
    pendulix::CopyToClipboard(text);
}

void TForm::Click(const Control& control) {
    ElementById(control).call<void>("click");
}

bool TForm::TakesFocus(const Control& control) const {
    const val element = ElementById(control);
    // The null test comes first, since a property of null cannot be read. Being disabled is tested
    // by itself because a disabled button can still report a tabIndex of 0.
    return !element.isNull() && !element["disabled"].as<bool>() && !element["hidden"].as<bool>() &&
           element["tabIndex"].as<int>() >= 0;
}

void TForm::FocusFromKeyboard(const Control& control) {
    val element = ElementById(control);
    element.call<void>("focus");
    if (IsField(element))
        element.call<void>("select");
}

void TForm::OnClick(const Control& button, std::function<void()> handler) {
    // No listener is added to the element: HandleMessage looks the handler up by the id of the
    // event's target.
    clickHandlers_[button] = std::move(handler);
}

void TForm::OnChange(const Control& field, std::function<void()> handler) {
    changeHandlers_[field] = std::move(handler);
}

void TForm::OnButtonKey(const Control& button,
                        std::function<bool(ButtonKey, KeyModifiers)> handler) {
    // Key hooks are not kept in the form's maps; HandleMessage passes a button's keys to
    // PressKeyOnButton.
    InstallButtonKeys(button, std::move(handler));
}

}  // namespace pendulix
