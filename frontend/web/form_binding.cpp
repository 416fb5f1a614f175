#include "form_binding.h"

#include <emscripten/val.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/keyboard_rules.h>

#include "form.h"

namespace pendulix {

using emscripten::val;

namespace {

bool IsField(const val& element) {
    return element["tagName"].as<std::string>() == "INPUT";
}

// Visible and enabled: a control the keyboard can reach.
bool TakesFocus(const std::string& id) {
    const val element = ElementById(id);
    return !element.isNull() && !element["disabled"].as<bool>() && !element["hidden"].as<bool>();
}

// The button's keys as the window rules name them, from the browser's key names.
ButtonKey ButtonKeyOf(const std::string& key) {
    static constexpr std::pair<std::string_view, ButtonKey> keys[] = {
        {"Enter", ButtonKey::Enter},
        {" ", ButtonKey::Space},
        {"ArrowLeft", ButtonKey::Left},
        {"ArrowUp", ButtonKey::Up},
        {"ArrowRight", ButtonKey::Right},
        {"ArrowDown", ButtonKey::Down},
        {"c", ButtonKey::C},
        {"C", ButtonKey::C},
        {"Insert", ButtonKey::Insert},
    };
    for (const auto& [name, buttonKey] : keys)
        if (key == name)
            return buttonKey;
    return ButtonKey::Other;
}

// The text the live region is to read out next.
std::u16string& PendingAnnouncement() {
    static std::u16string text;
    return text;
}

}  // namespace

FormBinding::Control FormBinding::ControlNamed(std::string_view name) const {
    return FormControlId(name);
}

std::u16string FormBinding::ControlText(const Control& control) const {
    const val element = ElementById(control);
    return (IsField(element) ? element["value"] : element["textContent"]).as<std::u16string>();
}

void FormBinding::SetControlText(const Control& control, std::u16string_view text) {
    val element = ElementById(control);
    element.set(IsField(element) ? "value" : "textContent", val(std::u16string(text)));
}

void FormBinding::Describe(const Control& control, std::u16string_view text) {
    val element = ElementById(control);
    if (text.empty())
        element.call<void>("removeAttribute", std::string("aria-description"));
    else
        element.call<void>("setAttribute", std::string("aria-description"),
                           val(std::u16string(text)));
}

void FormBinding::Announce(const Control& /*control*/, std::u16string_view text) {
    // The page's polite live region speaks for the focused button.
    ElementById(AnnouncementElementId).set("textContent", std::string());
    PendingAnnouncement() = text;
    if (!text.empty())
        val::global("setTimeout")(val::module_property("WriteAnnouncement"), 50);
}

void WriteAnnouncement() {
    ElementById(AnnouncementElementId).set("textContent", val(PendingAnnouncement()));
}

void FormBinding::CopyToClipboard(std::u16string_view text) {
    const val clipboard = val::global("navigator")["clipboard"];
    if (!clipboard.isUndefined()) {
        // A refusal (a page that is not in focus) leaves the clipboard as it was, as a failed
        // copy does on the desktop.
        clipboard.call<val>("writeText", val(std::u16string(text)))
            .call<val>("catch", val::module_property("IgnoreFailure"));
        return;
    }
    // A page served over plain HTTP from another machine has no clipboard interface: the text is
    // selected in a field of its own and copied as a selection is, and the focus comes back.
    val document = val::global("document");
    const val focused = document["activeElement"];
    val field = document.call<val>("createElement", std::string("textarea"));
    field.set("value", val(std::u16string(text)));
    document["body"].call<void>("appendChild", field);
    field.call<void>("select");
    document.call<bool>("execCommand", std::string("copy"));
    field.call<void>("remove");
    if (!focused.isNull())
        focused.call<void>("focus");
}

void FormBinding::Click(const Control& control) {
    ElementById(control).call<void>("click");
}

void FormBinding::MoveFocus(const Control& control, bool forward) {
    std::vector<const ControlDefinition*> stops;
    for (const ControlDefinition& definition : Form17Definition.Controls)
        if (definition.TabOrder >= 0)
            stops.push_back(&definition);
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto* a, const auto* b) { return a->TabOrder < b->TabOrder; });
    std::vector<std::string> order;
    for (const ControlDefinition* stop : stops)
        order.push_back(stop->Name);
    const std::string next = NextInTabOrder(order, control, forward, TakesFocus);
    val element = ElementById(next);
    element.call<void>("focus");
    // A field entered from the keyboard has its text selected, so that typing replaces it.
    if (IsField(element))
        element.call<void>("select");
}

void FormBinding::OnClick(const Control& control, std::function<void()> handler) {
    clicks_[control] = std::move(handler);
}

void FormBinding::OnChange(const Control& control, std::function<void()> handler) {
    changes_[control] = std::move(handler);
}

void FormBinding::OnButtonKey(const Control& control,
                              std::function<bool(ButtonKey, KeyModifiers)> handler) {
    keys_[control] = std::move(handler);
}

void FormBinding::HandleEvent(val event) {
    const std::string type = event["type"].as<std::string>();
    const std::string target = event["target"]["id"].as<std::string>();
    if (type == "click") {
        if (const auto handler = clicks_.find(target); handler != clicks_.end())
            handler->second();
    } else if (type == "input") {
        if (const auto handler = changes_.find(target); handler != changes_.end())
            handler->second();
    } else if (type == "keydown") {
        const std::string key = event["key"].as<std::string>();
        const KeyModifiers modifiers{
            .Shift = event["shiftKey"].as<bool>(),
            // The Command key is a Mac's Ctrl.
            .Ctrl = event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>(),
            .Alt = event["altKey"].as<bool>()};
        bool handled = false;
        if (key == "Tab" && !modifiers.Ctrl && !modifiers.Alt) {
            MoveFocus(target, !modifiers.Shift);
            handled = true;
        } else if (const auto handler = keys_.find(target); handler != keys_.end()) {
            handled = handler->second(ButtonKeyOf(key), modifiers);
        }
        if (handled)
            event.call<void>("preventDefault");
    }
}

}  // namespace pendulix
